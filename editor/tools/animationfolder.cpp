#include "animationfolder.h"

#include "paths.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace capture {

std::string animationFolderOf(std::string_view pagePath)
{
    return paths::changeExtension(pagePath, "") + "_animation/";
}

void clearAnimationFolder(std::string_view folder, std::string_view references)
{
    namespace fs = std::filesystem;
    fs::path native = paths::nativePath(folder);
    // With its trailing separator a link to a folder would be followed before it is looked at.
    if (!native.has_filename())
        native = native.parent_path();
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(native, error)) || error)
        return;
    std::vector<fs::path> entries;
    for (fs::directory_iterator entry(native, error); !error && entry != fs::directory_iterator(); entry.increment(error))
        entries.push_back(entry->path());
    std::sort(entries.begin(), entries.end());
    if (entries.size() > static_cast<std::size_t>(clearedEntries))
        entries.resize(clearedEntries);
    const std::string base = paths::withTrailingSeparator(folder);
    for (const fs::path& entry : entries) {
        const std::string path = base + paths::storedPath(entry.filename());
        std::error_code typeError;
        if (references.find(path) != std::string_view::npos || fs::is_directory(fs::symlink_status(entry, typeError)))
            continue;
        // remove() takes a link itself away, whatever it points at.
        fs::remove(entry, typeError);
    }
}

std::optional<std::string> freeAnimationFile(std::string_view folder)
{
    const std::string base = paths::withTrailingSeparator(folder);
    for (int n = 0; n < animationFiles; ++n) {
        const std::string path = base + "Animation" + std::to_string(n) + ".bmp";
        std::error_code error;
        // A dangling link counts as taken: writing there would follow it.
        if (!std::filesystem::exists(std::filesystem::symlink_status(paths::nativePath(path), error)))
            return path;
    }
    return std::nullopt;
}

} // namespace capture
