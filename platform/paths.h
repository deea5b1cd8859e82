#pragma once
// The one place that splits, joins and compares paths. Stored paths may come from Windows
// ("C:\tests\a.ovq", "pics\b.jpg"): both separators are read, "/" is written. Paths are 8-bit
// texts in the current code page; nativePath turns one into a file system path.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paths {

bool isSeparator(char c);

// Every "\" becomes "/".
std::string withSlashes(std::string_view path);

// A path that names a place on this machine from the root ("/..."); "C:\..." is not one here.
bool isAbsolute(std::string_view path);

// The folder part with its trailing separator ("a/b/" for "a/b/c.txt"), "" when there is none.
std::string folderOf(std::string_view path);

// The names between the separators, in order; empty ones are left out.
std::vector<std::string> parts(std::string_view path);

// The name after the last separator.
std::string fileName(std::string_view path);

// The extension with its dot (".ovq"), or "" when the name has none.
std::string extension(std::string_view path);

// The path with its extension replaced (ext with its dot, or "" to drop it).
std::string changeExtension(std::string_view path, std::string_view ext);

// folder + "/" + name, with exactly one separator between them; name as is when folder is "".
std::string join(std::string_view folder, std::string_view name);

// The folder with a trailing "/".
std::string withTrailingSeparator(std::string_view folder);

// The path without trailing "/" ("/" itself stays).
std::string withoutTrailingSeparator(std::string_view path);

// "." and ".." resolved and separators made "/"; a relative path is taken from base.
std::string expand(std::string_view path, std::string_view base);

// The path of target as seen from the folder base (both absolute), written with "/".
std::string relativeTo(std::string_view target, std::string_view baseFolder);

// Whether two stored paths name the same place (separators and "." / ".." compared expanded).
bool samePath(std::string_view a, std::string_view b);

// Whether two stored paths name one file: two spellings of it (a link, "..", a doubled separator)
// do; where either is missing, whether they name the same place (samePath).
bool sameFile(std::string_view a, std::string_view b);

// The file system path of a stored path (code page text converted to the local encoding).
std::filesystem::path nativePath(std::string_view path);

// A file system path as stored text in the current code page, written with "/".
std::string storedPath(const std::filesystem::path& path);

// Whether the stored path names an existing file (a folder does not count).
bool isExistingFile(std::string_view path);

// The names of the entries of a folder, sorted by name; files or folders only.
enum class Entries { Files, Folders };
std::vector<std::string> listFolder(std::string_view folder, Entries which);

// One entry of a folder and what it is. A link counts as what it points at, except that a link
// to a folder is Other: a walker that entered it could go round a loop for ever.
struct FolderEntry {
    enum class Kind { File, Folder, Other };
    std::string name;
    Kind kind = Kind::Other;
};

// The entries of a folder sorted by name; nothing when the folder cannot be read.
std::optional<std::vector<FolderEntry>> folderEntries(std::string_view folder);

// The path of the file in folder whose name is name without regard to ASCII letter case (a name
// of exactly that spelling first), "" when the folder holds none. Files made on Windows may be
// named in any case; only this one folder is searched.
std::string findFileIgnoringCase(std::string_view folder, std::string_view name);

} // namespace paths
