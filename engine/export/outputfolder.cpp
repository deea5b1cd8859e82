#include "outputfolder.h"

#include "copiedoutput.h"
#include "filebytes.h"
#include "folders.h"
#include "foldertree.h"
#include "paths.h"
#include "textoperations.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

namespace outputfolder {
namespace {

// The most folders listed; the oldest entries go first.
constexpr std::size_t listLimit = 1000;

Result refused(const std::string& folder, std::string reason = {})
{
    return {false, folder, std::move(reason)};
}

bool isEmpty(const std::filesystem::path& folder)
{
    std::error_code error;
    return std::filesystem::is_empty(folder, error) && !error;
}

bool holdsOldMarker(const std::string& folder)
{
    struct stat info {};
    const std::string marker = paths::nativePath(paths::join(folder, oldMarkerName)).string();
    return ::lstat(marker.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A listed folder: its place on the disk (device and inode) and when it was made, where the file
// system keeps that (a folder that an author makes at the path of a deleted output folder may get
// its inode again, never its time of birth), and its path.
struct Entry {
    unsigned long long device = 0, inode = 0;
    std::string born; // seconds.nanoseconds, "-" when the file system does not say
    std::string path;
};

std::string listPath()
{
    return (platform::appDataFolder() / std::string(listName)).string();
}

std::vector<Entry> readList()
{
    std::vector<Entry> entries;
    std::istringstream lines(filebytes::read(listPath()).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        Entry entry;
        if (fields >> entry.device >> entry.inode >> entry.born && fields.get() == ' ' && std::getline(fields, entry.path))
            entries.push_back(std::move(entry));
    }
    return entries;
}

// The folder at path as the list names it; nothing when it cannot be looked at.
std::optional<Entry> entryOf(const std::string& path)
{
    struct statx info {};
    if (::statx(AT_FDCWD, paths::nativePath(path).c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &info) != 0)
        return std::nullopt;
    const std::string born = (info.stx_mask & STATX_BTIME) != 0
        ? std::to_string(info.stx_btime.tv_sec) + "." + std::to_string(info.stx_btime.tv_nsec)
        : "-";
    return Entry{makedev(info.stx_dev_major, info.stx_dev_minor), info.stx_ino, born, path};
}

bool isListed(const Entry& folder)
{
    for (const Entry& entry : readList())
        if (entry.path == folder.path && entry.device == folder.device && entry.inode == folder.inode
            && entry.born == folder.born)
            return true;
    return false;
}

Result writeList(std::vector<Entry> entries, const std::string& folder)
{
    if (entries.size() > listLimit)
        entries.erase(entries.begin(), entries.end() - listLimit);
    std::string text;
    for (const Entry& entry : entries)
        text += std::to_string(entry.device) + " " + std::to_string(entry.inode) + " " + entry.born + " " + entry.path + "\n";
    const filebytes::WriteResult written = filebytes::write(listPath(), text);
    return written.ok ? Result{} : refused(folder, written.error);
}

Result enter(const Entry& folder)
{
    std::vector<Entry> entries = readList();
    std::erase_if(entries, [&folder](const Entry& entry) { return entry.path == folder.path; });
    entries.push_back(folder);
    return writeList(std::move(entries), folder.path);
}

// A folder as the list names it: "/" between its parts and none at its end.
std::string listedForm(const std::string& folder)
{
    std::string path = paths::withSlashes(folder);
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

} // namespace

Result mayTake(const std::string& folder)
{
    const std::string path = listedForm(folder);
    if (!paths::isAbsolute(path))
        return refused(folder, "The path is not a full path.");
    struct stat info {};
    if (::lstat(paths::nativePath(path).c_str(), &info) != 0)
        return {};
    if (!S_ISDIR(info.st_mode))
        return refused(folder); // a file, or a link that could lead anywhere
    if (isEmpty(paths::nativePath(path)) || isEngines(path))
        return {};
    // A copy of an output folder is no longer the one the engine made, whatever it holds.
    Result result = refused(folder);
    result.heldCopy = copiedoutput::isCopy(path);
    if (!result.heldCopy)
        result.copyHiddenBy = copiedoutput::copyHiddenBy(path);
    return result;
}

bool isEngines(const std::string& folder)
{
    const std::string path = listedForm(folder);
    const std::optional<Entry> found = entryOf(path);
    return (found && isListed(*found)) || holdsOldMarker(path);
}

Result makeReady(const std::string& folder)
{
    if (const Result judged = mayTake(folder); !judged.ok)
        return judged;
    const std::string path = listedForm(folder);
    const std::filesystem::path native = paths::nativePath(path);
    std::error_code error;
    std::filesystem::create_directories(native, error);
    if (error)
        return refused(folder, error.message());
    if (!isEmpty(native)) {
        deleteFolderTree(path, true, false, path);
        if (!isEmpty(native))
            return refused(folder, "Some of its files could not be deleted.");
    }
    const std::optional<Entry> made = entryOf(path);
    return made ? enter(*made) : refused(folder);
}

Result moveListed(const std::string& from, const std::string& to)
{
    const auto below = [](const std::string& path, const std::string& top) {
        return path == top || path.starts_with(top + "/");
    };
    const std::string source = listedForm(from), target = listedForm(to);
    std::vector<Entry> entries = readList();
    std::erase_if(entries, [&](const Entry& entry) { return below(entry.path, target); });
    for (Entry& entry : entries)
        if (below(entry.path, source))
            entry.path = target + entry.path.substr(source.size());
    return writeList(std::move(entries), target);
}

std::string replaceCopyQuestion(const std::string& text, const std::string& place, std::size_t count,
                                const std::string& countText)
{
    return text + crLf + crLf + place + crLf + crLf + std::to_string(count) + " " + countText;
}

std::string message(const std::string& text, const Result& result)
{
    std::string shown = text + crLf + crLf + result.folder;
    if (!result.reason.empty())
        shown += crLf + result.reason;
    return shown;
}

} // namespace outputfolder
