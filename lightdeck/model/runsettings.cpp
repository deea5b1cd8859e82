/*
 * Turns the stored registry values of the last run into start values, and writes a few of them
 * back. The read functions open a key, copy what is there over the defaults, and close the key
 * again; when it cannot be opened the defaults stand. The small functions after them interpret the
 * result: tree width, window place, and the sets to reopen. setsToReopen and lastFilesText are a
 * pair, so a change to the text format of one has to be made in the other.
 */
#include "runsettings.h"

#include "filetypes.h"
#include "paths.h"
#include "suiteprograms.h"
#include "tagtext.h"

#include <algorithm>
#include <utility>

namespace runsettings {
namespace {

constexpr const char* commonKey = "Software\\Orvandel\\All";
constexpr const char* recentKey = "Software\\Orvandel\\Lightdeck\\Recent Files";
constexpr std::size_t setLimit = 20;

// A missing value leaves flag as it was, so the initialisers in StartValues serve as the defaults.
// Any number other than 0 counts as true.
void readFlag(platform::Registry& registry, const char* name, bool& flag)
{
    if (const std::optional<int> value = registry.readInteger(name))
        flag = *value != 0;
}

void readText(platform::Registry& registry, const char* name, std::string& text)
{
    if (std::optional<std::string> value = registry.readString(name))
        text = std::move(*value);
}

} // namespace

StartValues read(platform::Registry& registry)
{
    StartValues v;
    if (registry.openKey(suiteprograms::lightdeck.key, true)) {
        readFlag(registry, "ShowFindWindow", v.showFindWindow);
        v.treeWidth = registry.readInteger("TreeWidth");
        v.mainWidth = registry.readInteger("MainWidth");
        v.mainHeight = registry.readInteger("MainHeight");
        v.mainLeft = registry.readInteger("MainLeft");
        v.mainTop = registry.readInteger("MainTop");
        readFlag(registry, "firstLaunch", v.firstLaunch);
        // Read without readFlag because the field is optional: it stays without a value when
        // nothing is stored, which differs from a stored 0.
        if (const std::optional<int> value = registry.readInteger("AutoNameQFiles"))
            v.autoNameQFiles = *value != 0;
        readText(registry, "lastFiles", v.lastFiles);
        readText(registry, "lastDir", v.lastDir);
        readText(registry, "lastPictureDir", v.lastPictureDir);
        readFlag(registry, "registryWarningNeeded", v.registryWarningNeeded);
        readText(registry, "FindPosition", v.findPosition);
        readText(registry, "SpellPosition", v.spellPosition);
        readText(registry, "PrefPosition", v.prefPosition);
        readFlag(registry, "ShowSimple", v.showSimple);
        readFlag(registry, "ShowCharacter", v.showCharacter);
        readText(registry, "SimplePosition", v.simplePosition);
        readText(registry, "CharacterPosition", v.characterPosition);
        readText(registry, "TemplateDialogPosition", v.templateDialogPosition);
        readText(registry, "OpenTFolders", v.openTFolders);
        registry.closeKey();
    }
    // Independent of the key above: if one of them cannot be opened, the values of the other are
    // still read.
    if (registry.openKey(commonKey, true)) {
        readText(registry, "FindStrings", v.findStrings);
        readText(registry, "ReplaceStrings", v.replaceStrings);
        registry.closeKey();
    }
    return v;
}

std::array<std::string, recentLimit> readRecentFiles(platform::Registry& registry)
{
    std::array<std::string, recentLimit> recent;
    if (!registry.openKey(recentKey, true))
        return recent;
    for (int n = 0; n < recentLimit; ++n) {
        const std::string path = registry.readString("lastFile" + std::to_string(n), "");
        // Slot n and those after it are still empty here, so an empty path is always found and
        // stays out. A repeat leaves a gap: a, b, a, c becomes a, b, "", c, and the entries keep
        // their numbers.
        if (std::find(recent.begin(), recent.end(), path) == recent.end())
            recent[n] = path;
    }
    registry.closeKey();
    return recent;
}

int treeWidth(const StartValues& values, int formWidth)
{
    // The form's width is held to the range as well: with nothing stored, a form width of 600
    // gives 450.
    return std::clamp(values.treeWidth.value_or(formWidth), smallestTree, widestTree);
}

bool mainPlaceKept(const StartValues& values)
{
    return values.mainLeft.value_or(0) > 0;
}

bool mainWasMaximised(const StartValues& values)
{
    // An optional without a value does not equal 0, so a run with nothing stored is not taken for
    // a maximised one.
    return values.mainLeft == 0 && values.mainTop == 0 && values.mainWidth == 0 && values.mainHeight == 0;
}

std::vector<OpenSet> setsToReopen(const std::string& lastFiles)
{
    std::vector<OpenSet> sets;
    std::string rest = lastFiles;
    while (sets.size() < setLimit) {
        // cutTag shortens rest, so "f" has to be cut before its "e" to keep each path with its own
        // flag. Once no "f" is left the path is too short and the loop ends.
        std::string path = cutTag(rest, "f");
        if (path.size() < 3)
            break;
        sets.push_back({std::move(path), cutTag(rest, "e") == "1"});
    }
    return sets;
}

std::string lastFilesText(const std::vector<OpenSet>& sets)
{
    std::string text;
    // An expanded C:\a.ovl becomes <f>C:\a.ovl</f><e>1</e>. The number of sets is not limited
    // here; setsToReopen stops at setLimit when it reads them.
    for (const OpenSet& set : sets)
        text += "<f>" + set.path + "</f><e>" + (set.expanded ? "1" : "0") + "</e>";
    return text;
}

std::string findEditorProgram(const std::optional<std::string>& icon, std::string_view programFolder)
{
    std::string path = icon.value_or("");
    if (const auto comma = path.find(','); comma != std::string::npos)
        path.erase(comma, 2);
    if (icon && paths::isExistingFile(path))
        return path;
    path = paths::join(programFolder, filetypes::editorProgram);
    return paths::isExistingFile(path) ? path : std::string();
}

void writeFirstLaunchDone(platform::Registry& registry)
{
    if (!registry.openKey(suiteprograms::lightdeck.key, true))
        return;
    registry.writeInteger("firstLaunch", 0);
    registry.closeKey();
}

} // namespace runsettings
