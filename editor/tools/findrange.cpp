#include "findrange.h"

#include "tmainform.h"
#include "tmdichild.h"

#include <algorithm>

namespace {

// Language text asking for a test list, and the help page on making one.
constexpr int openListFirst = 427, makingATestList = 1;

} // namespace

std::optional<std::vector<TMDIChild*>> pagesInRange(TMainForm& mainForm, int extent)
{
    const PageWindows& pages = mainForm.pageWindows();
    if (extent == 0) {
        TMDIChild* active = pages.activePage();
        return active ? std::vector<TMDIChild*>{active} : std::vector<TMDIChild*>{};
    }
    if (extent == 1)
        return pages.windows();
    const TestListCalls* lists = mainForm.testListCalls();
    const std::optional<std::vector<std::string>> listed = lists ? lists->currentListPages() : std::nullopt;
    if (!listed) {
        mainForm.setMessageHelpTopic(makingATestList);
        mainForm.showMessageBox(mainForm.messageText(openListFirst), 0, 1);
        return std::nullopt;
    }
    std::vector<TMDIChild*> onList;
    for (TMDIChild* page : pages.windows())
        if (!page->filePath.empty() && std::find(listed->begin(), listed->end(), page->filePath) != listed->end())
            onList.push_back(page);
    return onList;
}
