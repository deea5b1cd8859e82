// Lining up and spreading out the selected objects: each new edge goes to its object as an
// inspector edit, so the whole command is one step of the page's history.
#include "pageselection.h"

#include "alignment.h"
#include "objecttables.h"
#include "ovbutton.h"
#include "pagewindow.h"
#include "tagtext.h"

namespace {

// A button's shown size: that of its picture, or 30 x 20 without one.
QSize shownButtonSize(const ovButton& button)
{
    const QWidget* picture = button.images[0];
    return picture ? picture->size() : QSize(30, 20);
}

} // namespace

void PageSelection::alignObjects(int mode)
{
    std::vector<ovObject*> objects;
    std::vector<alignment::Box> boxes;
    for (KindIndex kind : alignmentOrder) {
        for (auto& object : tables[kind]) {
            if (!object || !object->history.exists || !object->selected || object->lockPosition != 0)
                continue;
            const BoxTags& tags = object->kind().box;
            alignment::Box box{getTagInt(object->props, tags.left, 0), getTagInt(object->props, tags.top, 0),
                               getTagInt(object->props, tags.width, 0), getTagInt(object->props, tags.height, 0)};
            if (const auto* button = dynamic_cast<const ovButton*>(object.get())) {
                const QSize shown = shownButtonSize(*button);
                box.width = shown.width();
                box.height = shown.height();
                box.centredWhenEmpty = true;
            }
            objects.push_back(object.get());
            boxes.push_back(box);
        }
    }
    if (objects.empty())
        return;
    page.broadcastHistoryNumber();
    const std::vector<std::optional<int>> placed = alignment::arrange(mode, boxes);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!placed[i])
            continue;
        const BoxTags& tags = objects[i]->kind().box;
        objects[i]->ApplyInspectorEdit(alignment::movesLeft(mode) ? tags.left : tags.top, std::to_string(*placed[i]));
    }
    page.broadcastHistoryNumber();
    page.refreshPageView();
}
