#include "foldertree.h"

#include "paths.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t shortestFolderPath = 6;
constexpr std::size_t maxSubFolders = 197; // 199 names, of which "." and ".." are two
constexpr std::size_t maxEntries = 4999;

struct Entry {
    std::string name;
    bool folder = false; // a real folder; a link to one counts as a file
};

// The entries of an open folder sorted by name, without "." and "..".
std::vector<Entry> entriesOf(int folder)
{
    std::vector<Entry> entries;
    const int listing = ::dup(folder);
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return entries;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info {};
        const bool folderEntry = ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
        entries.push_back({name, folderEntry});
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

bool ownFolder(int folder)
{
    struct stat info {};
    return ::fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

// Opens a folder entry without following a link in its place.
int openFolderAt(int parent, const char* name)
{
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

void deleteInside(int folder, bool withSubFolders)
{
    if (withSubFolders) {
        std::size_t taken = 0;
        for (const Entry& entry : entriesOf(folder)) {
            if (!entry.folder)
                continue;
            if (taken++ == maxSubFolders)
                break;
            const int sub = openFolderAt(folder, entry.name.c_str());
            if (sub < 0)
                continue;
            if (ownFolder(sub))
                deleteInside(sub, true);
            ::close(sub);
            ::unlinkat(folder, entry.name.c_str(), AT_REMOVEDIR);
        }
    }
    std::vector<Entry> entries = entriesOf(folder);
    entries.resize(std::min(entries.size(), maxEntries));
    for (const Entry& entry : entries)
        if (!entry.folder)
            ::unlinkat(folder, entry.name.c_str(), 0);
}

std::filesystem::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = ::getpwuid(::geteuid());
    return user ? user->pw_dir : "";
}

// Whether inner is outer or lies inside it (both canonical).
bool within(const std::filesystem::path& inner, const std::filesystem::path& outer)
{
    const std::string a = inner.string(), b = outer.string();
    return a == b || (a.starts_with(b) && (b.ends_with('/') || a[b.size()] == '/'));
}

} // namespace

void deleteFolderTree(std::string_view folder, bool withSubFolders, bool removeFolder, std::string_view root)
{
    std::string target = paths::withSlashes(folder);
    if (target.ends_with('/'))
        target.pop_back();
    if (target.size() < shortestFolderPath || !paths::isAbsolute(target) || !paths::isAbsolute(root))
        return;
    const std::filesystem::path given = paths::nativePath(target);
    struct stat info {};
    if (::lstat(given.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return;
    std::error_code error;
    const std::filesystem::path realTarget = std::filesystem::canonical(given, error);
    const std::filesystem::path realRoot = error ? std::filesystem::path() : std::filesystem::canonical(paths::nativePath(root), error);
    if (error || realRoot == "/" || !within(realTarget, realRoot))
        return;
    const std::filesystem::path home = std::filesystem::weakly_canonical(homeFolder(), error);
    if (!error && !home.empty() && within(home, realTarget))
        return;
    const int fd = ::open(realTarget.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    const bool owned = ownFolder(fd);
    if (owned)
        deleteInside(fd, withSubFolders);
    ::close(fd);
    if (owned && removeFolder && realTarget != realRoot)
        ::rmdir(realTarget.c_str());
}
