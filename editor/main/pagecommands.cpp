// Commands of the main window on the open pages: save all, page passwords, the answer peek.
#include "tmainform.h"

#include "messageboxes.h"
#include "textoperations.h"
#include "tmdichild.h"

namespace {

std::vector<TMDIChild*> servedPages(const PageWindows& pages, bool allOpen)
{
    if (allOpen)
        return pages.windows();
    if (TMDIChild* page = pages.activePage())
        return {page};
    return {};
}

} // namespace

void TMainForm::saveAll()
{
    for (TMDIChild* page : openPageWindows())
        page->SaveQuestion();
    if (!testList)
        return;
    for (int slot = 0; slot < 100; ++slot)
        testList->WriteTestList(slot);
}

void TMainForm::protectPages(bool allOpen)
{
    const std::vector<TMDIChild*> served = servedPages(*pages, allOpen);
    if (served.empty())
        return;
    const std::optional<std::string> typed = messageBoxes().askPassword(messageText(497));
    if (!typed)
        return;
    const std::string password(trimText(*typed));
    for (TMDIChild* page : served)
        page->changeSetting("ovpsswrdadd", password, false);
}

void TMainForm::removePageProtection(bool allOpen)
{
    for (TMDIChild* page : servedPages(*pages, allOpen))
        page->changeSetting("ovpsswrdremove", "", false);
}

void TMainForm::CheatButtonMouseDown()
{
    if (TMDIChild* page = pages->activePage())
        page->ShowAnswers();
}

void TMainForm::CheatButtonMouseUp()
{
    if (TMDIChild* page = pages->activePage())
        page->RestoreUserAnswers();
}
