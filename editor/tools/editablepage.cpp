#include "editablepage.h"

#include "ovobject.h"
#include "pagestate.h"
#include "toolpages.h"

bool editablePage(const PageWindows& pages, ToolPage* page)
{
    if (!isOpenPage(pages, page))
        return false;
    if (page->pageState() == pagestate::preview)
        return false;
    if (page->pageState() != pagestate::editing)
        page->switchToState(pagestate::editing);
    return page->pageState() == pagestate::editing;
}

void deselectPage(const PageWindows& pages, ToolPage* page)
{
    if (!editablePage(pages, page))
        return;
    static constexpr KindIndex order[] = {KindIndex::picture, KindIndex::shape, KindIndex::video,
                                          KindIndex::button,  KindIndex::text,  KindIndex::field,
                                          KindIndex::drag,    KindIndex::menu,  KindIndex::feedback};
    // Leaving an object stores what was edited in it (a text edited in place, changed entries)
    // as a step of its own after the page's last.
    page->broadcastHistoryNumber();
    for (KindIndex kind : order)
        for (ovObject* object : existingObjectsOf(*page, kind))
            if (object->selected)
                object->SetSelected(false);
}
