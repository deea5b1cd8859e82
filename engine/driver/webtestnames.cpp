/*
 * Works on its arguments alone and never looks at the disk. A free name is therefore free only
 * within the given set, and the caller must insert the result there before the next job asks.
 * Names from the job file and from the save dialog pass through the same cleaner, so both lose the
 * same characters.
 */
#include "webtestnames.h"

#include "paths.h"
#include "tagtext.h"

#include <algorithm>

namespace webtestnames {

std::string cleanName(std::string_view name)
{
    std::string cleaned;
    std::copy_if(name.begin(), name.end(), std::back_inserter(cleaned),
                 [](char c) { return c != ' ' && c != '\'' && c != ',' && c != '"' && c != '/'; });
    return cleaned;
}

std::string baseName(std::string_view jobFile)
{
    const std::string name = paths::fileName(jobFile);
    // The cut is made before cleaning, so removed characters cannot shift it: "Unit 1.ovl" gives
    // "Unit1". The min keeps a name under four characters from underflowing; it becomes empty.
    return cleanName(std::string_view(name).substr(0, name.size() - std::min<std::size_t>(name.size(), 4)));
}

std::string chosenName(std::string_view chosen, std::string_view suffix)
{
    std::string name = cleanName(paths::fileName(chosen));
    const std::string extension = paths::extension(name);
    if (extension == suffix || (suffix == ".htm" && extension == ".html"))
        name.resize(name.size() - extension.size());
    return name + std::string(suffix);
}

std::string siteFileSuffix(std::string_view configText, int outputKind)
{
    const std::string custom = outputKind == 4 ? getTag(configText, "CustomSuffix") : std::string();
    return custom.empty() ? ".ovw" : custom;
}

RememberedFolder rememberedFolder(int createChoice, int outputKind)
{
    // Tested first, so a site file ignores createChoice; a SCORM package (kind 2) gets here only
    // through createChoice 3.
    if (outputKind >= 3 || createChoice == 3)
        return RememberedFolder::scorm;
    return createChoice == 2 ? RememberedFolder::activeWeb : RememberedFolder::web;
}

std::string userListReference(int outputKind, int createChoice, std::string_view jobText)
{
    if (outputKind != 1 || createChoice != 2 || getTagInt(jobText, "usersLogOn", 0) != 1)
        return {};
    return getTagInt(jobText, "loadUserList", 0) > 0 ? "internal" : getTag(jobText, "usrLstFileAbs");
}

std::string freeOutputPath(const std::string& path, const std::set<std::string>& written)
{
    if (!written.contains(path))
        return path;
    const std::string extension = paths::extension(path);
    const std::string stem = path.substr(0, path.size() - extension.size());
    // With T.htm and T_2.htm written, T.htm yields T_3.htm.
    for (int n = 2;; ++n) {
        std::string candidate = stem + "_" + std::to_string(n) + extension;
        if (!written.contains(candidate))
            return candidate;
    }
}

} // namespace webtestnames
