// Creating page objects: the creation commands (one undo step each) and the makers from stored
// property texts that loading and pasting use.
#include "tmdichild.h"

#include "editormainwindow.h"
#include "objecttexts.h"
#include "pagestate.h"
#include "tagtext.h"

#include <algorithm>

ovObject* TMDIChild::createNewObject(KindIndex kind)
{
    const PageKind& info = pageKind(kind);
    if (state != pagestate::editing)
        switchToState(pagestate::editing);
    Table& cells = table(kind);
    const auto free = std::find(cells.begin(), cells.end(), nullptr);
    // A full table makes nothing, and no undo step for nothing.
    if (free == cells.end()) {
        if (info.afterCreation)
            info.afterCreation(page(), nullptr);
        return nullptr;
    }
    page().addUndoStep(undoHistory->numbers().current() + 1, languageText(info.newCaption));
    page().broadcastHistoryNumber();

    QWidget* parent = pageCanvas;
    std::string feedbackId = kind == KindIndex::text || kind == KindIndex::picture ? "0" : "";
    if (info.goesInFeedbackBox) {
        if (const auto [panel, boxId] = feedbackBoxes_.feedbackBoxForNewObject(); panel) {
            parent = panel;
            feedbackId = boxId;
        }
    }
    *free = info.makeNew(
        {parent, state, undoHistory->numbers().current(), static_cast<int>(free - cells.begin()), feedbackId});
    ovObject* made = free->get();
    if (made) {
        if (parent != pageCanvas)
            made->props = setTag(made->props, "feedback", feedbackId);
        pageSelection.deselectAll();
        if (info.refreshesViewWhenMade)
            page().refreshPageView();
        buildObjectsMenu();
        pageSelection.selectObject(*made);
    }
    if (info.afterCreation)
        info.afterCreation(page(), made);
    return made;
}

ovObject* TMDIChild::createStoredObject(KindIndex kind, const std::string& text, bool selectNew,
                                        const std::string& feedbackId)
{
    const PageKind& info = pageKind(kind);
    if (!objecttexts::makesObject(info.element, text))
        return nullptr;
    Table& cells = table(kind);
    for (std::size_t slot = 0; slot < cells.size(); ++slot) {
        if (!cells[slot]) {
            cells[slot] = info.makeStored({pageCanvas, state, undoHistory->numbers().current(), text, selectNew,
                                           static_cast<int>(slot), feedbackId});
            return cells[slot].get();
        }
    }
    return nullptr;
}
