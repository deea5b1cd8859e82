#include "textlistentries.h"

#include "answerlistobject.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "ovtext.h"
#include "tagtext.h"
#include "textlistlayout.h"

#include <optional>

namespace {

std::optional<textlist::EntryKind> entryKindOf(ovObject& object)
{
    if (dynamic_cast<ovText*>(&object))
        return textlist::EntryKind::text;
    if (dynamic_cast<ovButton*>(&object))
        return textlist::EntryKind::button;
    if (dynamic_cast<ovMenu*>(&object))
        return textlist::EntryKind::menu;
    if (dynamic_cast<ovField*>(&object))
        return textlist::EntryKind::field;
    if (dynamic_cast<ovDrag*>(&object))
        return textlist::EntryKind::drag;
    return std::nullopt;
}

void placeEntry(ovObject& object, QWidget* panel, const textlist::Placement& at)
{
    if (auto* text = dynamic_cast<ovText*>(&object)) {
        int y = at.top;
        text->AddToTextList(panel, y, at.width, at.height);
    } else if (auto* button = dynamic_cast<ovButton*>(&object)) {
        button->AddToTextList(panel, at.top, at.left, at.width, at.height);
    } else if (auto* list = dynamic_cast<AnswerListObject*>(&object)) {
        list->AddToTextList(panel, at.top, at.left, at.width, at.height);
    } else if (auto* item = dynamic_cast<ovDrag*>(&object)) {
        item->AddToTextList(panel, at.top, at.left, at.width, at.height);
    }
}

} // namespace

int fillTextList(QWidget* panel, int panelWidth, const std::vector<ovObject*>& objects)
{
    std::vector<ovObject*> listed;
    std::vector<textlist::Candidate> candidates;
    for (ovObject* object : objects) {
        const std::optional<textlist::EntryKind> kind = entryKindOf(*object);
        if (!kind)
            continue;
        listed.push_back(object);
        const auto* text = dynamic_cast<const ovText*>(object);
        candidates.push_back({*kind, getTag(object->props, object->kind().nameTag), text && text->isNote()});
    }
    const textlist::Layout layout = textlist::layOut(candidates, panelWidth, [&listed](std::size_t i, int width) {
        return static_cast<ovText*>(listed[i])->listNameHeight(width);
    });
    for (const textlist::Placement& at : layout.placements)
        placeEntry(*listed[at.candidate], panel, at);
    return layout.bottom;
}
