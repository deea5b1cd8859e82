// Creating page objects: the creation commands (one undo step each) and the makers from stored
// property texts that loading and pasting use.
#include "tmdichild.h"

#include "editormainwindow.h"
#include "objecttexts.h"
#include "pagestate.h"
#include "tagtext.h"

#include <algorithm>

namespace {

// The document object that an object of kind in slot goes in front of, so that the document
// keeps the order in which the window's tables are saved: the next object of the tables in that
// order; null for none.
const DocumentObject* nextInSavedOrder(TMDIChild& page, KindIndex kind, std::size_t slot)
{
    for (auto each = std::ranges::find(savedOrder, kind); each != savedOrder.end(); ++each) {
        const TMDIChild::Table& cells = page.table(*each);
        for (std::size_t i = *each == kind ? slot + 1 : 0; i < cells.size(); ++i)
            if (cells[i])
                return &cells[i]->model;
    }
    return nullptr;
}

} // namespace

DocumentObject& TMDIChild::addDocumentObject(KindIndex kind, std::size_t slot)
{
    return document_.addInStep(pageKind(kind).element, {}, nextInSavedOrder(*this, kind, slot));
}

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
    page().openStepFor({}, languageText(info.newCaption));

    QWidget* parent = pageCanvas;
    std::string feedbackId = kind == KindIndex::text || kind == KindIndex::picture ? "0" : "";
    if (info.goesInFeedbackBox) {
        if (const auto [panel, boxId] = feedbackBoxes_.feedbackBoxForNewObject(); panel) {
            parent = panel;
            feedbackId = boxId;
        }
    }
    const auto slot = static_cast<std::size_t>(free - cells.begin());
    const QObjectList before = pageCanvas->children();
    *free = info.makeNew({addDocumentObject(kind, slot), parent, state, document_.numbers.current(),
                          static_cast<int>(slot), feedbackId});
    ovObject* made = free->get();
    if (made) {
        if (parent != pageCanvas)
            made->props = setTag(made->props, "feedback", feedbackId);
        pageSelection.deselectAll();
        // The new object is built on top of the page; one of a kind with layers goes to its
        // place in the drawing order, the other objects keeping their controls.
        if (info.stackedByLayer && (parent != pageCanvas || !stackInDrawingOrder(*made, before)))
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
            cells[slot] = info.makeStored({addDocumentObject(kind, slot), pageCanvas, state,
                                           document_.numbers.current(), text, selectNew, static_cast<int>(slot),
                                           feedbackId});
            return cells[slot].get();
        }
    }
    return nullptr;
}
