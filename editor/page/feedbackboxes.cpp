/*
 * Finds feedback boxes by their id tag and carries out on their members what is asked for a box.
 * Membership is kept in no list: each call searches the picture, shape, text and video tables for
 * objects whose feedback tag equals the id, so a changed tag counts from the next call on. Table
 * slots can be null, and entries whose history.exists is false are passed over when a box is
 * chosen or listed and when members are deleted.
 */
#include "feedbackboxes.h"

#include "editormainwindow.h"
#include "inspector.h"
#include "objecttables.h"
#include "ovobject.h"
#include "pageeditorhost.h"
#include "pagekinds.h"
#include "pagewindow.h"
#include "tagtext.h"

#include <functional>
#include <vector>

namespace {

// An empty id or "0" matches nothing; otherwise the objects that belong to no box, which carry
// just these values, would all count as members.
bool memberOf(const ovObject& object, const std::string& boxId)
{
    return !boxId.empty() && boxId != "0" && getTagView(object.props, "feedback") == boxId;
}

// Pictures, shapes, texts and videos belong to boxes; the other kinds never do.
void forEachMember(ObjectTables& tables, const std::string& boxId, const std::function<void(ovObject&)>& visit)
{
    for (KindIndex kind : {KindIndex::picture, KindIndex::shape, KindIndex::text, KindIndex::video})
        for (auto& object : tables[kind])
            if (object && memberOf(*object, boxId))
                visit(*object);
}

} // namespace

bool shownOnFeedbackBox(const ovObject& object)
{
    const std::string_view box = getTagView(object.props, "feedback");
    return !(box.empty() || box == "0");
}

bool FeedbackBoxes::selectById(const std::string& id, bool show)
{
    for (auto& box : tables[KindIndex::feedback]) {
        if (box && box->history.exists && getTag(box->props, "id") == id) {
            // The old selection is cleared before the box is selected, so that the box is not
            // unselected again with the rest.
            page.selection().deselectAll();
            box->SetSelected(true);
            if (show)
                box->ApplyInspectorEdit("FeedbackShow", "1");
            page.selection().setCurrentObject(box.get());
            return true;
        }
    }
    return false;
}

void FeedbackBoxes::deselectById(const std::string& id)
{
    for (auto& box : tables[KindIndex::feedback])
        if (box && getTag(box->props, "id") == id)
            box->SetSelected(false);
}

void FeedbackBoxes::fillFeedbackList()
{
    constexpr int shownMark = 29;
    constexpr int hiddenMark = 30;
    constexpr int listRows = 20;
    int row = 0;
    int selected = -1;
    for (auto& box : tables[KindIndex::feedback]) {
        if (!box || !box->history.exists)
            continue;
        if (box->selected)
            selected = row;
        // Raised before the row is written, so the list counts from 1 while selected counts from
        // 0: the third existing box fills row 3 and is reported as 2. With several boxes selected
        // the last one is reported, with none -1.
        ++row;
        host.setFeedbackListRow(row, getTag(box->props, "id"), getTag(box->props, "FeedbackName"),
                                languageText(getTag(box->props, "FeedbackShow") == "1" ? shownMark : hiddenMark));
    }
    // Blanks the rest of the 20 rows, so that boxes listed earlier do not linger when the list
    // gets shorter.
    while (row < listRows)
        host.setFeedbackListRow(++row, "", "", "");
    if (inspectorInstalled())
        inspector().showTargetRow("e", selected);
}

void FeedbackBoxes::showMembers(const std::string& boxId, QWidget* panel)
{
    // The page's own drawing order: layer by layer pictures, shapes and texts, then the videos.
    // The members are found once, not once a layer: a page of many objects and boxes read every
    // object's properties ten times for each box.
    std::vector<ovObject*> members;
    for (KindIndex kind : {KindIndex::picture, KindIndex::shape, KindIndex::text})
        for (auto& object : tables[kind])
            if (object && memberOf(*object, boxId))
                members.push_back(object.get());
    const int state = page.pageState();
    // Each member is offered all ten layers, 9 first, and is told which one is being built; the
    // videos follow with a single call each and -1 for the layer.
    for (int layer = 9; layer >= 0; --layer)
        for (ovObject* member : members)
            member->BuildControls(state, layer, panel, boxId);
    for (auto& video : tables[KindIndex::video])
        if (video && memberOf(*video, boxId))
            video->BuildControls(state, -1, panel, boxId);
}

void FeedbackBoxes::hideMembers(const std::string& boxId)
{
    forEachMember(tables, boxId, [](ovObject& object) { object.DestroyControls(); });
}

void FeedbackBoxes::deleteMembers(const std::string& boxId)
{
    forEachMember(tables, boxId, [](ovObject& object) {
        if (object.history.exists)
            object.Delete();
    });
    // Once after all members, not once for each deletion.
    page.buildObjectsMenu();
}

void FeedbackBoxes::deselectMembers(const std::string& boxId)
{
    forEachMember(tables, boxId, [](ovObject& object) { object.SetSelected(false); });
}

std::pair<QWidget*, std::string> FeedbackBoxes::feedbackBoxForNewObject()
{
    const PageKind& boxes = pageKind(KindIndex::feedback);
    if (!boxes.panelOf)
        return {nullptr, ""};
    // A box that has no panel at the moment is passed over and the search goes on to the next one.
    for (auto& box : tables[KindIndex::feedback])
        if (box && box->history.exists && box->selected && getTag(box->props, "FeedbackShow") != "0")
            if (QWidget* panel = boxes.panelOf(*box))
                return {panel, getTag(box->props, "id")};
    return {nullptr, ""};
}
