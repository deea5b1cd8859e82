#pragma once
// What makes a folder of tests ready to be burnt onto a CD: the start program that opens a web
// contents page, the CD's icon and AUTORUN.INF, which names what a Windows computer opens when
// the CD is put in. Desktops on Linux ignore AUTORUN.INF; there the candidate opens the contents
// page or the contents program by hand.

#include <optional>
#include <string>
#include <string_view>

namespace cdfolder {

inline constexpr const char* startProgram = "start.exe";
inline constexpr const char* icon = "ovCD.ico";
inline constexpr const char* autorunFile = "AUTORUN.INF";
// The folder of the media of a web contents page (and of a page preview), beside the page.
inline constexpr const char* mediaFolder = "ovresources";

// AUTORUN.INF for the opened file (a name in the CD's top folder), through the start program for
// a web page, each line ended by CR LF.
std::string autorunText(std::string_view opened, bool throughStartProgram);

// The web page that an AUTORUN.INF of the engine's opens through the start program; none for any
// other text.
std::optional<std::string> openedPage(std::string_view autorun);

// Copies the program folder's "Settings/" + source to writtenAt (where the output writes target)
// when nothing lies at target; a missing source is skipped. "" when done or skipped, else why the
// copy failed. A copied start program is made executable.
std::string copyWhenMissing(const std::string& source, const std::string& target, const std::string& writtenAt);

} // namespace cdfolder
