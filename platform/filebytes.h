#pragma once
// Whole files as bytes. Writing never destroys the old file: the bytes go to a temporary file in
// the same folder, which replaces the old one only after every write succeeded.

#include <optional>
#include <string>
#include <string_view>

namespace filebytes {

// The file's bytes, or nothing when it cannot be read. path is a stored path (code page text).
std::optional<std::string> read(std::string_view path);

// Appends the file's bytes to out, read straight into it; false, with out as it was, when the
// file cannot be read.
bool appendTo(std::string_view path, std::string& out);

struct WriteResult {
    bool ok = false;
    std::string error; // why it failed, for the message
};

// Who may use a written file: as the file it replaces (a new file as usual), or its owner
// alone, for files that hold personal data.
enum class Access { Usual, OwnerOnly };

// Writes bytes as the file at path, replacing it only on success.
WriteResult write(std::string_view path, std::string_view bytes, Access access = Access::Usual);

} // namespace filebytes
