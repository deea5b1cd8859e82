#pragma once
// The check each document program makes of its own file type once per user: when the extension
// does not name the suite's type (exactly, letter case included), the program warns; either way
// the check is not repeated at later starts.

#include "filetypes.h"
#include "registry.h"

#include <functional>
#include <string_view>

namespace filetypes {

// Runs the check when warningNeeded (the user's "registryWarningNeeded" value) is true: warn()
// runs when type's extension is registered to another type name or not at all; then
// "registryWarningNeeded" := 0 under userKey (created when missing). Returns whether it warned.
bool checkOwnTypeOnce(platform::Registry& registry, const FileType& type, std::string_view userKey,
                      bool warningNeeded, const std::function<void()>& warn);

} // namespace filetypes
