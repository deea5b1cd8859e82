#include "controlstyle.h"

#include "colourtext.h"
#include "ovfile.h"
#include "paths.h"
#include "textoperations.h"

#include <filesystem>

namespace controlstyle {
namespace {

constexpr std::size_t maxEntries = 100;

// The style's folder, when the name is one folder name and the folder exists.
bool hasFolder(const std::string& programFolder, const std::string& style)
{
    if (style.empty() || style == "." || style == ".." || style.find_first_of("/\\") != std::string::npos)
        return false;
    std::error_code error;
    return std::filesystem::is_directory(paths::nativePath(paths::join(programFolder, "cbuttons/" + style)), error);
}

} // namespace

std::vector<std::string> entries(const std::string& programFolder, const std::string& firstEntry)
{
    std::vector<std::string> list{firstEntry};
    for (std::string& name : paths::listFolder(paths::join(programFolder, "cbuttons"), paths::Entries::Folders)) {
        if (list.size() > maxEntries)
            break;
        if (name.size() > 3)
            list.push_back(std::move(name));
    }
    return list;
}

Choice choose(const std::string& listStyle, const std::string& testStyle, const std::vector<std::string>& entries,
              const std::string& programFolder)
{
    Choice choice{"0", {}};
    std::string style = hasFolder(programFolder, listStyle) ? listStyle : "0";
    if (style == "0" || (!entries.empty() && style == entries.front())) {
        for (const std::string& entry : entries) {
            if (entry.empty() || !testStyle.starts_with(entry))
                continue;
            style = entry;
            if (hasFolder(programFolder, entry)) {
                choice.actual = entry;
                break;
            }
        }
    } else {
        choice.actual = style;
    }
    const std::string colourFile = hasFolder(programFolder, style)
        ? paths::join(programFolder, "cbuttons/" + style + "/color.txt")
        : std::string();
    const std::string named = colourFile.empty() ? std::string() : ovOpen(colourFile);
    choice.colour = colourText(colourOf(trimText(named), "clWhite"));
    return choice;
}

} // namespace controlstyle
