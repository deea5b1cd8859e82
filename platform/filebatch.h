#pragma once
// The files of one output (a web export's pages, a recording's bitmaps), each written whole
// without waiting for the disk, then made durable together with one wait: hundreds of files
// cost one wait, not one each. Nothing should refer to them before finish succeeded.

#include "filebytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace filebytes {

class FileBatch {
public:
    // Writes bytes as the file at path, replacing it only by a whole file. The files of a batch
    // lie on one file system.
    WriteResult write(std::string_view path, std::string_view bytes);

    // Waits until every file written is on the disk (at once when none was tried); a failure
    // says why, and then the files may not outlive a crash of the machine.
    WriteResult finish() const;

private:
    std::optional<std::string> folder; // of the first file tried
};

} // namespace filebytes
