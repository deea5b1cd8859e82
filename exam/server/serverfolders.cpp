#include "serverfolders.h"

#include "folders.h"
#include "paths.h"

namespace {

std::string privateFolder(const char* name, std::string& error)
{
    const std::filesystem::path folder = platform::appDataFolder() / name;
    if (std::string refused = platform::makePrivateFolder(folder); !refused.empty()) {
        error = std::move(refused);
        return {};
    }
    return paths::withTrailingSeparator(paths::storedPath(folder));
}

} // namespace

ServerFolders makeServerFolders()
{
    ServerFolders folders;
    folders.commonContent = privateFolder("Brastel", folders.error);
    folders.userContent = folders.commonContent;
    folders.results = privateFolder("NetResults", folders.error);
    return folders;
}
