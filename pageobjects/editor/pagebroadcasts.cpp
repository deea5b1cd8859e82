/*
 * Passes one action of the page window on to its objects through the visitor the caller supplies,
 * and keeps nothing between calls. The objects decide by their own selection, group and lock
 * whether to act. A mouse drag runs through pressObjectsAt, dragObjectsBy and storeObjectGeometry
 * in that order, with the same group each time. An arrow key only moves the controls in
 * nudgeSelection; the result is stored when the arrow word arrives as a tag in applyEditToObjects.
 */
#include "pagebroadcasts.h"

#include "ovobject.h"
#include "settingdispatch.h"

namespace {

// The group that moves: "x" stands for the objects selected without a group.
std::string movedGroup(const std::string& group)
{
    return group.empty() ? "x" : group;
}

} // namespace

void applyEditToObjects(const std::string& tag, const std::string& value, bool all, ovObject* current,
                        ovObject* background, const PageObjects& objects)
{
    if (background)
        background->ApplyInspectorEdit(tag, value);
    if (namesOneObject(tag) && !all) {
        if (current)
            current->ApplyInspectorEdit(tag, value);
        return;
    }
    objects([&](ovObject& object) { object.ApplyInspectorEdit(tag, value); });
}

bool rebuildsPageView(const std::string& tag)
{
    return tag == "TextLayer" || tag == "ShapeLayer" || tag == "PictureLayer" || tag == "ButtonLayer" ||
           tag == "QuestionStyle";
}

void deselectObjects(const PageObjects& objects)
{
    objects([](ovObject& object) {
        object.SetSelected(false);
        object.hideGroupFrame();
    });
}

bool anySelected(const PageObjects& objects)
{
    bool found = false;
    // A visit cannot be broken off, so the result is gathered over all objects.
    objects([&found](ovObject& object) { found = found || object.selected; });
    return found;
}

void setGroupOfSelection(const PageObjects& objects, const std::string& id)
{
    objects([&id](ovObject& object) { object.setGroupID(id); });
}

void pressObjectsAt(const PageObjects& objects, int x, int y, const std::string& group)
{
    objects([&](ovObject& object) { object.MouseDownAt(x, y, movedGroup(group)); });
}

void dragObjectsBy(const PageObjects& objects, int x, int y, int xSnap, int ySnap, const std::string& group)
{
    objects([&](ovObject& object) { object.DragMoveBy(x, y, xSnap, ySnap, movedGroup(group)); });
}

void storeObjectGeometry(const PageObjects& objects, const std::string& group)
{
    objects([&](ovObject& object) { object.StoreGeometry(movedGroup(group)); });
}

void nudgeSelection(const PageObjects& objects, const std::string& key)
{
    // One group follows: that of the first selected object that has one, even when an ungrouped
    // object comes before it.
    std::string group;
    // A pass of its own, because the group must be known before the first object moves. With an
    // ungrouped object, one of "g1" and one of "g2" selected in that order, all of g1 follows, but
    // of g2 only the selected members.
    objects([&group](ovObject& object) {
        if (object.selected && group.empty())
            group = object.groupID;
    });
    group = movedGroup(group);
    objects([&](ovObject& object) { object.NudgeWithArrows(key, group); });
}
