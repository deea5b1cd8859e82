// Edits that reach the page window: changeSetting, the one way in for the inspector, the tools
// and the keys; deleting the selection; the relays of dragging and the arrow keys.
#include "tmdichild.h"

#include "editormainwindow.h"
#include "integertext.h"
#include "ovbackground.h"
#include "pagestate.h"
#include "screencursor.h"
#include "settingdispatch.h"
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

bool rebuildsView(const std::string& tag)
{
    return tag == "TextLayer" || tag == "ShapeLayer" || tag == "PictureLayer" || tag == "ButtonLayer" ||
           tag == "QuestionStyle";
}

// The group the selection moves with: that of the first selected object, "x" (no group) else.
std::string draggedGroup(const std::string& group)
{
    return group.empty() ? "x" : group;
}

} // namespace

void TMDIChild::changeSetting(const std::string& tag, const std::string& value, bool all)
{
    const std::string cleaned = stripChars(value, "");
    broadcastHistoryNumber();
    if (changePageSetting(tag, cleaned))
        return;
    if (namesOneObject(tag) && !all) {
        if (current)
            current->ApplyInspectorEdit(tag, cleaned);
    } else {
        if (background)
            background->ApplyInspectorEdit(tag, cleaned);
        forEachObject(historyOrder, [&](ovObject& object) { object.ApplyInspectorEdit(tag, cleaned); });
    }
    if (rebuildsView(tag))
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
    forEachObject(historyOrder, [&](ovObject& object) { object.MouseDownAt(x, y, draggedGroup(group)); });
}

void TMDIChild::mouseDrag(int x, int y, const std::string& group, bool)
{
    forEachObject(historyOrder,
                  [&](ovObject& object) { object.DragMoveBy(x, y, snapX, snapY, draggedGroup(group)); });
}

void TMDIChild::storeMovedObjects(const std::string& group)
{
    editorMainWindow().setPasteboardText("");
    resetScreenCursor();
    if (state != pagestate::editing)
        return;
    forEachObject(historyOrder, [&](ovObject& object) { object.StoreGeometry(draggedGroup(group)); });
}

void TMDIChild::arrowMoveBroadcast(const std::string& key)
{
    if (state != pagestate::editing)
        return;
    const ovObject* first = nullptr;
    forEachObject(historyOrder, [&first](ovObject& object) {
        if (object.selected && !first)
            first = &object;
    });
    const std::string group = draggedGroup(first ? first->groupID : std::string());
    forEachObject(historyOrder, [&](ovObject& object) { object.NudgeWithArrows(key, group); });
}
