// The page-level operations on the selection, which lives in the objects themselves: clearing
// it, the commands that need one, grouping and ungrouping, and deleting with one undo step.
#include "tmdichild.h"

#include "editormainwindow.h"
#include "uniquename.h"

#include <QAction>
#include <QMenu>

#include <array>

namespace {

// The pop-up menu's handlers that need a selection.
constexpr std::array<const char*, 3> selectionHandlers = {"CutClick", "CopyClick", "DuplicateClick"};

bool runsSelectionHandler(const QAction& item)
{
    const QByteArray handler = item.property(PagePopUps::handlerProperty).toByteArray();
    for (const char* name : selectionHandlers)
        if (handler == name)
            return true;
    return false;
}

} // namespace

void TMDIChild::deselectAll()
{
    deselectObjects(objectsIn(historyOrder));
    current = nullptr;
    feedbackBoxes_.fillFeedbackList();
}

void TMDIChild::enableSelectionCommands(bool enabled)
{
    for (QAction* item : {Cut, Copy, Duplicate, GroupMC, UngroupMC})
        item->setEnabled(enabled);
    for (QAction* item : pagePopUps->WinPop->findChildren<QAction*>())
        if (runsSelectionHandler(*item))
            item->setEnabled(enabled);
}

void TMDIChild::GroupUngroup(QObject* sender)
{
    const auto* item = qobject_cast<QAction*>(sender);
    if (!item)
        return;
    const std::string id = item->objectName() == QLatin1String("GroupMC") ? uniqueName("gp") : std::string();
    // Groups are saved with the page but make no history step.
    if (setGroupOfSelection(objectsIn(savedOrder), id))
        undoHistory->markChangedOutsideHistory();
    if (id.empty())
        deselectAll();
}

void TMDIChild::DeleteObjects()
{
    if (!anySelected(objectsIn(savedOrder)))
        return;
    page().addUndoStep(undoHistory->numbers().current() + 1, languageText(28));
    page().broadcastHistoryNumber();
    deleteSelectedObjects();
    buildObjectsMenu();
}

void TMDIChild::deleteSelectedObjects()
{
    page().enableSelectionCommands(false);
    forEachObject(savedOrder, [](ovObject& object) { object.DeleteIfSelected(); });
    // The current object may be one of them; a deleted object takes no more edits.
    current = nullptr;
    feedbackBoxes_.fillFeedbackList();
    page().refreshPageView();
}
