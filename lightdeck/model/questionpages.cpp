// The page being edited: which it is, opening it and writing it back, and the changes its
// editors make.
#include "mainformmodel.h"

#include "ovfile.h"
#include "pagefilecheck.h"
#include "pagefilestate.h"
#include "pagescan.h"
#include "paths.h"
#include "questionpage.h"
#include "readonlyprobe.h"
#include "tagtext.h"
#include "testlistfile.h"

#include <algorithm>

namespace {

// The name of the text object that shows the page's file name; each save refreshes it.
constexpr std::string_view fileNameText = "OVFileNameDisplay";

// The page text with its text objects moved behind the rest in their order, however many there
// are (moving only some would turn their order round at every save), the one named
// "OVFileNameDisplay" showing name.
std::string withTextObjectsLast(std::string pageText, std::string_view name)
{
    std::string tail;
    std::string content;
    while (cutNextTag(pageText, "ovText", content)) {
        if (getTagView(content, "textName") == fileNameText)
            content = pagescan::withValues(content, {{"ovString", std::string(name)}});
        tail += "<ovText>" + content + "</ovText>";
    }
    return pageText + tail;
}

} // namespace

bool MainFormModel::isPageBeingEdited(int q) const
{
    // The same entry number in another set is another page, so the sets are compared too. The
    // first test keeps q = -1 from matching when no page is open.
    return currentQuestion >= 0 && q == currentQuestion && currentSet == pageSet;
}

int* MainFormModel::pageChanges()
{
    // Null stands for no page being edited; callers test for it before counting, changing or
    // saving.
    if (currentQuestion < 0 || currentQuestion >= pageLimit || pageSet < 0 || pageSet >= setLimit)
        return nullptr;
    return &pageModified[pageSet][currentQuestion];
}

void MainFormModel::countPageChange()
{
    if (int* changes = pageChanges())
        ++*changes;
}

void MainFormModel::endPage()
{
    currentQuestion = -1;
    pageSet = -1;
    pageText.clear();
    pageFile.clear();
}

MainFormModel::PageOpening MainFormModel::openPage(int q)
{
    currentQuestion = q;
    pageSet = currentSet;
    pageFile = testlistfile::resolveReference(pageRefs[currentSet][q], setPaths[currentSet]);
    PageOpening opening;
    // An unresolved reference leaves pageFile empty, so the path it names is reported instead,
    // giving a message something to show.
    opening.path = pageFile.empty() ? std::string(pagefilecheck::namedPath(pageRefs[currentSet][q])) : pageFile;
    questionpage::PageFileRead read = questionpage::readPageFile(pageFile);
    pageText = std::move(read.text);
    pageReadOnly = isFolderReadOnly(pageFile);
    using Outcome = PageOpening::Outcome;
    using State = questionpage::PageFileState;
    if (read.state == State::Missing)
        opening.outcome = Outcome::Missing;
    else if (read.state == State::Unreadable)
        opening.outcome = Outcome::Unreadable;
    else if (read.state == State::Damaged)
        opening.outcome = Outcome::Damaged;
    else if (read.state == State::NewerVersion)
        opening.outcome = Outcome::NewerVersion;
    else if (!isFreeOfEditor(pageFile))
        opening.outcome = Outcome::InEditor;
    if (opening.outcome != Outcome::Opened) {
        // The fields were set before the file was judged, so a refused page has to be cleared from
        // them again. opening.path is a copy and survives this.
        endPage();
        return opening;
    }
    // No password is tested here: the stored value goes to the caller, and the page is already the
    // one being edited.
    opening.password = getTag(pageText, "ovpsswrd");
    return opening;
}

bool MainFormModel::pagePasswordRemembered(std::string_view stored) const
{
    // Either source is enough: the passwords kept in pagePasswords or the remembered ones.
    return pagePasswords.opens(stored) || pagepasswords::typedPasswordOpens(stored, rememberedPasswords);
}

MainFormModel::PageSave MainFormModel::savePage()
{
    int* changes = pageChanges();
    // Nothing is written without a counted change, so opening and leaving a page does not touch
    // its file.
    if (!changes || *changes < 1 || pageReadOnly || pageFile.empty())
        return {};
    // An older page's plain password is kept as a digest from its first save here on.
    const std::string password = getTag(pageText, "ovpsswrd");
    // The plain password is remembered before the page text loses it, so the page still opens in
    // this run. A value already in digest form is left alone, which keeps later saves from
    // converting it twice.
    if (!password.empty() && !pagepasswords::isDigestForm(password)) {
        pagePasswords.remember(password);
        pageText = pagescan::withValues(pageText, {{"ovpsswrd", pagePasswords.pageValue(password)}});
    }
    // The page text itself is changed, not a copy, so it stays equal to what the file gets. The
    // name shown is the file's without its extension, so a renamed file shows its new name after
    // the next save.
    pageText = withTextObjectsLast(std::move(pageText), paths::changeExtension(paths::fileName(pageFile), ""));
    const filebytes::WriteResult written = envelope::saveFile("<ovQuestion>" + pageText + "</ovQuestion>", pageFile);
    // The change count is cleared only after a successful write; after a failure it stands, and
    // the next call tries again.
    if (!written.ok)
        return {PageSave::Outcome::Failed, written.error};
    *changes = 0;
    return {PageSave::Outcome::Saved, {}};
}

void MainFormModel::changePageObject(std::string_view kind, std::string_view id, const pagescan::TagValues& values)
{
    // The same values are given whatever the element holds. The lambda refers to the caller's
    // values, which is enough because it is used only during this call.
    changePageObject(kind, id, [&values](std::string_view) { return values; });
}

void MainFormModel::changePageObject(std::string_view kind, std::string_view id,
                                     const std::function<pagescan::TagValues(std::string_view content)>& values)
{
    if (!pageChanges())
        return;
    // The id must match exactly, and only the first such element of the kind is changed.
    pagescan::changeElement(
        pageText, kind, [id](std::string_view content) { return getTagView(content, "id") == id; }, values);
    countPageChange();
}
