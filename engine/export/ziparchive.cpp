#include "ziparchive.h"

#include "launcher.h"
#include "paths.h"
#include "textoperations.h"
#include "workfolder.h"
#include "writepoints.h"

#include <filesystem>

namespace ziparchive {
namespace {

// zip would read an entry named "-..." as an option; "./" keeps it a name and is not stored.
std::string entryArgument(const std::string& entry)
{
    return entry.starts_with('-') ? "./" + entry : entry;
}

} // namespace

Result pack(const std::string& workingFolder, const std::string& entry, const std::string& archivePath)
{
    // zip would add to an archive already there: it writes a new one in a work folder beside.
    const WorkFolder work(archivePath);
    if (!work.ready())
        return {false, work.error()};
    const std::string temporary = work.path() + paths::fileName(archivePath);
    const platform::RunResult run =
        platform::launcher().runProgram(archiver, {"-r", temporary, entryArgument(entry)}, workingFolder);
    if (!run.ok()) {
        if (!run.started)
            return {false, "The program \"zip\" cannot be started: " + run.error};
        return {false, "zip ended with code " + std::to_string(run.exitCode) + (run.error.empty() ? "" : ": " + run.error)};
    }
    std::error_code error;
    std::filesystem::rename(paths::nativePath(temporary), paths::nativePath(archivePath), error);
    if (error)
        return {false, error.message()};
    writepoints::passed(archivePath);
    return {};
}

std::string message(const std::string& text, const std::string& archivePath, const Result& result)
{
    return text + crLf + crLf + archivePath + crLf + result.reason;
}

} // namespace ziparchive
