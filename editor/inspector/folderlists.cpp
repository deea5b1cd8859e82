/*
 * Filters a sorted folder listing into the entries of a list, keeping the order it came in. Both
 * functions test the limit before they look at a name, so a skipped entry takes up no place.
 */
#include "folderlists.h"

#include "paths.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace folderlists {

std::vector<std::string> buttonStyleNames(const std::vector<std::string>& folderNames)
{
    std::vector<std::string> names;
    for (const std::string& name : folderNames) {
        if (names.size() == maxButtonStyles)
            break;
        if (name.size() > 3)
            names.push_back(name);
    }
    return names;
}

std::vector<std::string> stylePictureNames(const std::vector<std::string>& entryNames)
{
    static constexpr std::array<std::string_view, 5> pictureExtensions{".bmp", ".jpg", ".jpeg", ".gif", ".png"};
    std::vector<std::string> names;
    for (const std::string& name : entryNames) {
        if (names.size() == maxStylePictures)
            break;
        const std::string extension = paths::extension(name);
        if (name.size() < 3
            || std::find(pictureExtensions.begin(), pictureExtensions.end(), extension) == pictureExtensions.end())
            continue;
        // A matched extension includes its dot, so "oak.jpeg" loses five characters and is listed
        // as "oak".
        names.push_back(name.substr(0, name.size() - extension.size()));
    }
    return names;
}

} // namespace folderlists
