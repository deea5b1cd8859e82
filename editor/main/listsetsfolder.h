#pragma once
// The folder of the named sets of open test lists: "listsets" in the editor's per-user data
// folder, as the program folder is read-only at run time.

#include <string>

namespace listsets {

// The folder's path, ending in "/".
std::string folder();

// Makes the folder, empty, when it is missing, as an installation ships it; a folder that
// cannot be made is not reported (the sets then stay unused).
void makeFolder();

} // namespace listsets
