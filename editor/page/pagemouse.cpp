// The mouse in the editing state: the selection band on the bare page, and the relays through
// which a pressed object drags the selection (dead zone, Alt copies, Shift axis, snap).
#include "tmdichild.h"

#include "editormainwindow.h"
#include "inspector.h"
#include "pagestate.h"
#include "screencursor.h"

#include <QMenu>
#include <QMouseEvent>

void TMDIChild::fMouseDown(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        pagePopUps->WinPop->popup(event->globalPosition().toPoint());
        return;
    }
    if (state != pagestate::editing || event->button() != Qt::LeftButton)
        return;
    if (!(event->modifiers() & Qt::ShiftModifier)) {
        deselectAll();
        page().enableSelectionCommands(false);
    }
    band.start(pageCanvas, event->position().toPoint());
    if (inspectorInstalled())
        inspector().showInspectorTab("q");
}

void TMDIChild::fMouseMove(QMouseEvent* event)
{
    if (state != pagestate::editing && state != pagestate::preview)
        return;
    band.follow(event->position().toPoint());
    forEachObject(historyOrder, [](ovObject& object) { object.EndHover(); });
}

void TMDIChild::fMouseUp(QMouseEvent* event)
{
    if (state != pagestate::editing && state != pagestate::preview)
        return;
    editorMainWindow().setPasteboardText("");
    resetScreenCursor();
    if (band.active())
        band.finish(event->position().toPoint(), objectsIn(historyOrder));
}

void TMDIChild::setXYoffsetPriorToDrag(int x, int y, const std::string& group)
{
    drag.prepare(x, y);
    pressObjectsAt(objectsIn(pressOrder), x, y, group);
}

void TMDIChild::mouseDrag(int x, int y, const std::string& group, Qt::KeyboardModifiers keys)
{
    const auto step = drag.follow(x, y, keys & Qt::ShiftModifier);
    if (!step)
        return;
    // The copies stay where the objects stood; the objects themselves go on moving.
    if (step->begins && (keys & Qt::AltModifier)) {
        const std::string copies = copiesOfSelection(objectsIn(dragOrder));
        if (!copies.empty())
            pageFile().createObjectsFromText(copies, false, false);
    }
    dragObjectsBy(objectsIn(dragOrder), step->to.x(), step->to.y(), snapX, snapY, group);
}

void TMDIChild::storeMovedObjects(const std::string& group)
{
    editorMainWindow().setPasteboardText("");
    resetScreenCursor();
    if (state != pagestate::editing)
        return;
    storeObjectGeometry(objectsIn(historyOrder), group);
}
