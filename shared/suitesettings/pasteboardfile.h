#pragma once
// Where the pasteboard windows of the editor and the simple set editor keep their text between
// runs: "Pasteboard Text.txt", plain text, in the user's data folder (the program folder may not be
// written to).

#include <string>

namespace pasteboardfile {

// The file's path as the suite stores paths (current code page); its folder is made when missing.
std::string path();

} // namespace pasteboardfile
