#pragma once
// The page's feedback boxes as the editor works on them: a box chosen by its id, the inspector's
// list of boxes, and the box members (the pictures, shapes, texts and videos whose feedback tag
// holds the box's id), which are built, hidden, deleted and unselected with their box.

#include <string>
#include <utility>

class ObjectTables;
class PageEditorHost;
class QWidget;
class PageWindow;
class ovObject;

// Whether the object is shown on a feedback box (its feedback tag holds a box's id), which
// builds, selects and deletes it with the box.
bool shownOnFeedbackBox(const ovObject& object);

class FeedbackBoxes {
public:
    FeedbackBoxes(PageWindow& page, ObjectTables& tables, PageEditorHost& host) : page(page), tables(tables), host(host) {}

    // Selects the box of the id alone and makes it the current object, shown when show asks;
    // false when no existing box has the id.
    bool selectFeedbackById(const std::string& id, bool show);
    void deselectFeedbackById(const std::string& id);
    // The inspector's feedback list: a row per existing box in slot order, the selected box's row
    // selected (the fixed first row when none is).
    void fillFeedbackList();
    // The members' controls built on the box's panel, in the page's drawing order.
    void showFeedbackMembers(const std::string& boxId, QWidget* panel);
    void hideFeedbackMembers(const std::string& boxId);
    // The members deleted (kept in their slots for undo), then the Objects menu refilled.
    void deleteFeedbackMembers(const std::string& boxId);
    void deselectFeedbackMembers(const std::string& boxId);
    // Where a new object goes: the first selected, shown box's panel and id; none: null and "".
    std::pair<QWidget*, std::string> feedbackBoxForNewObject();

private:
    PageWindow& page;
    ObjectTables& tables;
    PageEditorHost& host;
};
