/*
 * Gives the tool windows the open pages as ToolPage pointers, and finds the page objects that
 * stand for document objects, leaving out those that do not exist at the page's current step.
 */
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

ovObject* existingObjectShowing(ToolPage& page, const DocumentObject* model)
{
    ovObject* object = page.objectShowing(model);
    // A deleted object can still be found by its model, so its history decides whether it counts.
    return object && object->history.exists ? object : nullptr;
}

std::vector<ovObject*> existingObjectsOf(ToolPage& page, KindIndex kind,
                                         const std::function<bool(const std::string& props)>& passes)
{
    std::vector<ovObject*> objects;
    // An empty passes is tested before the call, since calling an empty std::function throws.
    for (const DocumentObject& model : page.document().objects)
        if (isOfKind(model, kind) && (!passes || passes(model.props)))
            if (ovObject* object = existingObjectShowing(page, &model))
                objects.push_back(object);
    return objects;
}

bool isOpenPage(const PageWindows& pages, const ToolPage* page)
{
    const std::vector<ToolPage*> pagesOpen = toolPages(pages);
    // Only addresses are compared, so page may point to a window already gone; null gives false.
    return page && std::find(pagesOpen.begin(), pagesOpen.end(), page) != pagesOpen.end();
}
