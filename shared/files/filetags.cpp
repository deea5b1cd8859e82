#include "filetags.h"

#include "lookupmemo.h"
#include "paths.h"
#include "tagtext.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::size_t maxFoldersTakenOff = 20;

// Only a path from the root is looked up, never one taken from the working folder.
bool existsHere(const std::string& path)
{
    return paths::isAbsolute(path) && paths::isExistingFile(path);
}

std::string relativeFromFolder(const std::string& folder, std::string_view path)
{
    const std::vector<std::string> names = paths::parts(path);
    if (names.empty())
        return std::string(path);
    const std::size_t folders = std::min(maxFoldersTakenOff, names.size() - 1);
    std::string rest;
    for (std::size_t i = folders; i < names.size(); ++i)
        rest = rest.empty() ? names[i] : paths::join(rest, names[i]);
    if (existsHere(paths::join(folder, rest)))
        return rest;
    for (std::size_t i = folders; i-- > 0;) {
        rest = paths::join(names[i], rest);
        if (existsHere(paths::join(folder, rest)))
            return rest;
    }
    if (paths::isAbsolute(folder) && paths::isAbsolute(path))
        return paths::relativeTo(path, folder);
    return std::string(path);
}

} // namespace

std::string relativePath(std::string_view base, std::string_view path)
{
    const std::string folder = paths::folderOf(base);
    const std::string key = "relative:" + std::to_string(folder.size()) + ":" + folder + std::string(path);
    return paths::remembered(key, [&folder, path] { return relativeFromFolder(folder, path); });
}

std::string resolveFileTags(std::string& properties, std::string_view folder, std::string_view relativeTag,
                            std::string_view absoluteTag)
{
    const std::string relative = getTag(properties, relativeTag);
    if (!folder.empty()) {
        // Joined, not taken as it stands: a relative tag that starts with a separator is still
        // inside the folder.
        const std::string path = paths::expand(paths::join(folder, relative), folder);
        if (existsHere(path)) {
            properties = setTag(properties, absoluteTag, path);
            return path;
        }
    }
    const std::string absolute = getTag(properties, absoluteTag);
    if (existsHere(absolute)) {
        properties = setTag(properties, relativeTag, relativePath(folder, absolute));
        return absolute;
    }
    if (folder.empty())
        return {};
    const std::string name = paths::fileName(relative);
    const std::array<std::string, 2> candidates{paths::join(folder, name), paths::join(paths::join(folder, "resources"), name)};
    for (const std::string& path : candidates)
        if (!name.empty() && existsHere(path)) {
            properties = setTag(properties, absoluteTag, path);
            properties = setTag(properties, relativeTag, relativePath(folder, path));
            return path;
        }
    return {};
}
