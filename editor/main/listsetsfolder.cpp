/*
 * Derives the sets folder's path and creates it; makeFolder asks folder() so that both use one
 * path.
 */
#include "listsetsfolder.h"

#include "folders.h"
#include "paths.h"

#include <filesystem>

namespace listsets {

std::string folder()
{
    return paths::withTrailingSeparator(paths::storedPath(platform::appDataFolder() / "listsets"));
}

void makeFolder()
{
    std::error_code ignored;
    std::filesystem::create_directories(paths::nativePath(folder()), ignored);
}

} // namespace listsets
