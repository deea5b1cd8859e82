#include "ziparchive.h"

#include "launcher.h"
#include "paths.h"
#include "textoperations.h"

#include <filesystem>
#include <unistd.h>

namespace ziparchive {
namespace {

// A name beside the archive that nothing has yet; zip would add to an archive already there.
std::string temporaryArchive(const std::string& archivePath)
{
    const std::string start = paths::folderOf(archivePath) + "." + paths::fileName(archivePath) + "-"
        + std::to_string(::getpid()) + "-";
    for (int n = 1;; ++n) {
        std::string candidate = start + std::to_string(n) + ".zip";
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(paths::nativePath(candidate), error)))
            return candidate;
    }
}

// zip would read an entry named "-..." as an option; "./" keeps it a name and is not stored.
std::string entryArgument(const std::string& entry)
{
    return entry.starts_with('-') ? "./" + entry : entry;
}

} // namespace

Result pack(const std::string& workingFolder, const std::string& entry, const std::string& archivePath)
{
    const std::string temporary = temporaryArchive(archivePath);
    const platform::RunResult run =
        platform::launcher().runProgram(archiver, {"-r", temporary, entryArgument(entry)}, workingFolder);
    std::error_code error;
    if (!run.ok()) {
        std::filesystem::remove(paths::nativePath(temporary), error);
        if (!run.started)
            return {false, "The program \"zip\" cannot be started: " + run.error};
        return {false, "zip ended with code " + std::to_string(run.exitCode) + (run.error.empty() ? "" : ": " + run.error)};
    }
    std::filesystem::rename(paths::nativePath(temporary), paths::nativePath(archivePath), error);
    if (error) {
        std::filesystem::remove(paths::nativePath(temporary), error);
        return {false, error.message()};
    }
    return {};
}

std::string message(const std::string& text, const std::string& archivePath, const Result& result)
{
    return text + crLf + crLf + archivePath + crLf + result.reason;
}

} // namespace ziparchive
