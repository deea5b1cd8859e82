#include "pageroundtrip.h"

#include "pagestate.h"
#include "tmdichild.h"

#include <memory>

PageRoundTrip::PageRoundTrip()
{
    installMainWindow(&mainWindow);
    installInspector(&inspector);
}

PageRoundTrip::~PageRoundTrip()
{
    installInspector(nullptr);
    installMainWindow(nullptr);
}

std::optional<std::string> PageRoundTrip::openAndSave(const std::string& path)
{
    auto page = std::make_unique<TMDIChild>(host);
    mainWindow.activePage = page.get();
    std::optional<std::string> saved;
    if (page->loadPage(path, false) && page->filePath == path) {
        page->show();
        for (int state : {pagestate::textList, pagestate::feedback, pagestate::preview, pagestate::editing})
            page->switchToState(state);
        if (page->SaveQuestion())
            saved = page->pageText;
    }
    page.reset();
    mainWindow.activePage = nullptr;
    inspector.calls.clear();
    return saved;
}
