#pragma once
// The spelling window as the editor and the simple set editor both build it: the context field
// that holds the text being checked, the word field, the suggestions, the dictionary list, the
// range and the five buttons; the start state, the dictionary list of the first showing, the word
// prompt and what each button decides. Each program's window says what a run goes over: it
// builds its items, puts each item's text into the context field and starts the check
// (startCheck), and takes the text back when the check completes.

#include "spelldictionaries.h"
#include "spellchecker.h"
#include "textcheck.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class RadioGroup;
class TzColorBtn;
namespace platform { class Registry; }

class SpellForm : public QWidget {
    Q_OBJECT
public:
    // The window's language texts, by number in the program's section.
    struct Texts {
        int noDictionary, start, complete, ignore, repeatDelete, change;
    };
    static constexpr Texts editorTexts{432, 433, 434, 435, 436, 437};
    // Which control the Change button takes the new spelling from.
    static constexpr int fromWordField = 1, fromSuggestions = 2;

    SpellForm(QWidget* owner, platform::Registry& registry, const Texts& texts = editorTexts);
    ~SpellForm() override;

    QPlainTextEdit* FocusText;
    QLineEdit* SpellText;
    QListWidget* Suggestions;
    QComboBox* Dictionary;
    RadioGroup* SpellCheckExtent;
    TzColorBtn* IgnoreButton;
    TzColorBtn* IgnoreAllButton;
    TzColorBtn* AddButton;
    TzColorBtn* ChangeButton;
    TzColorBtn* ChangeAllButton;
    // The checker, on the dictionary picked in Dictionary.
    spelling::TextCheck Spell;

    bool firstShowPending = true;
    bool runStarted = false;
    // Set while the window itself stops the checker, so that no completion follows.
    bool stopping = false;
    bool repeatedWord = false;
    int changeSource = fromSuggestions;

    // Left 100, top 120 on the screen.
    void positionSpell();
    // Ends a run: the start state.
    void resetSpell();
    // The first showing lists the dictionaries and selects one.
    void FormShow();
    // The author picked a dictionary: it checks from the next run on, and the pick is stored.
    void DictionaryChange();

    // The buttons, the suggestions' double click and Return in the word field or the list.
    void StartOrIgnoreCall();
    void IgnoreAllButtonClick();
    void AddButtonClick();
    void ChangeCall();
    void ChangeAllCall();
    void SuggestionsSelect();

    // The checker's events: a word waits for the author; the text is done.
    void SpellPromptWord();
    void SpellCompleteCheck();

    // The dictionaries listed, in list order.
    const std::vector<spelldictionaries::Dictionary>& dictionaries() const { return listed; }

protected:
    // A run starts: the program's window builds its items and checks the first.
    virtual void startSpellRun() = 0;
    // The checked text is done: the program's window goes on with its next item.
    virtual void spellTextComplete() = 0;
    // A decision changed or passed a word: the program's window may show the text at once.
    virtual void showSpellEdit() = 0;
    // Whether a spelling the author typed may go into a text (the program says why not).
    virtual bool acceptsSpelling(const QString&) { return true; }
    // Where the keyboard goes after a button or a double click; checking tells whether a word was
    // waiting. The word field, also with no word waiting.
    virtual void afterButton(bool checking);

    // The checker started on the context field; true when a word waits for the author, false when
    // the text was done at once (no completion event follows then: the caller goes on).
    bool startCheck();
    // Stops the checker without a completion.
    void stopCheck();
    // The context field's text as the checker left it.
    QString checkedText() const;
    void setCaptionText(TzColorBtn* button, int n);

    void showEvent(QShowEvent* event) override;
    // FormCloseQuery: the run ends; closing only hides the window.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What follows a decision: the next word's prompt, or the completion.
    void afterDecision(spelling::TextCheck::Step step);
    // The checker's text into the context field, the waiting word selected there.
    void showCheckedText();
    // The spelling Change takes: the word field's text or the selected suggestion; none when the
    // suggestions are the source and none is selected.
    std::optional<QString> newSpelling() const;
    void focusWordField();
    // The checker on the dictionary selected now (loaded on the first run after a pick).
    void loadDictionary();

    platform::Registry& registry;
    const Texts texts;
    std::vector<spelldictionaries::Dictionary> listed;
    std::unique_ptr<spelling::SpellChecker> dictionary;
    int loadedEntry = -1;
};
