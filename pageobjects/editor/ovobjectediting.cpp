// Editing page objects with the mouse and the keys, as the shape has it: selecting on a press,
// the hover look and the edge zones, dragging with the grid, resizing the frame, nudging with the
// arrow keys, and storing the result as one undo step in the home position or the step shown.
#include "ovobject.h"

#include "animationsteps.h"
#include "editormainwindow.h"
#include "editzones.h"
#include "highlight.h"
#include "inspector.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "screencursor.h"
#include "tagtext.h"

// Being selected is enough whatever the group: when group "g1" moves, the members of g1 go along
// and so does every selected object outside it.
bool ovObject::movesWith(const std::string& group) const
{
    // An empty group is no group: ungrouped objects do not move with each other.
    return selected || (!groupID.empty() && groupID == group);
}

void ovObject::showInBox(const char* tag, int value)
{
    inspector().setControlText(tag, std::to_string(value));
}

// Ends a move or resize of a locked object. Setting the zone to none makes the mouse moves that
// follow, with the button still held, take the hover branch of ControlMouseMove instead of
// refusing again.
void ovObject::refuseMove()
{
    resetScreenCursor();
    SetSelected(false);
    dragMode = editzones::none;
    // mayMoveByKey comes here without having tested the frame, so there may be none to highlight.
    if (frame) {
        const QRect bounds = frame->geometry();
        highlightGrow(bounds.x(), bounds.y(), bounds.width(), bounds.height(), parentControl);
    }
}

int ovObject::pressZone(int x, int y) const
{
    const QRect box = editBox();
    return editzones::dragModeAt(x, y, box.width(), box.height());
}

void ovObject::ControlMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    editorMainWindow().setPasteboardText("");
    resetScreenCursor();
    if (mode != pagestate::editing || !frame)
        return;
    // Announced before anything changes, so that what this press and its drag store does not join
    // the step of the action before.
    ownerPage().broadcastHistoryNumber();
    if (pressTakenOver(button, x, y))
        return;

    // Shift toggles this object and leaves the others alone. Without Shift, a press on an object
    // already selected keeps the whole selection, so that several objects can be dragged together;
    // only a press on an unselected one clears the rest.
    bool select = true;
    if (shift & Qt::ShiftModifier)
        select = !selected;
    else if (!selected)
        ownerPage().selection().deselectAll();
    SetSelected(select);
    if (select)
        ownerPage().selection().setCurrentObject(this);
    selected = select;
    if (select) {
        ownerPage().feedbackBoxes().deselectById(getTag(props, "feedback"));
        // SetSelected brings up the tab only when the object was not selected before; this does it
        // for a press on a selected object too.
        if (*kind_.inspectorLetter)
            inspector().showInspectorTab(kind_.inspectorLetter);
    }

    const QRect bounds = editBox();
    dragMode = pressZone(x, y);
    if (dragMode == editzones::move) {
        // The press is relative to the box, the selection wants it relative to the parent: a press
        // at 5, 7 in a box at 100, 50 is passed as 105, 57.
        ownerPage().selection().setXYoffsetPriorToDrag(bounds.x() + x, bounds.y() + y, groupID);
        setScreenCursor(Qt::DragMoveCursor);
    } else {
        setScreenCursor(zoneCursor(dragMode));
    }
}

// Serves both hovering and dragging; the zone that ControlMouseDown left in dragMode tells them
// apart.
void ovObject::ControlMouseMove(Qt::KeyboardModifiers shift, int x, int y)
{
    auto* shape = qobject_cast<ShapeWidget*>(frame.data());
    if (mode != pagestate::editing || !shape)
        return;
    const QRect box = editBox();
    if (dragMode == editzones::none) {
        if (editorMainWindow().ShowEditRollovers())
            shape->setPenStyle(ShapeWidget::PenStyle::Solid);
        shape->setCursor(zoneCursor(pressZone(x, y)));
        return;
    }
    // A Shift press that deselects the object sets a zone as well, so the drag has to be stopped
    // here.
    if (!selected)
        return;
    if (dragMode == editzones::move) {
        ownerPage().selection().mouseDrag(box.x() + x, box.y() + y, groupID, shift);
        if (frame) {
            // Read back from the frame after the move, so the inspector shows where the object
            // really went. The style offset is taken off because the stored position does not
            // contain it.
            const QPoint stored = editBox().topLeft() - styleOffset();
            showInBox(kind_.box.left, stored.x());
            showInBox(kind_.box.top, stored.y());
        }
        return;
    }
    // Only resizing gets this far; for a move the lock is tested in DragMoveBy.
    if (lockPosition == 1) {
        refuseMove();
        return;
    }
    const bool snapping = editorMainWindow().SnapToGrid();
    if (dragMode == editzones::width || dragMode == editzones::widthAndHeight) {
        // The box's left edge is x 0, so the pointer's x is the new width itself, and y the new
        // height below. A result of smallestSize or less is dropped: the box keeps its last size,
        // and the inspector shows that one.
        const int width = editzones::snapped(x, ownerPage().xSnap(), snapping);
        if (width > editzones::smallestSize)
            resizeEditBox(width, editBox().height());
        showInBox(kind_.box.width, editBox().width());
    }
    // The corner zone runs both blocks; this one reads the box again and so keeps the width just
    // set.
    if (dragMode == editzones::height || dragMode == editzones::widthAndHeight) {
        const int height = editzones::snapped(y, ownerPage().ySnap(), snapping);
        if (height > editzones::smallestSize)
            resizeEditBox(editBox().width(), height);
        showInBox(kind_.box.height, editBox().height());
    }
}

