#pragma once
// What objects, the inspector and the tools ask of a page's feedback boxes (PageWindow::feedbackBoxes):
// a box chosen by its id, the inspector's list of boxes, and the members a box shows (the objects
// whose feedback tag holds its id), which go with it.

#include <string>

class QWidget;

class FeedbackBoxCalls {
public:
    virtual ~FeedbackBoxCalls() = default;

    // Selects the box of the id alone and makes it the current object, shown when show asks;
    // false when no existing box has the id.
    virtual bool selectById(const std::string& id, bool show) = 0;
    virtual void deselectById(const std::string& id) = 0;
    // The inspector's feedback list: a row per existing box in slot order, the selected box's row
    // selected (the fixed first row when none is).
    virtual void fillFeedbackList() = 0;
    // The members' controls built on the box's panel, in the page's drawing order.
    virtual void showMembers(const std::string& boxId, QWidget* panel) = 0;
    virtual void hideMembers(const std::string& boxId) = 0;
    // The members deleted (kept in their slots for undo), then the Objects menu refilled.
    virtual void deleteMembers(const std::string& boxId) = 0;
    virtual void deselectMembers(const std::string& boxId) = 0;
};
