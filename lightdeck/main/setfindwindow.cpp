/*
 * Runs the find window's search as a position that moves forward through slot, page, panel control
 * and character. FindCall sets the position for a new search and then hands over to
 * findNextInSets, which walks the sets; below it, searchSetPages walks the pages,
 * searchQuestionText the memos of one page and searchFoundMemo the text of one memo. Each level
 * leaves the position where it stopped, so the next call resumes there. ReplaceCall works on the
 * occurrence last selected and then searches on. ReplaceAllBClick bypasses the position and hands
 * the whole job to pagereplace.
 */
#include "setfindwindow.h"

#include "codepage.h"
#include "findhistory.h"
#include "ovfile.h"
#include "pageeditors.h"
#include "pagememo.h"
#include "pagereplace.h"
#include "pagetexts.h"
#include "radiogroup.h"
#include "tagescape.h"
#include "tagtext.h"
#include "testlistfile.h"
#include "textsearch.h"
#include "tmainform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QTextCursor>
#include <QTreeWidgetItem>

namespace lightdeck {

namespace {

// Language texts of the window.
constexpr int findOnlyCaption = 115, findNextCaption = 116, endOfSearchBefore = 117, endOfSearchAfter = 118,
              replaceAllQuestion = 119, replacementsMade = 120, replaceCaption = 121, noPageToSearch = 123,
              pagesSkipped = 169;

// The caption of a new search is the find-only text; FindCall puts findNextCaption in its place
// once a search is under way.
const FindForm::Design setDesign{
    .client = {319, 208},
    .findLabel = {8, 12, 80, 13},
    .findString = {90, 8, 225, 21},
    .replaceLabel = {8, 36, 80, 13},
    .replaceText = {90, 32, 225, 21},
    .copyEdit = {90, 32, 121, 21},
    .matchCase = {90, 63, 105, 17},
    .wholeWords = {198, 63, 110, 17},
    .searchExtent = {5, 85, 310, 84},
    .replaceAll = {5, 178, 113, 25},
    .replace = {126, 178, 90, 25},
    .find = {224, 178, 90, 25},
    .belowReplaceRow = {"MatchCase", "SearchExtent", "FindButton", "WholeWords"},
    .findOnlyCaption = findOnlyCaption,
    .replaceCaption = replaceCaption,
    .newSearchCaption = findOnlyCaption,
};

// Item indexes of SearchExtent. A higher index stands for no single set: the search then starts at
// slot 0 and runs on from set to set.
enum FindRange { pageBeingEdited = 0, currentSet = 1 };

// The memo's position of a place in its stored text, whose line ends are CR LF.
int memoPosition(std::string_view stored, std::size_t place)
{
    // Each CR LF lying wholly before the place counts as one position in the memo. In "a\r\nb" the
    // b is at place 3 of the stored text and at position 2 of the memo.
    int position = static_cast<int>(place);
    for (std::size_t i = 0; i + 1 < place; ++i)
        if (stored[i] == '\r' && stored[i + 1] == '\n')
            --position;
    return position;
}

} // namespace

TovFind::TovFind(TMainForm& mainForm) : FindForm(&mainForm, setDesign), form(mainForm)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    finishForm({"SearchExtent", "FindString", "ReplaceTextCB", "FindButton", "ReplaceAllB", "ReplaceButton"});
}

void TovFind::showEvent(QShowEvent* event)
{
    FindForm::showEvent(event);
    FormShow();
}

void TovFind::FormShow()
{
    SearchExtent->setItemIndex(pageBeingEdited);
}

int TovFind::extent() const
{
    // A negative index, with no item chosen, counts as the page being edited.
    return std::max(SearchExtent->itemIndex(), 0);
}

void TovFind::FindCall()
{
    MainFormModel& model = form.model;
    if (model.currentSet < 0)
        return;
    // Only this extent needs an open page; the others load the pages they search.
    if (extent() == pageBeingEdited && model.currentQuestion < 0) {
        form.showMessage(form.messageText(noPageToSearch));
        return;
    }
    if (newSearch) {
        newSearch = false;
        // Character positions count from 1, so 1 is the start of a memo's text.
        charPos = 1;
        setIndex = extent() == pageBeingEdited || extent() == currentSet ? model.currentSet : 0;
        questionIndex = extent() == pageBeingEdited ? model.currentQuestion : 0;
        memoIndex = 0;
        const QString typed = FindString->currentText();
        if (typed.isEmpty())
            return;
        findhistory::remember(*FindString, typed);
        const std::string text = codepage::fromQString(typed);
        // The search text is lowered once here and the memo's text at each comparison in
        // occurrenceIn; both sides must be lowered for a search that ignores case.
        searchText = MatchCase->isChecked() ? text : codepage::lowerCase(text);
        setFindButtonCaption(findNextCaption);
    }
    findNextInSets();
}

