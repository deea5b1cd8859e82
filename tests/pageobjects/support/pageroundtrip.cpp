#include "pageroundtrip.h"

#include "dialogcomponent.h"
#include "pagestate.h"
#include "paths.h"
#include "tmdichild.h"

#include <memory>

PageRoundTrip::PageRoundTrip()
{
    installMainWindow(&mainWindow);
    installInspector(&inspector);
    // A page whose file had damaged parts asks for a name to save under (its own file is
    // refused): the author chooses a new file beside it.
    DialogComponent::setExecuteHook([this](DialogComponent& dialog) {
        dialog.fileName = QString::fromStdString(paths::changeExtension(openPath, "") + " saved.ovq");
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
        if (page->pageFile().SaveQuestion()) {
            saved = page->pageFile().pageText();
            savedAt = page->document().filePath;
        }
    }
    page.reset();
    mainWindow.activePage = nullptr;
    inspector.calls.clear();
    return saved;
}
