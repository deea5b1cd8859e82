#pragma once
// The editor's settings in the registry: the values the start sequence reads under
// "Software\Orvandel\Editor" and "Software\Orvandel\All", with their defaults, and the values
// the close handler writes back. A value is taken only when it exists with its type (texts as
// strings, numbers and flags as integers, any non-zero integer a true flag); otherwise the
// default stays.

#include "masterstyle.h"
#include "registry.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace editorsettings {

// Values of the editor's key, in the order the start sequence reads them.
struct EditorValues {
    bool showEditRollovers = false;
    int previousLaunches = 0;
    int selectedTest = -1;
    std::optional<std::string> lastTestFiles;
    std::string openTFolders;
    std::string lastQFiles;
    bool showTestInspector = false;
    bool showSimple = false;
    bool showColourWin = false;
    bool showCharacter = false;
    bool showFindWindow = false;
    bool showCaptureWindow = false;
    bool showDragTargets = false;
    bool prefAnEndPoints = true;
    bool prefAnPathDots = false;
    bool prefCheckForVersions = true;
    bool showHistory = false;
    bool showOutput = false;
    bool showGrid = false;
    bool snapToGrid = false;
    bool showFullPathNames = false;
    std::map<std::string, std::string> positions; // "InspectorPosition" ... as stored
    std::optional<std::string> lastQuestionDir, lastPictureDir, lastSoundDir, lastVideoDir;
    std::string textEdFontName = "Tahoma";
    int textEdFontSize = 8;
    int thumbNailsPerPage = 2;
    bool registryWarningNeeded = true;
    std::string captureRL = "0", captureRT = "0", captureRW = "300", captureRB = "200";
    bool captureMinimizeCB = true;
    bool captureTrackMouse = false;
    bool captureShowClicks = true;
    bool captureExpanded = false;
    int captureFPS = 7;
    int captureStartDelayCB = 1;
    int captureAnimationDelay = 0;
    std::string lastVersionChecked;
};

// The preferences window's boxes: each box's name, the value under the editor's key that stores
// it (0 or 1) and the start value it shows.
struct PreferenceBox {
    const char* box;
    const char* value;
    bool EditorValues::*flag;
};
extern const std::vector<PreferenceBox> preferenceBoxes;

// The names of the stored window places, in the order the start sequence applies them.
extern const std::vector<std::string> positionNames;

// Reads the editor's key (created when missing) and writes previousLaunches back as 2.
// testListsRead runs as soon as lastTestFiles has been read (with it, "" when missing, and
// selectedTest), before the values after it, as the test list window reopens the lists of the
// last run there.
EditorValues readEditorValues(platform::Registry& registry,
                              const std::function<void(const std::string&, int)>& testListsRead);

// Values of the common key.
struct CommonValues {
    std::string masterStyleName = masterstyle::defaultName;
    std::string findStrings;
    std::string replaceStrings;
};
CommonValues readCommonValues(platform::Registry& registry);

// The recent files of "Editor\Recent Files" ("lastQFile" 0 to 19, "lastQList" 0 to 9). A path
// already held by any slot leaves its later slot empty.
void readRecentFiles(platform::Registry& registry, std::array<std::string, 20>& pages,
                     std::array<std::string, 10>& lists);

// Writes both recent lists back to "Editor\Recent Files", empty slots included.
void writeRecentFiles(platform::Registry& registry, const std::array<std::string, 20>& pages,
                      const std::array<std::string, 10>& lists);

// Sets the default value of "...\All\Editor Version" to fileVersion.
void writeEditorVersion(platform::Registry& registry, const std::string& fileVersion);

// Typed writes of the close handler, one value each into an open key.
void writeFlag(platform::Registry& registry, const char* name, bool value);

} // namespace editorsettings
