#pragma once
// The page's feedback boxes as the editor works on them: a box chosen by its id, the inspector's
// list of boxes, and the box members (the pictures, shapes, texts and videos whose feedback tag
// holds the box's id), which are built, hidden, deleted and unselected with their box.

#include "feedbackboxcalls.h"

#include <string>
#include <utility>

class ObjectTables;
class PageEditorHost;
class PageWindow;
class ovObject;

// Whether the object is shown on a feedback box (its feedback tag holds a box's id), which
// builds, selects and deletes it with the box.
bool shownOnFeedbackBox(const ovObject& object);

class FeedbackBoxes final : public FeedbackBoxCalls {
public:
    FeedbackBoxes(PageWindow& page, ObjectTables& tables, PageEditorHost& host) : page(page), tables(tables), host(host) {}

    bool selectById(const std::string& id, bool show) override;
    void deselectById(const std::string& id) override;
    void fillFeedbackList() override;
    void showMembers(const std::string& boxId, QWidget* panel) override;
    void hideMembers(const std::string& boxId) override;
    void deleteMembers(const std::string& boxId) override;
    void deselectMembers(const std::string& boxId) override;
    // Where a new object goes: the first selected, shown box's panel and id; none: null and "".
    std::pair<QWidget*, std::string> feedbackBoxForNewObject();

private:
    PageWindow& page;
    ObjectTables& tables;
    PageEditorHost& host;
};
