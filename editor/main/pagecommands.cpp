// Commands of the main window on the open pages: save all, page passwords, the answer peek; and
// what the page windows' own commands ask of the main window (a new test list, the web preview,
// the thumbnails of printing).
#include "tmainform.h"

#include "codepage.h"
#include "modaldialogs.h"
#include "tmdichild.h"
#include "tovpword.h"

#include <QDialog>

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
    // What did not change is not written again: its file and its date stay as they are.
    for (TMDIChild* page : openPageWindows())
        if (page->hasChangesToSave())
            page->pageFile().SaveQuestion();
    if (testList)
        testList->saveChangedLists();
}

void TMainForm::protectPages(bool allOpen)
{
    const std::vector<TMDIChild*> served = servedPages(*pages, allOpen);
    if (served.empty())
        return;
    // The window names the page it protects, or says that it protects every open page.
    const std::string pageName = allOpen ? std::string() : codepage::fromQString(served.front()->windowTitle());
    if (passwordWindow->setPagePassword(pageName) == TovPWord::mrCancel)
        return;
    const std::string password = passwordWindow->enteredPassword();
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
        page->preview().ShowAnswers();
}

void TMainForm::CheatButtonMouseUp()
{
    if (TMDIChild* page = pages->activePage())
        page->preview().RestoreUserAnswers();
}

void TMainForm::newTestList()
{
    if (testList)
        testList->NewFile();
}

void TMainForm::previewPageFile(const std::string& path)
{
    if (testList)
        testList->PreviewFile(path);
}

std::optional<int> TMainForm::thumbnailsPerPage()
{
    // The window stores each choice in thumbNailsPerPage at once; Cancel closes it with 2.
    constexpr int cancelled = 2;
    if (auto* options = qobject_cast<QDialog*>(forms.ovPageOptions))
        if (modalDialogs().showModal(*options) == cancelled)
            return std::nullopt;
    return std::max(1, thumbNailsPerPage);
}
