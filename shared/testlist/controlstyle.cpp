/*
 * Picks a button style folder, either the one the list names or the first whose name begins the
 * test or master style's name, and reads the colour that goes with it. choose and chooseForPreview
 * share searchByName, which can change the style without settling an actual folder; both then take
 * the colour from the style as it stands at the end. Folder checks ask the file system on each
 * call, so folders added or removed meanwhile are noticed.
 */
#include "controlstyle.h"

#include "colourtext.h"
#include "ovfile.h"
#include "paths.h"
#include "tagtext.h"
#include "textoperations.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

namespace controlstyle {
namespace {

constexpr std::size_t maxEntries = 100;

// The pictures a control style must hold.
constexpr std::array<std::string_view, 26> styleImages{
    "slideline.gif", "help0.gif",     "help1.gif",      "help2.gif",      "back0.gif",      "back1.gif",
    "back2.gif",     "slider.gif",    "forward0.gif",   "forward1.gif",   "forward2.gif",   "cheat0.gif",
    "cheat1.gif",    "cheat2.gif",    "cheat3.gif",     "finish0.gif",    "finish1.gif",    "finish2.gif",
    "finish3.gif",   "mark0.gif",     "mark1.gif",      "mark2.gif",      "mark3.gif",      "starttest0.gif",
    "starttest1.gif", "starttest2.gif"};

std::string styleFolder(const std::string& programFolder, const std::string& style)
{
    return paths::join(programFolder, "cbuttons/" + style);
}

// The style's folder, when the name is one folder name and the folder exists.
bool hasFolder(const std::string& programFolder, const std::string& style)
{
    // The name is appended to a path, so it must not lead elsewhere: "." would name "cbuttons"
    // itself and ".." the program folder, and both would pass as existing folders.
    if (style.empty() || style == "." || style == ".." || style.find_first_of("/\\") != std::string::npos)
        return false;
    // With an error_code, a folder that is missing or cannot be examined gives false instead of an
    // exception.
    std::error_code error;
    return std::filesystem::is_directory(paths::nativePath(styleFolder(programFolder, style)), error);
}

// The colour that the style's "color.txt" names, "clWhite" when it names none.
std::string styleColour(const std::string& programFolder, const std::string& style)
{
    const std::string named =
        hasFolder(programFolder, style) ? ovOpen(paths::join(styleFolder(programFolder, style), "color.txt")) : "";
    return colourText(colourOf(trimText(named), "clWhite"));
}

// Each entry with which name begins becomes the style in turn; the first whose folder exists
// becomes the actual style too and ends the search.
void searchByName(const std::string& name, const std::vector<std::string>& entries, const std::string& programFolder,
                  std::string& style, std::string& actual)
{
    for (const std::string& entry : entries) {
        // Every name begins with an empty text, so an empty entry would match any name and has to
        // be passed over.
        if (entry.empty() || !name.starts_with(entry))
            continue;
        // The style is set before the folder check on purpose of the result: for the name "blue
        // round" and the entries "blue" and "blue round", a missing "blue" folder lets the search
        // go on to "blue round". If no matching folder exists, style is left at the last matching
        // entry and actual unchanged.
        style = entry;
        if (hasFolder(programFolder, entry)) {
            actual = entry;
            return;
        }
    }
}

} // namespace

bool isComplete(const std::string& programFolder, const std::string& style)
{
    if (!hasFolder(programFolder, style))
        return false;
    const std::string folder = styleFolder(programFolder, style);
    // The search ends at the first picture that is not found; a folder with 25 of the 26 is not
    // complete.
    return std::all_of(styleImages.begin(), styleImages.end(),
                       [&](std::string_view image) { return !paths::findFileIgnoringCase(folder, image).empty(); });
}

std::vector<std::string> styleFolders(const std::string& programFolder)
{
    std::vector<std::string> folders;
    for (std::string& name : paths::listFolder(paths::join(programFolder, "cbuttons"), paths::Entries::Folders))
        if (name.size() > 3)
            folders.push_back(std::move(name));
    return folders;
}

std::vector<std::string> entries(const std::string& programFolder, const std::string& firstEntry)
{
    std::vector<std::string> list{firstEntry};
    for (std::string& name : styleFolders(programFolder)) {
        // The first entry counts in the size, so the loop ends at 101 entries: firstEntry and 100
        // folders.
        if (list.size() > maxEntries)
            break;
        list.push_back(std::move(name));
    }
    return list;
}

Choice choose(const std::string& listStyle, const std::string& testStyle, const std::vector<std::string>& entries,
              const std::string& programFolder)
{
    Choice choice{"0", {}};
    std::string style = hasFolder(programFolder, listStyle) ? listStyle : "0";
    // A list style without a folder has become "0" by now, so the comparison with the first entry
    // matters only when a folder bears that entry's very text; such a style still means a search
    // by the test style.
    if (style == "0" || (!entries.empty() && style == entries.front())) {
        searchByName(testStyle, entries, programFolder, style, choice.actual);
    } else {
        choice.actual = style;
    }
    // The colour follows style, not actual: after a search that matched only missing folders,
    // actual is still "0" and the colour falls back to "clWhite".
    choice.colour = styleColour(programFolder, style);
    return choice;
}

Choice chooseForPreview(const std::string& listStyle, const std::string& masterStyle,
                        const std::vector<std::string>& folders, const std::string& programFolder)
{
    Choice choice{"", {}};
    // The list's style is taken unchecked here; styleColour checks its folder before reading a
    // file from it.
    std::string style = listStyle;
    searchByName(masterStyle, folders, programFolder, style, choice.actual);
    choice.colour = styleColour(programFolder, style);
    return choice;
}

void applyPreviewChoice(std::string& jobText, const std::string& masterStyle, const std::string& programFolder)
{
    const Choice choice =
        chooseForPreview(getTag(jobText, "controlStyle"), masterStyle, styleFolders(programFolder), programFolder);
    // With no folder found, a "controlStyleActual" that jobText already holds is left alone, while
    // "ControlColour" is replaced in either case.
    if (!choice.actual.empty())
        jobText = setTag(jobText, "controlStyleActual", choice.actual);
    jobText = setTag(jobText, "ControlColour", choice.colour);
}

} // namespace controlstyle
