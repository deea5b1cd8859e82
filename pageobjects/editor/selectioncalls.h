#pragma once
// What objects, the inspector and the tools ask of a page's selection (PageWindow::selection): the
// current object, everything unselected, the commands that need a selection, a group's frames, and
// the drag by which a pressed object moves the selection with it.

#include <Qt>

#include <string>

class ovObject;

class SelectionCalls {
public:
    virtual ~SelectionCalls() = default;

    // Every object unselected, no current object, the inspector's feedback list shown again.
    virtual void deselectAll() = 0;
    // The window's commands that need a selection (Cut, Copy, Duplicate, Group, Ungroup, and their
    // entries in the page's pop-up menu).
    virtual void enableSelectionCommands(bool enabled) = 0;
    virtual void showGroupFrames(const std::string& group) = 0;
    // The object last selected with the mouse; nullptr when none.
    virtual ovObject* currentObject() const = 0;
    virtual void setCurrentObject(ovObject* object) = 0;

    // The drag of the selection by a pressed object whose group is group (dead zone, Alt leaves
    // copies behind, Shift fixes the axis, snap), stored as one step when the mouse is released.
    virtual void setXYoffsetPriorToDrag(int x, int y, const std::string& group) = 0;
    virtual void mouseDrag(int x, int y, const std::string& group, Qt::KeyboardModifiers keys) = 0;
    virtual void storeMovedObjects(const std::string& group) = 0;
};
