#include "objectdrag.h"

#include "ovobject.h"
#include "tagtext.h"
#include "uniquename.h"

namespace {

// A drag begins only 5 pixels or more from the press, horizontally or vertically.
bool outsideDeadZone(int from, int to)
{
    return (from - to) * (from - to) > 24;
}

} // namespace

void ObjectDrag::prepare(int x, int y)
{
    dragStartX = x;
    dragStartY = y;
    dragMovedX = false;
    dragMovedY = false;
    dragPending = true;
}

std::optional<ObjectDrag::Step> ObjectDrag::follow(int x, int y, bool shift)
{
    bool begins = false;
    if (dragPending) {
        dragMovedX = outsideDeadZone(dragStartX, x);
        dragMovedY = outsideDeadZone(dragStartY, y);
        if (!dragMovedX && !dragMovedY)
            return std::nullopt;
        dragPending = false;
        begins = true;
    }
    // The axis is chosen once, when the drag begins; a start out of the zone both ways keeps horizontal.
    if (shift) {
        if (dragMovedX)
            y = dragStartY;
        else
            x = dragStartX;
    }
    return Step{{x, y}, begins};
}

std::string copiesOfSelection(const PageObjects& objects)
{
    std::string copies;
    objects([&copies](ovObject& object) {
        if (!object.selected)
            return;
        const std::string element = object.kind().element;
        std::string inner = getTag(object.SaveToText(), element);
        if (inner.empty())
            return;
        inner = setTag(inner, "id", uniqueName(object.kind().idPrefix));
        inner = setTag(inner, "groupID", "");
        copies += "<" + element + ">" + inner + "</" + element + ">\r\n";
    });
    return copies;
}
