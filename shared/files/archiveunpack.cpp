#include "archiveunpack.h"

#include "paths.h"
#include "programfolder.h"

#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace archiveunpack {
namespace {

bool onSearchPath(std::string_view name)
{
    const char* searchPath = std::getenv("PATH");
    std::string_view rest = searchPath ? searchPath : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (folder.empty())
            continue;
        const std::string candidate = paths::join(folder, name);
        if (paths::isExistingFile(candidate) && ::access(paths::nativePath(candidate).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

} // namespace

std::string unzipProgram()
{
    const std::string helper = paths::join(platform::programFolder(), "Settings/Helper/unzip");
    if (paths::isExistingFile(helper))
        return helper;
    return onSearchPath("unzip") ? "unzip" : "";
}

platform::RunResult unpack(const std::string& archive)
{
    const std::string program = unzipProgram();
    if (program.empty())
        return {false, -1, "No unzip program was found: neither Settings/Helper/unzip nor unzip on the search path."};
    const std::string archiveFolder = paths::folderOf(archive);
    const std::string folder = archiveFolder.empty() ? "." : archiveFolder;
    // An archive named like an option is passed with its folder in front.
    const std::string archiveArgument = paths::isAbsolute(archive) ? archive : "./" + archive;
    return platform::launcher().runProgram(program, {"-n", archiveArgument, "-d", folder}, folder);
}

std::string failureReason(const platform::RunResult& result)
{
    if (!result.error.empty())
        return result.error;
    return "unzip ended with the exit code " + std::to_string(result.exitCode) + ".";
}

} // namespace archiveunpack