void TovFind::findNextInSets()
{
    // Drops the selection of the occurrence shown before, so that it does not stay marked in a
    // memo the search has left.
    if (!form.panelControls().isEmpty())
        if (auto* memo = qobject_cast<PageMemo*>(form.focusWidget())) {
            QTextCursor cursor = memo->textCursor();
            cursor.clearSelection();
            memo->setTextCursor(cursor);
        }
    // Without a running search (after the end of one), or on a slot without a set, the search
    // ends at once: the position is not carried into a set the search never covered.
    if (newSearch || !form.model.holdsSet(setIndex)) {
        endSearch();
        return;
    }
    // True means an occurrence is on show and the position stands behind it. Otherwise the set is
    // finished, and the next one starts at its first page, first control and first character.
    while (!searchSetPages()) {
        ++setIndex;
        questionIndex = 0;
        memoIndex = 0;
        charPos = 1;
        // The first free slot ends a search over all sets: later slots are not looked at.
        if (extent() == pageBeingEdited || extent() == currentSet || !form.model.holdsSet(setIndex)) {
            endSearch();
            return;
        }
    }
}

void TovFind::endSearch()
{
    form.showMessage(form.messageText(endOfSearchBefore) + codepage::fromQString(FindString->currentText()) +
                     form.messageText(endOfSearchAfter));
    // After this the position is void until FindCall sets it again; findNextInSets tests newSearch
    // for that reason.
    SetNewSearch();
}

bool TovFind::searchSetPages()
{
    if (questionIndex < 0)
        return false;
    for (;;) {
        passPagesWithoutOccurrence();
        if (searchQuestionText())
            return true;
        // With only the edited page to search, this stops before saving it or moving to another
        // page.
        if (extent() == pageBeingEdited)
            return false;
        // Saved while it is still the page on the panel; the next round may load another one over
        // it.
        form.saveQuestion();
        ++questionIndex;
        memoIndex = 0;
        charPos = 1;
        if (!setHoldsPage(questionIndex))
            return false;
    }
}

void TovFind::passPagesWithoutOccurrence()
{
    // Building a page's panel costs far more than reading its file.
    if (extent() == pageBeingEdited || memoIndex > 0 || charPos > 1)
        return;
    // Asking for a page behind the current one is what keeps the last page from being passed over.
    // With pages 0 to 4 and an occurrence only on page 3, the index goes from 0 to 3; with none at
    // all it stops at 4.
    while (setHoldsPage(questionIndex + 1) && plainlyWithoutOccurrence(questionIndex))
        ++questionIndex;
}

// In doubt the answer is false: that costs only the building of a panel, while a wrong true would
// skip an occurrence.
bool TovFind::plainlyWithoutOccurrence(int q)
{
    MainFormModel& model = form.model;
    const std::string path = testlistfile::resolveReference(model.pageRefs[setIndex][q], model.setPaths[setIndex]);
    // The page being edited may hold more than its file, under any reference to it.
    if (path.empty() || path == model.pageFile)
        return false;
    const envelope::Read read = envelope::openFile(path);
    if (read.status != envelope::Status::Ok)
        return false;
    std::size_t at = 0;
    // The text is compared in the form a memo would hold it, not as it is written in the file, so
    // that this test and searchFoundMemo agree.
    while (const std::optional<std::string_view> element = nextElement(read.text, "ovText", at))
        if (occurrenceIn(PageMemo::heldText(getTagView(*element, "ovString"))) > 0)
            return false;
    // A page loading asks a password for, or refuses, is shown as it always was.
    return !pagereplace::refusedPage(model, read.text, path);
}

bool TovFind::setHoldsPage(int q) const
{
    // The limit is tested first because callers ask about questionIndex + 1, which can be one past
    // the last entry. An empty reference ends the set's pages.
    return q < MainFormModel::pageLimit && !form.model.pageRefs[setIndex][q].empty();
}

// On success memoIndex stays on the memo found and charPos behind the occurrence, so the next call
// looks further in the same memo. Moving to another control puts charPos back to 1.
bool TovFind::searchQuestionText()
{
    if (!showSearchedPage())
        return false;
    foundMemo = nullptr;
    // Taken only after the page is shown, since showing it may build a new panel with other
    // controls.
    const QList<QWidget*> controls = form.panelControls();
    for (; memoIndex < controls.size(); ++memoIndex, charPos = 1) {
        auto* memo = qobject_cast<PageMemo*>(controls[memoIndex]);
        if (!memo)
            continue;
        foundMemo = memo;
        form.TextPanel->setFocus();
        // findNextInSets finds this memo again through the main window's focus when it clears the
        // old selection.
        memo->setFocus();
        if (searchFoundMemo())
            return true;
    }
    return false;
}

