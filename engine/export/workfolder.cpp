#include "workfolder.h"

#include "paths.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view workFolderMark = ".orvandel-";
constexpr std::size_t workFolderUniqueLength = 6; // mkdtemp's "XXXXXX"
// Tries at a new work folder that a cleaner of another run took for a leftover before it was locked.
constexpr int workFolderTries = 3;

// The folder at path, opened and locked for this run; -1 when another run holds it or it cannot
// be opened as a folder.
int lockedFolder(const fs::path& path)
{
    const int opened = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0)
        return -1;
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        ::close(opened);
        return -1;
    }
    return opened;
}

// Whether path still names the folder open as opened (none was made at its path since).
bool isStillAt(int opened, const fs::path& path)
{
    struct stat held {}, named {};
    return ::fstat(opened, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

} // namespace

WorkFolder::WorkFolder(const std::string& path)
{
    const std::string target = paths::withoutTrailingSeparator(paths::withSlashes(path));
    const std::string parent = paths::folderOf(target);
    workfolder::removeLeftovers(parent, paths::fileName(target));
    for (int attempt = 0; attempt < workFolderTries; ++attempt) {
        std::string pattern = paths::nativePath(parent + "." + paths::fileName(target) + ".orvandel-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            failure = std::error_code(errno, std::generic_category()).message();
            return;
        }
        lock = lockedFolder(pattern);
        if (lock >= 0 && isStillAt(lock, pattern)) {
            folder = paths::withTrailingSeparator(paths::storedPath(pattern));
            return;
        }
        if (lock >= 0)
            ::close(lock);
        lock = -1;
    }
    failure = "The work folder cannot be made beside " + target;
}

WorkFolder::~WorkFolder()
{
    // Our own folder: links in it are removed, never followed.
    std::error_code ignored;
    if (!folder.empty())
        fs::remove_all(paths::nativePath(folder), ignored);
    if (lock >= 0)
        ::close(lock);
}

namespace workfolder {

bool isWorkFolderName(std::string_view name)
{
    const std::size_t mark = name.rfind(workFolderMark);
    if (!name.starts_with('.') || mark == std::string_view::npos || mark == 0)
        return false;
    const std::string_view unique = name.substr(mark + workFolderMark.size());
    return unique.size() == workFolderUniqueLength
        && std::all_of(unique.begin(), unique.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool isWorkFolderOf(std::string_view name, std::string_view output)
{
    return isWorkFolderName(name) && name.size() == 1 + output.size() + workFolderMark.size() + workFolderUniqueLength
        && name.substr(1, output.size()) == output;
}

void removeLeftovers(const std::string& folder, std::string_view output)
{
    std::vector<fs::path> leftovers;
    std::error_code error;
    for (fs::directory_iterator entry(paths::nativePath(folder), error), end; !error && entry != end; entry.increment(error)) {
        struct stat info {};
        if (isWorkFolderOf(entry->path().filename().string(), output) && ::lstat(entry->path().c_str(), &info) == 0
            && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid())
            leftovers.push_back(entry->path());
    }
    for (const fs::path& leftover : leftovers) {
        const int opened = lockedFolder(leftover);
        if (opened < 0)
            continue; // a run holds it
        std::error_code ignored;
        if (isStillAt(opened, leftover))
            fs::remove_all(leftover, ignored);
        ::close(opened);
    }
}

} // namespace workfolder
