/*
 * Finds button picture files below the program folder's buttons folder. Style names are checked
 * before they become part of a path, either against the folder listing or as a plain name. An
 * empty result means no picture was found.
 */
#include "buttonpictures.h"

#include "lookupmemo.h"
#include "paths.h"
#include "programfolder.h"
#include "stylefolder.h"

#include <algorithm>

namespace buttonpictures {

namespace {

constexpr std::size_t shortestStyleName = 4;
constexpr std::size_t mostStyles = 100;

} // namespace

std::string folder()
{
    return platform::programFolder() + "buttons/";
}

std::vector<std::string> styleFolders()
{
    std::vector<std::string> styles;
    for (std::string& name : paths::listFolder(folder(), paths::Entries::Folders)) {
        // Only names that were kept count towards the limit; short ones are skipped.
        if (styles.size() == mostStyles)
            break;
        if (name.size() >= shortestStyleName)
            styles.push_back(std::move(name));
    }
    return styles;
}

bool isStyleFolder(std::string_view style)
{
    if (style.size() < shortestStyleName)
        return false;
    const std::vector<std::string> listed = styleFolders();
    // The match is exact, including upper and lower case.
    return std::find(listed.begin(), listed.end(), style) != listed.end();
}

std::string standardPicture(std::string_view tag)
{
    return folder() + std::string(tag) + ".gif";
}

std::string stylePicture(std::string_view style, std::string_view tag)
{
    // Must stay ahead of the path building below, as it stops a style such as "../x" from leaving
    // the folder.
    if (!style.empty() && !isPlainName(style))
        return {};
    // The answer depends on both style and tag, so both are in the key: the standard s1 gives
    // "stylepicture:/s1".
    std::string key = "stylepicture:";
    key.append(style).append("/").append(tag);
    return paths::remembered<std::string>(key, [style, tag] {
        const std::string base = paths::join(style.empty() ? folder() : paths::join(folder(), style), tag);
        for (const char* extension : {".gif", ".jpg"}) {
            if (paths::isExistingFile(base + extension))
                return base + extension;
        }
        return std::string();
    });
}

} // namespace buttonpictures
