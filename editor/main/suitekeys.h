#pragma once
// The registry keys of the suite under HKEY_CURRENT_USER that the editor uses, and their
// creation with their default values at start.

#include "registry.h"
#include "registrykeys.h"
#include "suiteprograms.h"

namespace suitekeys {

inline constexpr const char* suite = registrykeys::suite;
inline constexpr const char* common = registrykeys::common;
inline constexpr const char* editor = suiteprograms::editor.key;
inline constexpr const char* lightdeck = suiteprograms::lightdeck.key;
inline constexpr const char* recentFiles = "Software\\Orvandel\\Editor\\Recent Files";
inline constexpr const char* editorVersion = "Software\\Orvandel\\All\\Editor Version";

// Creates each of "Software\Orvandel", "...\All" and "...\Editor" that does not exist yet, with
// its default value; an existing key is left as it is.
void ensureKeys(platform::Registry& registry);

} // namespace suitekeys
