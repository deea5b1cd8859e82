#include "pageroundtrip.h"

#include "dialogcomponent.h"
#include "pagestate.h"
#include "questionpage.h"
#include "tmdichild.h"
#include "uniquename.h"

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

std::array<std::size_t, 10> objectCounts(std::string_view pageText)
{
    std::array<std::size_t, 10> counts{};
    const questionpage::PageElements read =
        questionpage::readElements(questionpage::readableText(pageText), uniqueName);
    counts[0] = read.background.empty() ? 0 : 1;
    for (const questionpage::ObjectElement& object : read.objects)
        for (std::size_t k = 0; k < questionpage::savedKinds.size(); ++k)
            if (questionpage::savedKinds[k] == object.kind)
                ++counts[k];
    return counts;
}
