/*
 * Finds the folder of the running program through Linux's /proc, and lets a chosen folder take its
 * place.
 */
#include "programfolder.h"

#include "paths.h"

#include <filesystem>

namespace platform {
namespace {

// Empty means that no folder was chosen.
std::string chosenFolder;

std::string runningProgramFolder()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("./") : paths::withTrailingSeparator(paths::storedPath(program.parent_path()));
}

} // namespace

std::string programFolder()
{
    // Looked up at the first call and then kept, even while a chosen folder hides it.
    static const std::string running = runningProgramFolder();
    return chosenFolder.empty() ? running : chosenFolder;
}

void setProgramFolder(const std::string& folder)
{
    chosenFolder = folder.empty() ? std::string() : paths::withTrailingSeparator(folder);
}

} // namespace platform
