#include "toolpages.h"

#include "pagewindows.h"
#include "tmdichild.h"

#include <algorithm>

std::vector<ToolPage*> toolPages(const PageWindows& pages)
{
    const std::vector<TMDIChild*> windows = pages.windows();
    return {windows.begin(), windows.end()};
}

ToolPage* activeToolPage(const PageWindows& pages)
{
    return pages.activePage();
}

bool isOpenPage(const PageWindows& pages, const ToolPage* page)
{
    const std::vector<TMDIChild*> windows = pages.windows();
    return page && std::find(windows.begin(), windows.end(), page) != windows.end();
}
