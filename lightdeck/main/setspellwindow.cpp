/*
 * Walks the spelling checker through the memos of the page panel, keeping its place in runSet,
 * runPage and runControl. startSpellRun sets that place and continueSpellRun searches on, page by
 * page and memo by memo, until a memo has a word waiting; control then returns to the user.
 * Corrections reach the memo through showSpellEdit, and spellTextComplete steps past a finished
 * memo and resumes the search. Pages are loaded and saved through the main form, so its current
 * set and page move with the run.
 */
#include "setspellwindow.h"

#include "codepage.h"
#include "pageeditors.h"
#include "pagememo.h"
#include "pagetexts.h"
#include "radiogroup.h"
#include "tagescape.h"
#include "tmainform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextCursor>
#include <QTreeWidgetItem>

#include <algorithm>

namespace lightdeck {

namespace {

constexpr SpellForm::Texts setTexts{109, 110, 111, 112, 113, 114};
constexpr int noPageShown = 122;

enum SpellRange { pageShown = 0, wholeSet = 1 };

// The context field's place, which this window gives to the controls below it.
constexpr int contextHeight = 72;

} // namespace

TovSpell::TovSpell(TMainForm& mainForm) : SpellForm(&mainForm, mainForm.model.registry, setTexts), form(mainForm)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The checker works on the memos themselves: the context field only carries its text.
    FocusText->hide();
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control != FocusText)
            control->move(control->x(), control->y() - contextHeight);
    setFixedSize(width(), height() - contextHeight);
    SpellCheckExtent->setColumns(2);
}

void TovSpell::showEvent(QShowEvent* event)
{
    SpellForm::showEvent(event);
    Dictionary->setMaxVisibleItems(std::max(1, Dictionary->count()));
}

int TovSpell::extent() const
{
    // With no choice made the index is -1, which counts as 0, the page shown.
    return std::max(SpellCheckExtent->itemIndex(), 0);
}

void TovSpell::startSpellRun()
{
    MainFormModel& model = form.model;
    if (extent() == pageShown && model.currentQuestion < 0) {
        resetSpell();
        form.showMessage(form.messageText(noPageShown));
        return;
    }
    currentMemo = nullptr;
    // The page shown may belong to a set other than the current one, so its own set is taken from
    // pageSet.
    runSet = extent() == pageShown ? model.pageSet : extent() == wholeSet ? model.currentSet : 0;
    runPage = extent() == pageShown ? model.currentQuestion : 0;
    runControl = 0;
    // A run must start on a set: none open, or none current, ends it at once.
    if (!model.holdsSet(runSet)) {
        endRun();
        return;
    }
    continueSpellRun();
}

void TovSpell::continueSpellRun()
{
    SpellText->setEnabled(true);
    while (!spellNextQuestion()) {
        ++runSet;
        runPage = 0;
        runControl = 0;
        const MainFormModel& model = form.model;
        // The slot limit is tested before pageRefs is indexed by runSet.
        if (extent() == pageShown || runSet >= MainFormModel::setLimit || !model.holdsSet(runSet)
            || model.pageRefs[runSet][0].empty()) {
            endRun();
            return;
        }
    }
}

void TovSpell::endRun()
{
    resetSpell();
    currentMemo = nullptr;
    form.showMessage(form.messageText(setTexts.complete));
}

bool TovSpell::spellNextQuestion()
{
    MainFormModel& model = form.model;
    while (runPage >= 0) {
        QTreeWidgetItem* root = form.setRoots[runSet];
        // The page being edited is told apart by its set too, not by its index alone.
        const bool shownAlready = model.pageSet == runSet && model.currentQuestion == runPage;
        if (root && runPage < root->childCount() && !shownAlready) {
            // loadQuestion is given only a page index, so the page's set is made current first.
            model.currentSet = runSet;
            form.selectQuietly(root->child(runPage));
            form.loadQuestion(runPage, false);
            form.showQuestion();
        }
        // If the page could not be shown, pageSet and currentQuestion do not match the run's
        // place, and this returns false without touching another page's memos.
        if (spellNextControl())
            return true;
        if (extent() == pageShown)
            return false;
        form.saveQuestion();
        ++runPage;
        currentMemo = nullptr;
        if (runPage >= MainFormModel::pageLimit || model.pageRefs[runSet][runPage].empty())
            return false;
        runControl = 0;
    }
    return false;
}

bool TovSpell::spellNextControl()
{
    while (panelHasMoreControls()) {
        if (checkNextMemo())
            return true;
        // Steps past a memo without a waiting word; with no memo left, runControl is already at
        // the end of the list and the loop stops.
        ++runControl;
    }
    return false;
}

bool TovSpell::panelHasMoreControls() const
{
    const MainFormModel& model = form.model;
    return model.pageSet == runSet && model.currentQuestion == runPage && !model.pageRefs[runSet][runPage].empty()
           && form.panelControls().size() > runControl;
}

bool TovSpell::checkNextMemo()
{
    if (!panelHasMoreControls())
        return false;
    if (currentMemo) {
        QTextCursor cursor = currentMemo->textCursor();
        cursor.clearSelection();
        currentMemo->setTextCursor(cursor);
    }
    currentMemo = nullptr;
    const QList<QWidget*> controls = form.panelControls();
    // The step runs once more after a memo is found: from 0, with a memo at index 1, the loop ends
    // at 2 and the decrement below restores 1.
    for (; runControl < controls.size() && !currentMemo; ++runControl)
        currentMemo = qobject_cast<PageMemo*>(controls[runControl]);
    if (!currentMemo)
        return false;
    --runControl; // the memo's own index
    form.TextPanel->setFocus();
    currentMemo->setFocus();
    FocusText->setPlainText(currentMemo->toPlainText());
    if (!startCheck())
        return false;
    selectWordInMemo();
    return true;
}

void TovSpell::spellTextComplete()
{
    stopCheck();
    ++runControl;
    continueSpellRun();
}

void TovSpell::showSpellEdit()
{
    if (!currentMemo)
        return;
    // Unchanged text is not written back, as setPlainText would also drop the memo's undo history.
    if (currentMemo->toPlainText() != checkedText()) {
        currentMemo->setPlainText(checkedText());
        // setPlainText clears the document's modified flag, so it is set again before the text is
        // stored.
        currentMemo->document()->setModified(true);
        form.pageEditors->storeTextObject(*currentMemo);
    }
    selectWordInMemo();
}

void TovSpell::selectWordInMemo()
{
    if (!currentMemo || !Spell.inProgress())
        return;
    QTextCursor cursor = currentMemo->textCursor();
    cursor.setPosition(Spell.wordPosition());
    // A five-letter word at position 10 is selected from 10 to 15. The positions fit only while
    // the memo holds the checker's text, which showSpellEdit sees to first.
    cursor.setPosition(Spell.wordPosition() + static_cast<int>(Spell.word().size()), QTextCursor::KeepAnchor);
    currentMemo->setTextCursor(cursor);
    form.showSelection(*currentMemo, *this);
}

bool TovSpell::acceptsSpelling(const QString& spelling)
{
    // Corrected text goes on into the page text, so a spelling with a tag marker is refused before
    // it gets there.
    if (!holdsTagMarker(codepage::fromQString(spelling)))
        return true;
    form.showMessage(form.messageText(pagetexts::tagMarkerInPage));
    return false;
}

void TovSpell::afterButton(bool checking)
{
    if (!checking)
        return;
    if (form.isEnabled())
        form.activateWindow();
    if (currentMemo && currentMemo->isEnabled() && currentMemo->isVisible())
        currentMemo->setFocus();
}

} // namespace lightdeck
