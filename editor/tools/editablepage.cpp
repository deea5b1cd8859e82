#include "editablepage.h"

#include "pagestate.h"
#include "pagewindows.h"
#include "tmdichild.h"

#include <algorithm>

bool editablePage(const PageWindows& pages, TMDIChild* page)
{
    const std::vector<TMDIChild*> open = pages.windows();
    if (!page || std::find(open.begin(), open.end(), page) == open.end())
        return false;
    if (page->pageState() == pagestate::preview)
        return false;
    if (page->pageState() != pagestate::editing)
        page->StateChange(page->Pause1);
    return page->pageState() == pagestate::editing;
}

void deselectPage(const PageWindows& pages, TMDIChild* page)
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
        for (const auto& object : page->table(kind))
            if (object && object->selected)
                object->SetSelected(false);
}
