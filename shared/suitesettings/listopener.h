#pragma once
// Which program opens test lists from the desktop: the editor or the simple set editor. The test
// list type's open command names one of them; switching replaces the program's file name where it
// stands as a whole file name of a path ("/OVE" and "/OVS", not "LOVE" nor a folder "OVEN"), so
// the two programs must stand in one folder. The desktop's default handler follows the switch.

#include "registry.h"

#include <string>
#include <string_view>

namespace listopener {

// Whether the command names the simple set editor as a whole file name.
bool namesLightdeck(std::string_view command);

// The command with every whole file name "OVE" replaced by "OVS" (toLightdeck) or back.
std::string switchProgram(std::string_view command, bool toLightdeck);

// Whether the registered open command of test lists names the simple set editor; false when
// there is none.
bool opensWithLightdeck(platform::Registry& registry);

// The preferences windows' OpenChange: rewrites the test list type's open command (the key is
// created when missing; a missing command is written empty) and makes the program's .desktop
// file the desktop's default for test lists (xdg-mime). False when the registry could not be
// written; the desktop's default is then left as it was.
bool OpenChange(platform::Registry& registry, bool toLightdeck);

} // namespace listopener
