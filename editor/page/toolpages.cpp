#include "toolpages.h"

#include "pagewindows.h"
#include "tmdichild.h"

#include <algorithm>

std::vector<ToolPage*> toolPages(const PageWindows& pages)
{
    std::vector<ToolPage*> toolPages;
    for (TMDIChild* window : pages.windows())
        toolPages.push_back(&window->page());
    return toolPages;
}

ToolPage* activeToolPage(const PageWindows& pages)
{
    TMDIChild* window = pages.activePage();
    return window ? &window->page() : nullptr;
}

bool isOpenPage(const PageWindows& pages, const ToolPage* page)
{
    const std::vector<ToolPage*> pagesOpen = toolPages(pages);
    return page && std::find(pagesOpen.begin(), pagesOpen.end(), page) != pagesOpen.end();
}
