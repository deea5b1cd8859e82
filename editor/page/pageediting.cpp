// Edits that reach the page window: changeSetting, the one way in for the inspector, the tools
// and the keys; deleting the selection; the relays of dragging and the arrow keys.
#include "tmdichild.h"

#include "editormainwindow.h"
#include "integertext.h"
#include "ovbackground.h"
#include "pagestate.h"
#include "screencursor.h"
#include "tagtext.h"
#include "textoperations.h"

#include <array>
#include <string_view>

namespace {

// The page settings changed under an undo step of their own, with their caption.
enum class After { nothing, applySettings, showColour };
struct SettingEdit {
    std::string_view tag;
    int caption;
    After after;
};
constexpr std::array<SettingEdit, 7> settingEdits = {{
    {"ResultsText", 16, After::nothing},
    {"isPreTest", 62, After::nothing},
    {"numSelections", 26, After::nothing},
    {"ySnap", 23, After::applySettings},
    {"xSnap", 24, After::applySettings},
    {"gridColour", 25, After::applySettings},
    {"bgColour", 22, After::showColour},
}};

} // namespace

void TMDIChild::changeSetting(const std::string& tag, const std::string& value, bool all)
{
    const std::string cleaned = stripChars(value, "");
    broadcastHistoryNumber();
    if (changePageSetting(tag, cleaned))
        return;
    applyEditToObjects(tag, cleaned, all, current, background.get(), objectsIn(historyOrder));
    if (rebuildsPageView(tag))
        refreshPageView();
}

bool TMDIChild::changePageSetting(const std::string& tag, const std::string& value)
{
    const SettingEdit* edit = nullptr;
    for (const SettingEdit& candidate : settingEdits)
        if (candidate.tag == tag)
            edit = &candidate;
    if (!edit)
        return false;
    const bool snap = tag == "xSnap" || tag == "ySnap";
    if (snap && readInt32(value).value_or(0) < 0) {
        applyPageSettings();
        return true;
    }
    const bool colour = tag == "bgColour" || tag == "gridColour";
    if ((colour && closing) || getTag(pageSettings, tag) == value)
        return true;
    addPageSettingsUndoStep(languageText(edit->caption));
    pageSettings = setTag(pageSettings, tag, value);
    if (edit->after == After::applySettings)
        applyPageSettings();
    else if (edit->after == After::showColour)
        applyPageStyle();
    return true;
}

void TMDIChild::DeleteObjects()
{
    bool anySelected = false;
    forEachObject(historyOrder, [&anySelected](ovObject& object) { anySelected = anySelected || object.selected; });
    if (!anySelected)
        return;
    addUndoStep(numbers.current() + 1, languageText(28));
    broadcastHistoryNumber();
    enableSelectionCommands(false);
    forEachObject(historyOrder, [](ovObject& object) { object.DeleteIfSelected(); });
    current = nullptr;
    refreshPageView();
}

void TMDIChild::setXYoffsetPriorToDrag(int x, int y, const std::string& group)
{
    pressObjectsAt(objectsIn(historyOrder), x, y, group);
}

void TMDIChild::mouseDrag(int x, int y, const std::string& group, bool)
{
    dragObjectsBy(objectsIn(historyOrder), x, y, snapX, snapY, group);
}

void TMDIChild::storeMovedObjects(const std::string& group)
{
    editorMainWindow().setPasteboardText("");
    resetScreenCursor();
    if (state != pagestate::editing)
        return;
    storeObjectGeometry(objectsIn(historyOrder), group);
}

void TMDIChild::arrowMoveBroadcast(const std::string& key)
{
    if (state != pagestate::editing)
        return;
    nudgeSelection(objectsIn(historyOrder), key);
}
