#pragma once
// Every entry below a folder, named as the file system names it (bytes, whatever the code page):
// its bytes (a link's target after "-> ", nothing for a folder, whose name ends in "/") and its
// inode, by which an entry replaced is told from one kept. What a refusal must leave as it was,
// and what an output replaced or removed.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace testenv {

struct SeenEntry {
    std::string bytes;
    ino_t inode = 0;
    bool operator==(const SeenEntry&) const = default;
};

using FolderSnapshot = std::map<std::string, SeenEntry>;

inline FolderSnapshot snapshotOf(const std::filesystem::path& top)
{
    namespace fs = std::filesystem;
    FolderSnapshot entries;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(top, error), end; !error && entry != end; entry.increment(error)) {
        struct stat info {};
        ::lstat(entry->path().c_str(), &info);
        std::string name = entry->path().lexically_relative(top).generic_string();
        SeenEntry seen{"", info.st_ino};
        if (S_ISLNK(info.st_mode)) {
            std::error_code unread;
            seen.bytes = "-> " + fs::read_symlink(entry->path(), unread).string();
        } else if (S_ISDIR(info.st_mode)) {
            name += "/";
        } else {
            // Read in one piece: a byte at a time is slow in the sanitized test build.
            std::ifstream in(entry->path(), std::ios::binary | std::ios::ate);
            seen.bytes.resize(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
            in.seekg(0);
            in.read(seen.bytes.data(), static_cast<std::streamsize>(seen.bytes.size()));
        }
        entries[name] = seen;
    }
    return entries;
}

// The entries of before that after lacks or holds as another entry (replaced), in name order.
inline std::vector<std::string> replacedOrRemoved(const FolderSnapshot& before, const FolderSnapshot& after)
{
    std::vector<std::string> gone;
    for (const auto& [name, seen] : before)
        if (!after.contains(name) || after.at(name).inode != seen.inode)
            gone.push_back(name);
    return gone;
}

// The entries that differ between before and after: gone, replaced, changed or new.
inline std::vector<std::string> differing(const FolderSnapshot& before, const FolderSnapshot& after)
{
    std::vector<std::string> names;
    for (const auto& [name, seen] : before)
        if (!after.contains(name) || after.at(name) != seen)
            names.push_back(name);
    for (const auto& [name, seen] : after)
        if (!before.contains(name))
            names.push_back(name);
    return names;
}

} // namespace testenv
