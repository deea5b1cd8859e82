/*
 * Picks the pages a find works on: extent 0 is the active page, 1 the tool pages, anything else
 * those on the test list. No value means the list was missing and a message was shown; an empty
 * vector means no page matched.
 */
#include "findrange.h"

#include "toolhost.h"
#include "toolpages.h"

#include <algorithm>

namespace {

// Language text asking for a test list, and the help page on making one.
constexpr int openListFirst = 427, makingATestList = 1;

} // namespace

std::optional<std::vector<ToolPage*>> pagesInRange(ToolHost& host, int extent)
{
    const PageWindows& pages = host.pageWindows();
    if (extent == 0) {
        ToolPage* active = activeToolPage(pages);
        return active ? std::vector<ToolPage*>{active} : std::vector<ToolPage*>{};
    }
    if (extent == 1)
        return toolPages(pages);
    const std::optional<std::vector<std::string>> listed = host.testListPages();
    if (!listed) {
        host.setMessageHelpTopic(makingATestList);
        host.showMessageBox(host.messageText(openListFirst), 0, 1);
        return std::nullopt;
    }
    std::vector<ToolPage*> onList;
    // Walking the pages, not the list, keeps page order and passes over listed files without a
    // page.
    for (ToolPage* page : toolPages(pages)) {
        const std::string& path = page->document().filePath;
        if (!path.empty() && std::find(listed->begin(), listed->end(), path) != listed->end())
            onList.push_back(page);
    }
    return onList;
}
