/*
 * Works out the programs' folders from environment variables with fallbacks, and creates them when
 * missing. The data and settings folders are created with their parents and returned whether or
 * not that worked. The runtime folder and those of makePrivateFolder go through checkPrivate
 * instead, which reports a reason when the folder is not this user's alone.
 */
#include "folders.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A variable set to empty text counts as unset. The value is taken as it stands, while
// homeRelative is added only to the home folder, or to /tmp when HOME is missing too.
std::filesystem::path fromEnvironment(const char* variable, const char* homeRelative)
{
    const char* value = std::getenv(variable);
    if (value && *value)
        return value;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/tmp") / homeRelative;
}

std::filesystem::path created(const std::filesystem::path& folder)
{
    std::error_code ignored;
    // The error code overload keeps this from throwing; a folder that could not be made shows when
    // it is first used.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

// A folder that only this user can enter: created 0700; an existing one must be ours, a real
// folder (not a link) and closed to others, or another user could read or plant our files. With
// closeToOthers an existing one of ours that others may enter is closed instead of refused.
std::string checkPrivate(const std::filesystem::path& folder, bool closeToOthers = false)
{
    // Creating first and accepting EEXIST leaves no gap between a test and the creation; whatever
    // was there already must pass the checks below. Only the last folder of the path is made.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return "The folder " + folder.string() + " cannot be created.";
    // lstat looks at a link itself, so a link to a folder fails the folder test.
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0)
        return "The folder " + folder.string() + " cannot be read.";
    if (!S_ISDIR(info.st_mode))
        return "The path " + folder.string() + " is not a folder.";
    if (info.st_uid != ::getuid())
        return "The folder " + folder.string() + " belongs to another user.";
    // 077 covers every right of group and others: 0750 leaves 050 and is open, 0700 leaves 0. When
    // chmod fails, the folder is refused below.
    if ((info.st_mode & 077) != 0 && closeToOthers && ::chmod(folder.c_str(), 0700) == 0)
        return {};
    if ((info.st_mode & 077) != 0)
        return "The folder " + folder.string() + " is open to other users.";
    return {};
}

} // namespace

RuntimeFolder runtimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::filesystem::path folder = runtime && *runtime
        ? std::filesystem::path(runtime) / "orvandel"
        : std::filesystem::path("/tmp") / ("orvandel-" + std::to_string(::getuid()));
    RuntimeFolder result;
    // Called without closeToOthers: an existing runtime folder open to others is refused, not
    // repaired.
    result.error = checkPrivate(folder);
    if (result.error.empty())
        result.path = folder;
    return result;
}

std::optional<std::filesystem::path> runtimeObjectPath(std::string_view name, std::string_view suffix,
                                                       std::string& error)
{
    // Without dots and slashes neither "../x" nor "a/b" can pass; the suffix is not checked and
    // must come from the program itself.
    const bool plain = !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                                               "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-")
                                            == std::string_view::npos;
    if (!plain) {
        error = "The name \"" + std::string(name) + "\" is not a plain name.";
        return std::nullopt;
    }
    const RuntimeFolder folder = runtimeFolder();
    if (!folder.path) {
        error = folder.error;
        return std::nullopt;
    }
    return *folder.path / (std::string(name) + std::string(suffix));
}

std::filesystem::path appDataFolder()
{
    return created(fromEnvironment("XDG_DATA_HOME", ".local/share") / "orvandel");
}

std::string makePrivateFolder(const std::filesystem::path& folder)
{
    return checkPrivate(folder, true);
}

std::filesystem::path configFolder()
{
    return created(fromEnvironment("ORVANDEL_CONFIG_DIR", ".config/orvandel"));
}

} // namespace platform