bool TovFind::showSearchedPage()
{
    MainFormModel& model = form.model;
    model.currentSet = setIndex;
    QTreeWidgetItem* root = form.setRoots[setIndex];
    if (!root || root->childCount() <= questionIndex)
        return false;
    form.selectQuietly(root->child(questionIndex));
    // A page already being edited is not loaded again, which would replace what is on the panel
    // with what is in the file.
    if (!model.isPageBeingEdited(questionIndex)) {
        form.loadQuestion(questionIndex, false);
        form.showQuestion();
    }
    // Loading can fail; the answer is then false and searchSetPages goes on to the next page.
    return model.isPageBeingEdited(questionIndex);
}

// Searching "one" in "one two one" from charPos 1 gives p = 1, start 0 and a new charPos of 4.
// From there p = 6, start is 8 and charPos becomes 12, past the 11 characters, so the third call
// finds nothing.
bool TovFind::searchFoundMemo()
{
    const std::string text = foundMemo->storedText();
    if (text.empty() || charPos > static_cast<int>(text.size()))
        return false;
    const int p = occurrenceIn(std::string_view(text).substr(static_cast<std::size_t>(charPos - 1)));
    if (p < 1)
        return false;
    const std::size_t start = static_cast<std::size_t>(charPos + p - 2);
    QTextCursor cursor = foundMemo->textCursor();
    cursor.setPosition(memoPosition(text, start));
    cursor.setPosition(memoPosition(text, start + searchText.size()), QTextCursor::KeepAnchor);
    foundMemo->setTextCursor(cursor);
    form.showSelection(*foundMemo, *this);
    charPos += p + static_cast<int>(searchText.size()) - 1;
    return true;
}

int TovFind::occurrenceIn(std::string_view text) const
{
    // The result counts from 1 within the text given; callers take anything below 1 as no
    // occurrence.
    return findTextPos(MatchCase->isChecked() ? text : codepage::lowerCase(text), searchText, WholeWords->isChecked());
}

// Needs the selection searchFoundMemo made, since pasting puts the replacement over it. When "one"
// at the start of a memo becomes "three", charPos goes from 4 to 4 + 5 - 3 = 6, the first
// character behind the new text, so a replacement containing the search text is not found again.
void TovFind::ReplaceCall()
{
    if (newSearch || !foundMemo)
        return;
    const std::string replacement = replacementText();
    copyReplacement();
    foundMemo->setFocus();
    foundMemo->paste();
    // Stores the changed text in the page before the search can move on and save it.
    form.pageEditors->storeTextObject(*foundMemo);
    // The search goes on behind the replacement, not behind where the occurrence ended.
    charPos += static_cast<int>(replacement.size()) - static_cast<int>(searchText.size());
    findNextInSets();
    if (const QString typed = ReplaceTextCB->currentText(); !typed.isEmpty())
        findhistory::remember(*ReplaceTextCB, typed);
}

void TovFind::ReplaceAllBClick()
{
    const QString typed = FindString->currentText();
    if (typed.isEmpty() || !form.askYesNo(form.messageText(replaceAllQuestion), 1))
        return;
    findhistory::remember(*FindString, typed);
    const QString replacement = ReplaceTextCB->currentText();
    if (replacement.isEmpty())
        return;
    findhistory::remember(*ReplaceTextCB, replacement);
    const std::string text = codepage::fromQString(typed);
    searchText = MatchCase->isChecked() ? text : codepage::lowerCase(text);
    const pagereplace::Query query{searchText, codepage::fromQString(replacement), MatchCase->isChecked(),
                                   WholeWords->isChecked()};
    // Pages are stored as tagged text, so a marker in the replacement would be read as part of the
    // page's structure.
    if (holdsTagMarker(query.replacement)) {
        form.showMessage(form.messageText(pagetexts::tagMarkerInPage));
        return;
    }
    // What the memos hold and have not stored yet is replaced with the rest of the page.
    if (form.model.pageChanges())
        form.pageEditors->commitPendingEdits();
    const pagereplace::Tally tally =
        pagereplace::replaceInSets(form.model, static_cast<pagereplace::Extent>(std::min(extent(), 2)), query);
    if (tally.pageBeingEditedChanged) {
        // Cleared before showQuestion puts the changed page on the panel, so that ReplaceCall
        // cannot paste into a memo of the old one.
        foundMemo = nullptr;
        form.showQuestion();
    }
    std::string report = form.messageText(replacementsMade) + " " + std::to_string(tally.replaced);
    if (tally.skipped > 0)
        report += "\r\n" + form.messageText(pagesSkipped) + " " + std::to_string(tally.skipped);
    form.showMessage(report);
}

} // namespace lightdeck
