/*
 * Builds the path from the user's data folder and a fixed name.
 */
#include "pasteboardfile.h"

#include "folders.h"
#include "paths.h"

namespace pasteboardfile {

std::string path()
{
    return paths::storedPath(platform::appDataFolder() / "Pasteboard Text.txt");
}

} // namespace pasteboardfile
