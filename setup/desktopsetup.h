#pragma once
// The suite's set-up for the user who runs it: the document types under HKEY_CLASSES_ROOT of the
// registry store (which the programs read to find one another), the desktop's types and the
// .desktop files (so double-clicking a document opens its program), and the desktop's default
// program per type. Running it again changes nothing; a test list opener the user switched to
// the simple set editor stays switched.

#include "registry.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace desktopsetup {

// Writes the extension keys, the open and print commands and the icon entries for the programs
// of programFolder. False when the store could not be written.
bool registerTypes(platform::Registry& registry, std::string_view programFolder);

// The whole set-up: registerTypes, then the mime package and the .desktop files below dataHome
// (the user's XDG data folder), the mime database, and the default programs (xdg-mime). What
// failed, one line each; empty when everything was done.
std::vector<std::string> run(platform::Registry& registry, std::string_view programFolder,
                             const std::filesystem::path& dataHome);

} // namespace desktopsetup
