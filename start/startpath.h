#pragma once
// What the start program works out before it opens its document, without touching the system,
// so that the Linux and the Windows build share it: its own folder, from its own path, as the
// working folder of the document it opens.

#include <cstddef>
#include <string>

namespace startpath {

// The longest own path that start.exe takes (Windows' limit); a longer one is cut to this many
// characters.
inline constexpr std::size_t pathLimit = 260;

// The document named by a command line's arguments: joined by single blanks, as the command line
// held them; one pair of double quotes around the whole is taken off, as the shell would.
std::string documentOf(int argc, const char* const* argv);

// The command line without the program's name, quoted or not, and the blanks and tabs after it,
// as Windows hands the tail of its command line to a program.
std::string commandLineTail(const std::string& commandLine);

// The folder of a full file path: cut after the last separator ("\" or "/") or colon; "." when
// there is none; a final separator removed unless it follows a colon or is the whole root.
std::string stripToFolder(std::string path);

} // namespace startpath
