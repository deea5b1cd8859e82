#include "pageselection.h"

#include "editormainwindow.h"
#include "inspector.h"
#include "objecttables.h"
#include "ovobject.h"
#include "pagepopups.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "screencursor.h"
#include "tableobjects.h"
#include "uniquename.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>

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

PageSelection::PageSelection(PageWindow& page, ObjectTables& tables, WindowCalls calls)
    : page(page), tables(tables), calls(std::move(calls))
{
}

void PageSelection::deselectAll()
{
    deselectObjects(objectsIn(tables, historyOrder));
    current = nullptr;
    page.feedbackBoxes().fillFeedbackList();
}

void PageSelection::enableSelectionCommands(bool enabled)
{
    for (QAction* item : calls.selectionCommands())
        item->setEnabled(enabled);
    for (QAction* item : calls.popUpMenu()->findChildren<QAction*>())
        if (runsSelectionHandler(*item))
            item->setEnabled(enabled);
}

void PageSelection::selectObject(ovObject& object)
{
    object.SetSelected(true);
    current = &object;
}

void PageSelection::showGroupFrames(const std::string& group)
{
    objectsIn(tables, historyOrder)([&group](ovObject& object) { object.showGroupFrame(group); });
}

void PageSelection::GroupUngroup(QObject* sender)
{
    const auto* item = qobject_cast<QAction*>(sender);
    if (!item)
        return;
    const std::string id = item->objectName() == QLatin1String("GroupMC") ? uniqueName("gp") : std::string();
    // Groups are saved with the page but make no history step.
    setGroupOfSelection(objectsIn(tables, savedOrder), id);
    if (id.empty())
        deselectAll();
}

void PageSelection::DeleteObjects()
{
    if (!anySelected(objectsIn(tables, savedOrder)))
        return;
    deleteSelectedObjects(languageText(28));
}

void PageSelection::deleteSelectedObjects(const std::string& caption)
{
    // One step: it keeps the texts of the objects that lose only a part, the others go in it.
    PageDocument::Changing changing{.objects = {}, .settings = false, .objectsComeOrGo = true};
    objectsIn(tables, savedOrder)([&changing](ovObject& object) {
        if (object.deletesOnlyAPart())
            changing.objects.push_back(&object.model);
    });
    page.openStepFor(changing, caption);
    page.selection().enableSelectionCommands(false);
    objectsIn(tables, savedOrder)([](ovObject& object) { object.DeleteIfSelected(); });
    // The current object may be one of them; a deleted object takes no more edits.
    current = nullptr;
    page.feedbackBoxes().fillFeedbackList();
    page.showStepMade();
}

void PageSelection::pressPage(const QMouseEvent& event)
{
    if (page.pageState() != pagestate::editing || event.button() != Qt::LeftButton)
        return;
    if (!(event.modifiers() & Qt::ShiftModifier)) {
        deselectAll();
        page.selection().enableSelectionCommands(false);
    }
    band.start(page.pageArea(), event.position().toPoint());
    if (inspectorInstalled())
        inspector().showInspectorTab("q");
}

void PageSelection::moveOverPage(const QMouseEvent& event)
{
    const int state = page.pageState();
    if (state != pagestate::editing && state != pagestate::preview)
        return;
    band.follow(event.position().toPoint());
    objectsIn(tables, historyOrder)([](ovObject& object) { object.EndHover(); });
}

void PageSelection::releasePage(const QMouseEvent& event)
{
    const int state = page.pageState();
    if (state != pagestate::editing && state != pagestate::preview)
        return;
    editorMainWindow().setPasteboardText("");
    resetScreenCursor();
    if (band.active())
        band.finish(event.position().toPoint(), objectsIn(tables, historyOrder));
}

void PageSelection::setXYoffsetPriorToDrag(int x, int y, const std::string& group)
{
    drag.prepare(x, y);
    pressObjectsAt(objectsIn(tables, pressOrder), x, y, group);
}

void PageSelection::mouseDrag(int x, int y, const std::string& group, Qt::KeyboardModifiers keys)
{
    const auto step = drag.follow(x, y, keys & Qt::ShiftModifier);
    if (!step)
        return;
    // The copies stay where the objects stood; the objects themselves go on moving.
    if (step->begins && (keys & Qt::AltModifier)) {
        const std::string copies = copiesOfSelection(objectsIn(tables, dragOrder));
        if (!copies.empty())
            calls.createObjects(copies);
    }
    dragObjectsBy(objectsIn(tables, dragOrder), step->to.x(), step->to.y(), page.xSnap(), page.ySnap(), group);
}

void PageSelection::storeMovedObjects(const std::string& group)
{
    editorMainWindow().setPasteboardText("");
    resetScreenCursor();
    if (page.pageState() != pagestate::editing)
        return;
    storeObjectGeometry(objectsIn(tables, historyOrder), group);
}

void PageSelection::nudge(const std::string& key)
{
    nudgeSelection(objectsIn(tables, historyOrder), key);
}
