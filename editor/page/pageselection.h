#pragma once
// The selection of a page's objects in the editing state and what works on it: the current
// object, the band drawn on the bare page, dragging with the mouse, grouping, deleting and
// alignment. Whether an object is selected lives in the object itself; this part keeps what the
// page adds to that; it reaches the page as the objects do (PageWindow) and the objects through
// the window's tables.

#include "objectdrag.h"
#include "pagekinds.h"
#include "selectionband.h"
#include "selectioncalls.h"

#include <Qt>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMouseEvent;
class QObject;
class ObjectTables;
class PageWindow;
class ovObject;

class PageSelection final : public SelectionCalls {
public:
    // What the page window does for the selection.
    struct WindowCalls {
        // The window's commands that need a selection (Cut, Copy, Duplicate, Group, Ungroup).
        std::function<std::vector<QAction*>()> selectionCommands;
        // The page's pop-up menu: an item of its own whose handler needs a selection carries the
        // handler's name ("CutClick", "CopyClick", "DuplicateClick") in PagePopUps::handlerProperty.
        std::function<QMenu*()> popUpMenu;
        // Objects made unselected from stored blocks at the current step.
        std::function<void(const std::string& blocks)> createObjects;
    };

    PageSelection(PageWindow& page, ObjectTables& tables, WindowCalls calls);

    void deselectAll() override;
    void enableSelectionCommands(bool enabled) override;
    // Selects the object and makes it the current one.
    void selectObject(ovObject& object);
    void showGroupFrames(const std::string& group) override;
    ovObject* currentObject() const override { return current; }
    void setCurrentObject(ovObject* object) override { current = object; }

    // GroupMC joins the selection into a new group; UngroupMC breaks up every group with a
    // selected member and clears the selection. Any other sender does nothing.
    void GroupUngroup(QObject* sender);
    // Deletes the selected objects as one undo step (nothing when none is selected).
    void DeleteObjects();
    // The deletion itself, as one step under caption: the selection commands off, the selected
    // objects deleted (kept in their slots for undo) or their part taken (deletesOnlyAPart), the
    // feedback list rebuilt and the step shown.
    void deleteSelectedObjects(const std::string& caption);
    // Lines up (modes 1-6) or spreads out (7-10) the selected unlocked objects, as one undo step.
    void alignObjects(int mode);

    // The mouse on the bare page: a left press in the editing state starts the selection band
    // (Shift keeps the selection); moves stretch it, the release selects what it touches.
    void pressPage(const QMouseEvent& event);
    void moveOverPage(const QMouseEvent& event);
    void releasePage(const QMouseEvent& event);
    const SelectionBand& selectionBand() const { return band; }

    void setXYoffsetPriorToDrag(int x, int y, const std::string& group) override;
    void mouseDrag(int x, int y, const std::string& group, Qt::KeyboardModifiers keys) override;
    void storeMovedObjects(const std::string& group) override;
    // Moves the selection by the arrow key word ("arrowLeft", ...).
    void nudge(const std::string& key);

private:
    PageWindow& page;
    ObjectTables& tables;
    WindowCalls calls;
    ovObject* current = nullptr;
    SelectionBand band;
    ObjectDrag drag;
};
