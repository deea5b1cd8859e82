/*
 * Adds a choice list to the shared find form and searches or replaces through the FindScope it
 * owns. The first Find of a new search collects the hits and shows one; later presses step on
 * until none is left, when a message appears and SetNewSearch makes the next press collect afresh.
 * searchText holds the text of the running search, and query() joins it with the boxes and lists,
 * so it has to be set before query() is called.
 */
#include "tovfind.h"

#include "codepage.h"
#include "findhistory.h"
#include "mainwindowservices.h"
#include "messageboxes.h"
#include "radiogroup.h"
#include "toolwindowplace.h"

#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

// Language texts of the window.
constexpr int findOnlyCaption = 424, replaceCaption = 425, replaceAllQuestion = 426, replacementsMade = 428,
              endOfSearchBefore = 429, endOfSearchAfter = 430, findNextCaption = 431;

const FindForm::Design editorDesign{
    .client = {319, 243},
    .findLabel = {8, 12, 80, 13},
    .findString = {90, 8, 225, 21},
    .replaceLabel = {8, 36, 80, 13},
    .replaceText = {90, 32, 225, 21},
    .copyEdit = {90, 32, 121, 21},
    .matchCase = {90, 63, 103, 17},
    .wholeWords = {202, 63, 111, 17},
    .searchExtent = {5, 119, 310, 84},
    .replaceAll = {5, 212, 113, 25},
    .replace = {126, 212, 90, 25},
    .find = {224, 212, 90, 25},
    .belowReplaceRow = {"MatchCase", "SearchWhich", "SearchExtent", "FindButton", "WholeWords", "SearchWhichLabel"},
    .findOnlyCaption = findOnlyCaption,
    .replaceCaption = replaceCaption,
    .newSearchCaption = findOnlyCaption,
};

// The first showing's choices of SearchWhich and SearchExtent, which also stand for a list the
// language has not given its items yet.
constexpr int everyValue = 4, activePage = 0;

} // namespace

TovFind::TovFind(QWidget* owner, std::unique_ptr<FindScope> pageScope)
    : FindForm(owner, editorDesign), scope(std::move(pageScope))
{
    SearchWhichLabel = new QLabel(this);
    SearchWhichLabel->setObjectName(QStringLiteral("SearchWhichLabel"));
    SearchWhichLabel->setGeometry(8, 93, 80, 13);
    SearchWhich = new QComboBox(this);
    SearchWhich->setObjectName(QStringLiteral("SearchWhich"));
    SearchWhich->setGeometry(90, 90, 225, 21);
    SearchWhich->setMaxVisibleItems(5);
    // A changed choice outdates the collected hits, so it starts a new search.
    connect(SearchWhich, &QComboBox::currentIndexChanged, this, [this] { SetNewSearch(); });
    finishForm({"FindString", "ReplaceTextCB", "SearchWhich", "SearchExtent", "FindButton", "ReplaceAllB", "ReplaceButton"});
    positionFind();
}

TovFind::~TovFind() = default;

void TovFind::positionFind()
{
    setOwnPlace(*this, QPoint(80, 100));
}

void TovFind::showEvent(QShowEvent* event)
{
    FindForm::showEvent(event);
    FormShow();
}

void TovFind::FormShow()
{
    if (!firstShow)
        return;
    firstShow = false;
    // Done on the first showing, so later ones keep the author's choices. With fewer than five
    // items in the list this leaves no selection, and query() puts 4 in its place.
    SearchWhich->setCurrentIndex(everyValue);
    SearchExtent->setItemIndex(activePage);
    setCaption(replaceLayoutShown() ? replaceCaption : findOnlyCaption);
}

void TovFind::closeEvent(QCloseEvent* event)
{
    scope->clearHighlights();
    scope->leaveShownEditor();
    event->accept();
}

FindQuery TovFind::query() const
{
    // A negative index means no selection: SearchWhich then counts as 4 and SearchExtent as 0.
    const int which = SearchWhich->currentIndex();
    const int extent = SearchExtent->itemIndex();
    return {searchText, MatchCase->isChecked(), WholeWords->isChecked(), which < 0 ? everyValue : which,
            extent < 0 ? activePage : extent};
}

void TovFind::FindCall()
{
    if (!newSearch) {
        showNextHit();
        return;
    }
    newSearch = false;
    const QString typed = FindString->currentText();
    if (typed.isEmpty())
        return;
    findhistory::remember(*FindString, typed);
    const std::string text = codepage::fromQString(typed);
    // Without MatchCase the text is lowered, so "Cat" is looked for as "cat".
    searchText = MatchCase->isChecked() ? text : codepage::lowerCase(text);
    scope->collectHits(query());
    setFindButtonCaption(findNextCaption);
    showNextHit();
}

void TovFind::showNextHit()
{
    if (scope->showNextHit(query())) {
        // The window moves off the hit when its area is known, since it could otherwise cover the
        // text it has found.
        if (const std::optional<QRect> shown = scope->shownArea())
            moveClearOf(*this, *shown);
        return;
    }
    scope->leaveShownEditor();
    const MainWindowServices& texts = mainWindow();
    messageBoxes().showMessageBox(texts.messageText(endOfSearchBefore) + searchText + texts.messageText(endOfSearchAfter),
                                  MessageBoxes::modeOk, 1);
    SetNewSearch();
}

void TovFind::ReplaceCall()
{
    if (!scope->replaceable())
        return;
    copyReplacement();
    // The shown hit is replaced before showNextHit moves on from it. An empty replacement is not
    // added to the history afterwards.
    scope->replaceShown(query(), replacementText());
    showNextHit();
    if (const QString replacement = ReplaceTextCB->currentText(); !replacement.isEmpty())
        findhistory::remember(*ReplaceTextCB, replacement);
}

void TovFind::ReplaceAllBClick()
{
    const QString typed = FindString->currentText();
    if (typed.isEmpty())
        return;
    // Both texts go into the history ahead of the question, so they stay there after a No. An
    // empty replacement ends the call with no question.
    findhistory::remember(*FindString, typed);
    const QString replacement = ReplaceTextCB->currentText();
    if (replacement.isEmpty())
        return;
    findhistory::remember(*ReplaceTextCB, replacement);
    const MainWindowServices& texts = mainWindow();
    if (messageBoxes().showMessageBox(texts.messageText(replaceAllQuestion), MessageBoxes::modeYesNo, 1)
        != MessageBoxes::resultYes)
        return;
    // searchText is set here as well, because Replace All can be pressed with no Find before it.
    const std::string text = codepage::fromQString(typed);
    searchText = MatchCase->isChecked() ? text : codepage::lowerCase(text);
    // No count means no message, while a count of 0 is still reported.
    if (const std::optional<int> count = scope->replaceAll(query(), codepage::fromQString(replacement)))
        messageBoxes().showMessageBox(texts.messageText(replacementsMade) + " " + std::to_string(*count),
                                      MessageBoxes::modeOk, 1);
}
