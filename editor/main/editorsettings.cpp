/*
 * Moves the editor's settings between the registry and plain structs and arrays. Each public
 * reader or writer of a whole group opens its own key, does its work and closes the key again,
 * while the small helpers work on whichever key is open. Readers start from default values and
 * replace only what is stored, so a key that cannot be opened gives the defaults, or empty lists
 * for the recent files. Writers do nothing in that case.
 */
#include "editorsettings.h"

#include "suitekeys.h"

#include <algorithm>

namespace editorsettings {
namespace {

// A missing value leaves the caller's default in place; any stored number other than 0 counts as
// true.
void readFlag(platform::Registry& registry, const char* name, bool& value)
{
    if (const auto stored = registry.readInteger(name))
        value = *stored != 0;
}

// The number is taken as stored, with no range check, so code that needs limits has to apply them
// itself.
void readNumber(platform::Registry& registry, const char* name, int& value)
{
    if (const auto stored = registry.readInteger(name))
        value = *stored;
}

void readText(platform::Registry& registry, const char* name, std::string& value)
{
    if (auto stored = registry.readString(name))
        value = std::move(*stored);
}

} // namespace

// Each row ties its names to the EditorValues member that holds the flag. readEditorValues reads
// the same six members by calls of its own, so a new row needs a readFlag call there as well.
const std::vector<PreferenceBox> preferenceBoxes = {
    {"ShowPaths", "showFullPathNames", &EditorValues::showFullPathNames},
    {"ShowRollovers", "ShowEditRollovers", &EditorValues::showEditRollovers},
    {"ShowDragTargets", "ShowDragTargets", &EditorValues::showDragTargets},
    {"PrefAnEndPoints", "PrefAnEndPoints", &EditorValues::prefAnEndPoints},
    {"PrefAnPathDots", "PrefAnPathDots", &EditorValues::prefAnPathDots},
    {"PrefCheckForVersions", "PrefCheckForVersions", &EditorValues::prefCheckForVersions}};

// These serve both as the names of the stored values and as the keys of EditorValues::positions,
// so a name added here is read without further code.
const std::vector<std::string> positionNames = {
    "InspectorPosition", "SimplePosition",         "ColourWinPosition", "CharacterPosition", "FindPosition",
    "CapturePosition",   "OutputPosition",         "TemplateDialogPosition", "PrefPosition", "SpellPosition",
    "TestPosition",      "ExportChoicePosition",   "HistoryPosition"};

EditorValues readEditorValues(platform::Registry& registry,
                              const std::function<void(const std::string&, int)>& testListsRead)
{
    EditorValues v;
    // On this early return testListsRead is not called either, so a caller cannot rely on it
    // having run.
    if (!registry.openKey(suitekeys::editor, true))
        return v;
    readFlag(registry, "showEditRollovers", v.showEditRollovers);
    readNumber(registry, "previousLaunches", v.previousLaunches);
    // Written after the read above, so v keeps the number that was stored before, while a later
    // read finds 2.
    registry.writeInteger("previousLaunches", 2);
    readNumber(registry, "selectedTest", v.selectedTest);
    // Kept as an optional, so that a value never stored can be told from a stored empty text; the
    // folder values further down are kept the same way.
    v.lastTestFiles = registry.readString("lastTestFiles");
    // Called without the value too: the current list set keeps its lists in a file of its own.
    if (testListsRead) {
        // selectedTest and lastTestFiles must have been read by now, as both are passed on here.
        testListsRead(v.lastTestFiles.value_or(""), v.selectedTest);
        registry.openKey(suitekeys::editor, true); // the test list window may have used the store
    }
    readText(registry, "OpenTFolders", v.openTFolders);
    readText(registry, "lastQFiles", v.lastQFiles);
    readFlag(registry, "ShowTestInspector", v.showTestInspector);
    readFlag(registry, "ShowSimple", v.showSimple);
    readFlag(registry, "ShowColourWin", v.showColourWin);
    readFlag(registry, "ShowCharacter", v.showCharacter);
    readFlag(registry, "ShowFindWindow", v.showFindWindow);
    readFlag(registry, "ShowCaptureWindow", v.showCaptureWindow);
    readFlag(registry, "ShowDragTargets", v.showDragTargets);
    readFlag(registry, "PrefAnEndPoints", v.prefAnEndPoints);
    readFlag(registry, "PrefAnPathDots", v.prefAnPathDots);
    readFlag(registry, "PrefCheckForVersions", v.prefCheckForVersions);
    readFlag(registry, "ShowHistory", v.showHistory);
    readFlag(registry, "ShowOutput", v.showOutput);
    readFlag(registry, "ShowGrid", v.showGrid);
    readFlag(registry, "SnapToGrid", v.snapToGrid);
    readFlag(registry, "showFullPathNames", v.showFullPathNames);
    // A position that is not stored gets no entry in the map, so a lookup has to allow for a
    // missing name.
    for (const std::string& name : positionNames)
        if (auto stored = registry.readString(name))
            v.positions[name] = std::move(*stored);
    v.lastQuestionDir = registry.readString("lastQuestionDir");
    v.lastPictureDir = registry.readString("lastPictureDir");
    v.lastSoundDir = registry.readString("lastSoundDir");
    v.lastVideoDir = registry.readString("lastVideoDir");
    readText(registry, "TextEdFontName", v.textEdFontName);
    readNumber(registry, "TextEdFontSize", v.textEdFontSize);
    readNumber(registry, "thumbNailsPerPage", v.thumbNailsPerPage);
    readFlag(registry, "registryWarningNeeded", v.registryWarningNeeded);
    readText(registry, "CaptureRL", v.captureRL);
    readText(registry, "CaptureRT", v.captureRT);
    readText(registry, "CaptureRW", v.captureRW);
    readText(registry, "CaptureRB", v.captureRB);
    readFlag(registry, "CaptureMinimizeCB", v.captureMinimizeCB);
    readFlag(registry, "CaptureTrackMouse", v.captureTrackMouse);
    readFlag(registry, "CaptureShowClicks", v.captureShowClicks);
    readFlag(registry, "CaptureExpanded", v.captureExpanded);
    readNumber(registry, "CaptureFPS", v.captureFPS);
    readNumber(registry, "CaptureStartDelayCB", v.captureStartDelayCB);
    readNumber(registry, "CaptureAnimationDelay", v.captureAnimationDelay);
    readText(registry, "lastVersionChecked", v.lastVersionChecked);
    registry.closeKey();
    return v;
}

// Reads prefix0, prefix1 and so on, as many as the array has slots, and keeps each path once, at
// its first place.
template <std::size_t count>
void readSlots(platform::Registry& registry, const char* prefix, std::array<std::string, count>& values)
{
    // The search below covers the whole array, slots not yet read included, so old contents must
    // go first or they would count as duplicates.
    values.fill("");
    for (std::size_t i = 0; i < count; ++i) {
        std::string path = registry.readString(prefix + std::to_string(i), "");
        // A repeated path leaves its slot empty and later ones do not move up: "a", "b", "a", "c"
        // becomes "a", "b", "", "c". An empty path matches the still empty slot i and changes
        // nothing.
        if (std::find(values.begin(), values.end(), path) == values.end())
            values[i] = std::move(path);
    }
}

void readRecentFiles(platform::Registry& registry, std::array<std::string, 20>& pages,
                     std::array<std::string, 10>& lists)
{
    // Cleared before the key is opened, so a failure gives empty lists and not the caller's old
    // ones.
    pages.fill("");
    lists.fill("");
    if (!registry.openKey(suitekeys::recentFiles, true))
        return;
    // The array sizes set the range: lastQFile0 to lastQFile19 here, lastQList0 to lastQList9
    // below.
    readSlots(registry, "lastQFile", pages);
    readSlots(registry, "lastQList", lists);
    registry.closeKey();
}

void writeRecentFiles(platform::Registry& registry, const std::array<std::string, 20>& pages,
                      const std::array<std::string, 10>& lists)
{
    if (!registry.openKey(suitekeys::recentFiles, true))
        return;
    // Empty slots are written too; otherwise a path stored earlier under that number would come
    // back at the next read.
    for (std::size_t i = 0; i < pages.size(); ++i)
        registry.writeString("lastQFile" + std::to_string(i), pages[i]);
    for (std::size_t i = 0; i < lists.size(); ++i)
        registry.writeString("lastQList" + std::to_string(i), lists[i]);
    registry.closeKey();
}

CommonValues readCommonValues(platform::Registry& registry)
{
    CommonValues v;
    if (!registry.openKey(suitekeys::common, true))
        return v;
    // The style name and the two texts are read before closeKey, while the common key is open.
    v.masterStyleName = masterstyle::readName(registry);
    readText(registry, "FindStrings", v.findStrings);
    readText(registry, "ReplaceStrings", v.replaceStrings);
    registry.closeKey();
    return v;
}

void writeEditorVersion(platform::Registry& registry, const std::string& fileVersion)
{
    if (!registry.openKey(suitekeys::editorVersion, true))
        return;
    registry.writeString("", fileVersion);
    registry.closeKey();
}

// Opens no key itself, so the caller must have the right one open. The 1 or 0 written is what
// readFlag turns back into the same bool.
void writeFlag(platform::Registry& registry, const char* name, bool value)
{
    registry.writeInteger(name, value ? 1 : 0);
}

} // namespace editorsettings
