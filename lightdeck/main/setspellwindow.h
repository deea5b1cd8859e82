#pragma once
// The simple set editor's spelling window (TovSpell, form ovSpell): checks the memos of the page
// panel themselves, memo after memo and page after page through the page shown, the current set
// or every open set; the checker changes the memo's text, which goes into the page text at once.
// Made once with the program's other forms; closing hides it and ends the run.

#include "spellform.h"

#include <QPointer>

class PageMemo;
class TMainForm;

namespace lightdeck {

class TovSpell final : public SpellForm {
    Q_OBJECT
public:
    explicit TovSpell(TMainForm& mainForm);

    // The run's position: set slot, page of the set, index among the panel's controls.
    int runSet = 0;
    int runPage = 0;
    int runControl = 0;
    // The memo being checked.
    QPointer<PageMemo> currentMemo;

    // The start state; called by the window's and the main form's close queries and at the end of
    // a run.
    void resetSpellWindow() { resetSpell(); }

protected:
    // The dictionary list drops down as many lines as there are dictionaries.
    void showEvent(QShowEvent* event) override;
    void startSpellRun() override;
    void spellTextComplete() override;
    void showSpellEdit() override;
    bool acceptsSpelling(const QString& spelling) override;
    void afterButton(bool checking) override;

private:
    // Goes on from the run's position; the end of the last page ends the run with its message.
    void continueSpellRun();
    // The rest of the page of the run's position (shown first), then, unless the range is the page
    // shown, the following pages of its set, each saved before the next; true when a word waits.
    bool spellNextQuestion();
    bool spellNextControl();
    bool panelHasMoreControls() const;
    // The next memo of the panel from runControl on, checked; true when a word waits in it.
    bool checkNextMemo();
    // The waiting word selected in the memo, as in the checker's text.
    void selectWordInMemo();
    // The run ends at once with the message of its end.
    void endRun();
    int extent() const;

    TMainForm& form;
};

} // namespace lightdeck
