#include "filetags.h"

#include "lookupmemo.h"
#include "paths.h"
#include "tagtext.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <vector>

namespace {

constexpr std::size_t maxFoldersTakenOff = 20;

// Only a path from the root is looked up, never one taken from the working folder.
bool existsHere(std::string_view path)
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

// A memo key: the question, then the parts, each but the last after its length, so that no part
// can run into the next. Built in a buffer the thread keeps, and handed to the memo at once: a
// page open asks thousands of these.
std::string_view memoKey(std::string_view question, std::initializer_list<std::string_view> prefixed, std::string_view last)
{
    thread_local std::string key;
    key.assign(question);
    for (std::string_view part : prefixed) {
        char digits[std::numeric_limits<std::size_t>::digits10 + 1];
        key.append(digits, std::to_chars(std::begin(digits), std::end(digits), part.size()).ptr).append(1, ':').append(part);
    }
    return key.append(last);
}

// Where the file of a pair was found, which says which of its tags are brought up to date.
struct Found {
    enum class By { RelativePath, AbsolutePath, BareName, Nothing };
    By by = By::Nothing;
    std::string path;
};

Found findFile(std::string_view folder, std::string_view relative, std::string_view absolute)
{
    if (!folder.empty()) {
        // Joined, not taken as it stands: a relative tag that starts with a separator is still
        // inside the folder.
        std::string path = paths::expand(paths::join(folder, relative), folder);
        if (existsHere(path))
            return {Found::By::RelativePath, std::move(path)};
    }
    if (existsHere(absolute))
        return {Found::By::AbsolutePath, std::string(absolute)};
    if (folder.empty())
        return {};
    const std::string name = paths::fileName(relative);
    if (name.empty())
        return {};
    for (std::string path : {paths::join(folder, name), paths::join(paths::join(folder, "resources"), name)})
        if (existsHere(path))
            return {Found::By::BareName, std::move(path)};
    return {};
}

} // namespace

std::string relativePath(std::string_view base, std::string_view path)
{
    const std::string folder = paths::folderOf(base);
    return paths::remembered<std::string>(memoKey("relative:", {folder}, path),
                                          [&folder, path] { return relativeFromFolder(folder, path); });
}

FoundFileTags findFileTags(std::string_view folder, std::string_view relative, std::string_view absolute)
{
    Found found = paths::remembered<Found>(memoKey("file:", {folder, relative}, absolute),
                                           [&] { return findFile(folder, relative, absolute); });
    FoundFileTags tags;
    if (found.by == Found::By::RelativePath || found.by == Found::By::BareName)
        tags.absolute = found.path;
    if (found.by == Found::By::AbsolutePath || found.by == Found::By::BareName)
        tags.relative = relativePath(folder, found.path);
    tags.path = std::move(found.path);
    return tags;
}

std::string resolveFileTags(std::string& properties, std::string_view folder, std::string_view relativeTag,
                            std::string_view absoluteTag)
{
    FoundFileTags found = findFileTags(folder, getTagView(properties, relativeTag), getTagView(properties, absoluteTag));
    if (found.absolute)
        properties = setTag(properties, absoluteTag, *found.absolute);
    if (found.relative)
        properties = setTag(properties, relativeTag, *found.relative);
    return std::move(found.path);
}