void ovObject::ControlMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (mode != pagestate::editing)
        return;
    PageWindow& owner = ownerPage();
    // The drag is stored before the next action is announced, so that it belongs to the action
    // begun by the press.
    owner.selection().storeMovedObjects(groupID);
    owner.broadcastHistoryNumber();
}

void ovObject::EndHover()
{
    auto* shape = qobject_cast<ShapeWidget*>(frame.data());
    if (!selected && shape)
        shape->setPenStyle(ShapeWidget::PenStyle::Clear);
}

void ovObject::DragMoveBy(int x, int y, int xStep, int yStep, const std::string& group)
{
    if (mode != pagestate::editing || !history.exists || !frame || !movesWith(group))
        return;
    if (lockPosition == 1) {
        refuseMove();
        return;
    }
    const bool snapping = editorMainWindow().SnapToGrid();
    // The object's corner is snapped, not the pointer. With snapping off, x 130 and grabX 25 put
    // the left edge at 105.
    placeControlsAt(editzones::snapped(x - grabX, xStep, snapping), editzones::snapped(y - grabY, yStep, snapping));
}

void ovObject::StoreGeometry(const std::string& group)
{
    if (!history.exists || !movesWith(group))
        return;
    if (frame) {
        const QRect bounds = editBox();
        const QPoint at = bounds.topLeft() - styleOffset();
        // A step of the animation holds a position only, so a size is stored just in the home
        // position.
        if (stepShown()) {
            storeInShownStep({{"aLeft", at.x()}, {"aTop", at.y()}});
        } else {
            storeBounds(QRect(at, bounds.size()));
        }
        // The zone is still needed here and for the path below, which is why it is cleared last.
        if (dragMode != editzones::none)
            CreateControls(mode, -1, false);
        if (dragMode == editzones::move)
            redrawPath();
    }
    dragMode = editzones::none;
}

void ovObject::storeBounds(const QRect& bounds)
{
    const BoxTags& box = kind_.box;
    // The order matters: SetPropertyPair takes the first two pairs as the size and the last two as
    // the position when it picks the undo caption.
    SetPropertyPair({{{box.width, std::to_string(bounds.width())},
                      {box.height, std::to_string(bounds.height())},
                      {box.left, std::to_string(bounds.x())},
                      {box.top, std::to_string(bounds.y())}}},
                    kind_.sizeCaption, kind_.moveCaption);
}

void ovObject::storePosition(bool horizontal, const QPoint& at)
{
    SetProperty(horizontal ? kind_.box.left : kind_.box.top, std::to_string(horizontal ? at.x() : at.y()));
}

void ovObject::storeInShownStep(std::initializer_list<std::pair<const char*, int>> coordinates)
{
    // The coordinates are set in a copy of the step's text, which is then stored whole: one undo
    // step for both axes, and none if nothing changed. A coordinate not passed keeps its value.
    std::string step = animation::stepText(props, shownStep);
    if (step.empty())
        return;
    for (const auto& [tag, value] : coordinates)
        step = setTag(step, tag, std::to_string(value));
    SetProperty(animation::stepTag(shownStep), step);
}

bool ovObject::mayMoveByKey(const std::string& group)
{
    if (mode != pagestate::editing || !movesWith(group))
        return false;
    if (lockPosition == 1) {
        refuseMove();
        return false;
    }
    return true;
}

// Moves the controls and the number shown, but leaves props alone. The position is stored by
// storeKeyboardMove, when ApplyInspectorEdit receives the arrow word as its tag.
void ovObject::NudgeWithArrows(const std::string& key, const std::string& group)
{
    if (!mayMoveByKey(group))
        return;
    if (!frame)
        return;
    const auto step = editzones::arrowStep(key);
    if (!step)
        return;
    const QPoint at = editBox().topLeft() + QPoint(step->first, step->second);
    placeControlsAt(at.x(), at.y());
    const bool horizontal = key == "arrowLeft" || key == "arrowRight";
    const QPoint stored = at - styleOffset();
    showInBox(horizontal ? kind_.box.left : kind_.box.top, horizontal ? stored.x() : stored.y());
}

void ovObject::nudgePanel(const QWidget* panel, int frameMargin, const std::string& key, const std::string& group)
{
    if (!mayMoveByKey(group))
        return;
    const auto step = editzones::arrowStep(key);
    if (!panel || !step)
        return;
    const QPoint at = panel->pos() + QPoint(step->first, step->second);
    // The position shown is the panel's, while placeControlsAt takes the frame's corner, which
    // lies frameMargin further out: a panel going to 51, 20 with margin 3 puts the frame at 48, 17
    // and shows 51.
    placeControlsAt(at.x() - frameMargin, at.y() - frameMargin);
    const bool horizontal = step->first != 0;
    showInBox(horizontal ? kind_.box.left : kind_.box.top, horizontal ? at.x() : at.y());
}

void ovObject::storeKeyboardMove(bool horizontal)
{
    if (!frame)
        return;
    const QPoint stored = editBox().topLeft() - styleOffset();
    const int value = horizontal ? stored.x() : stored.y();
    // Only the axis of the arrow key is written, to the step shown or to the home position.
    if (stepShown())
        storeInShownStep({{horizontal ? "aLeft" : "aTop", value}});
    else
        storePosition(horizontal, stored);
    redrawPath();
}
