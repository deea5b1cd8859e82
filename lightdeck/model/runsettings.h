#pragma once
// What the simple set editor keeps between runs under "Software\Orvandel\Lightdeck" (and the find
// histories under "Software\Orvandel\All"): read at the start of a run, written at its close. A
// value is used only when it is stored with its type (a flag or a number as an integer, a text
// as a string); any other keeps its default.

#include "registry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runsettings {

inline constexpr int recentLimit = 30;
inline constexpr int smallestTree = 100;
inline constexpr int widestTree = 450;

struct StartValues {
    bool showFindWindow = false;
    std::optional<int> treeWidth;
    std::optional<int> mainWidth, mainHeight, mainLeft, mainTop;
    bool firstLaunch = true;
    std::optional<bool> autoNameQFiles;
    std::string lastFiles;
    std::string lastDir;
    std::string lastPictureDir;
    bool registryWarningNeeded = true;
    std::string findPosition, spellPosition, prefPosition;
    bool showSimple = false, showCharacter = false;
    std::string simplePosition, characterPosition, templateDialogPosition;
    std::string openTFolders;
    // Of "Software\Orvandel\All".
    std::string findStrings, replaceStrings;
};

// The values of both keys as they are stored now; defaults for a key that cannot be opened.
StartValues read(platform::Registry& registry);

// "lastFile0" to "lastFile29" of "Recent Files": a missing value, or one equal to an entry held
// already, leaves its entry empty.
std::array<std::string, recentLimit> readRecentFiles(platform::Registry& registry);

// The tree's width: the stored one (else the form's), held to 100..450.
int treeWidth(const StartValues& values, int formWidth);

// Whether the main window takes its stored place and size ("MainLeft" above 0; a maximised
// window stored 0).
bool mainPlaceKept(const StartValues& values);

// Whether the main window was maximised when it closed: all four of its values stored as 0.
bool mainWasMaximised(const StartValues& values);

// A set of the last run and whether its root node was expanded.
struct OpenSet {
    std::string path;
    bool expanded = false;
    bool operator==(const OpenSet&) const = default;
};

// The sets of "lastFiles", at most 20, in order: each "f" element is cut from the front, and a
// path shorter than 3 characters ends the list; its "e" element, "1" for expanded, follows.
std::vector<OpenSet> setsToReopen(const std::string& lastFiles);
// The text of "lastFiles": "<f>" path "</f><e>" 1 or 0 "</e>" per set; "" for none.
std::string lastFilesText(const std::vector<OpenSet>& sets);

// The editor: the page type's icon (a path, a comma and an icon index) less its first comma and
// the character after it; when that names no file, "OVE" in programFolder; else "".
std::string findEditorProgram(const std::optional<std::string>& icon, std::string_view programFolder);

// "firstLaunch" written false, for every later run.
void writeFirstLaunchDone(platform::Registry& registry);

} // namespace runsettings
