#include "pageroundtrip.h"

#include "dialogcomponent.h"
#include "pagestate.h"
#include "tmdichild.h"

#include <memory>

PageRoundTrip::PageRoundTrip()
{
    installMainWindow(&mainWindow);
    installInspector(&inspector);
    // A page whose file had damaged parts asks for a name to save under: the author chooses the
    // page's own file.
    DialogComponent::setExecuteHook([this](DialogComponent& dialog) {
        dialog.fileName = QString::fromStdString(openPath);
        return true;
    });
}

PageRoundTrip::~PageRoundTrip()
{
    DialogComponent::setExecuteHook({});
    installInspector(nullptr);
    installMainWindow(nullptr);
}

std::optional<std::string> PageRoundTrip::openAndSave(const std::string& path)
{
    openPath = path;
    auto page = std::make_unique<TMDIChild>(host);
    mainWindow.activePage = &page->page();
    std::optional<std::string> saved;
    if (page->pageFile().loadPage(path, false) && page->document().filePath == path) {
        page->show();
        for (int state : {pagestate::textList, pagestate::feedback, pagestate::preview, pagestate::editing})
            page->switchToState(state);
        if (page->pageFile().SaveQuestion())
            saved = page->pageFile().pageText();
    }
    page.reset();
    mainWindow.activePage = nullptr;
    inspector.calls.clear();
    return saved;
}
