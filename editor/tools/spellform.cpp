/*
 * Runs the spelling window: it loads the chosen dictionary, steps a text check through the
 * doubtful words and applies the author's decision on each. A button passes its decision to Spell,
 * and afterDecision then shows the resulting text and either prompts for the next word or
 * completes the check. runStarted decides whether the first button starts or ignores, repeatedWord
 * whether the buttons act on a doubled word, and changeSource where Change takes its spelling
 * from. Spell uses the checker that dictionary owns, so the two are replaced together.
 */
#include "spellform.h"

#include "codepage.h"
#include "mainwindowservices.h"
#include "radiogroup.h"
#include "toolformcontrols.h"
#include "toolwindowplace.h"
#include "tzcolorbtn.h"
#include "userwords.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

using toolform::makeButton;

using Step = spelling::TextCheck::Step;

// A focus the author gave (a click, Tab), not one the window moved itself.
bool byAuthor(const QFocusEvent& event)
{
    return event.reason() == Qt::MouseFocusReason || event.reason() == Qt::TabFocusReason
           || event.reason() == Qt::BacktabFocusReason || event.reason() == Qt::ShortcutFocusReason;
}

bool isReturn(const QEvent& event)
{
    // The type is tested before the cast, since only a key event may be read as QKeyEvent. Both
    // the main Return key and the keypad's Enter count.
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

SpellForm::SpellForm(QWidget* owner, platform::Registry& settings, const Texts& windowTexts)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      registry(settings), texts(windowTexts)
{
    setObjectName(QStringLiteral("ovSpell"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(330, 318);
    FocusText = placeControl<QPlainTextEdit>(this, "FocusText", {8, 8, 314, 64});
    FocusText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FocusText->setReadOnly(true);
    SpellText = placeControl<QLineEdit>(this, "SpellText", {8, 80, 202, 21});
    SpellText->setMaxLength(100);
    Suggestions = placeControl<QListWidget>(this, "Suggestions", {8, 106, 202, 110});
    Dictionary = placeControl<QComboBox>(this, "Dictionary", {8, 222, 202, 21});
    Dictionary->setMaxVisibleItems(20);
    SpellCheckExtent = placeControl<RadioGroup>(this, "SpellCheckExtent", {8, 250, 314, 60});
    SpellCheckExtent->layout()->setContentsMargins(8, 2, 8, 2);
    SpellCheckExtent->layout()->setSpacing(0);
    IgnoreButton = makeButton(this, "IgnoreButton", {218, 80, 104, 25});
    IgnoreAllButton = makeButton(this, "IgnoreAllButton", {218, 110, 104, 25});
    AddButton = makeButton(this, "AddButton", {218, 140, 104, 25});
    ChangeButton = makeButton(this, "ChangeButton", {218, 170, 104, 25});
    ChangeAllButton = makeButton(this, "ChangeAllButton", {218, 200, 104, 25});

    connect(IgnoreButton, &TzColorBtn::clicked, this, [this] { StartOrIgnoreCall(); });
    connect(IgnoreAllButton, &TzColorBtn::clicked, this, [this] { IgnoreAllButtonClick(); });
    connect(AddButton, &TzColorBtn::clicked, this, [this] { AddButtonClick(); });
    connect(ChangeButton, &TzColorBtn::clicked, this, [this] { ChangeCall(); });
    connect(ChangeAllButton, &TzColorBtn::clicked, this, [this] { ChangeAllCall(); });
    connect(Suggestions, &QListWidget::itemDoubleClicked, this, [this] { SuggestionsSelect(); });
    // The last place the author touched decides what Change uses: a click in the list selects the
    // list as the source, typing selects the word field.
    connect(Suggestions, &QListWidget::itemClicked, this, [this] { changeSource = fromSuggestions; });
    // textEdited is sent only for the author's typing, not for setText, so showing the next word
    // does not make the word field the source.
    connect(SpellText, &QLineEdit::textEdited, this, [this] { changeSource = fromWordField; });
    // activated is sent only for the author's pick, so the setCurrentIndex in FormShow does not
    // store a choice.
    connect(Dictionary, &QComboBox::activated, this, [this] { DictionaryChange(); });
    for (QWidget* control : {static_cast<QWidget*>(SpellText), static_cast<QWidget*>(Suggestions)})
        control->installEventFilter(this);
    positionSpell();
    // Comes last because it changes buttons and fields that must already exist.
    resetSpell();
}

SpellForm::~SpellForm() = default;

void SpellForm::positionSpell()
{
    setOwnPlace(*this, QPoint(100, 120));
}

void SpellForm::setCaptionText(TzColorBtn* button, int n)
{
    button->setText(codepage::toQString(mainWindow().messageText(n)));
}

// Puts the window back to where the first button starts a run. The check is stopped before the
// fields are cleared. The loaded dictionary is kept, so a new run with the same entry need not
// open it again.
void SpellForm::resetSpell()
{
    runStarted = false;
    stopCheck();
    setCaptionText(IgnoreButton, texts.start);
    setCaptionText(ChangeButton, texts.change);
    for (TzColorBtn* button : {IgnoreAllButton, AddButton, ChangeButton, ChangeAllButton})
        button->setEnabled(false);
    Suggestions->clear();
    FocusText->clear();
    SpellText->clear();
    FocusText->setEnabled(false);
    SpellText->setEnabled(false);
}

void SpellForm::stopCheck()
{
    // While the flag is set SpellCompleteCheck returns at once, so stopping a check is not taken
    // for having finished it.
    stopping = true;
    Spell.stop();
    stopping = false;
}

void SpellForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The language may have come, or changed, since the captions were set.
    setCaptionText(IgnoreButton, runStarted ? texts.ignore : texts.start);
    // repeatedWord keeps its value after a check has ended, so the caption for a repeated word
    // also needs a check in progress.
    setCaptionText(ChangeButton, repeatedWord && Spell.inProgress() ? texts.repeatDelete : texts.change);
    FormShow();
}

void SpellForm::FormShow()
{
    // The list is filled once, at the first showing; later showings keep the author's selection.
    if (!firstShowPending)
        return;
    listed = spelldictionaries::installedDictionaries();
    Dictionary->clear();
    std::vector<QString> names;
    for (const spelldictionaries::Dictionary& entry : listed) {
        Dictionary->addItem(entry.name);
        names.push_back(entry.name);
    }
    if (listed.empty()) {
        SpellText->setText(codepage::toQString(mainWindow().messageText(texts.noDictionary)));
        // With IgnoreButton disabled StartOrIgnoreCall returns at once, so no run can start
        // without a dictionary.
        for (QWidget* control : {static_cast<QWidget*>(Suggestions), static_cast<QWidget*>(Dictionary),
                                 static_cast<QWidget*>(SpellCheckExtent), static_cast<QWidget*>(IgnoreButton)})
            control->setEnabled(false);
    } else if (const std::optional<int> chosen = spelldictionaries::firstChoice(names, registry)) {
        Dictionary->setCurrentIndex(*chosen);
    }
    SpellCheckExtent->setItemIndex(0);
    firstShowPending = false;
}

void SpellForm::DictionaryChange()
{
    // Spell holds a plain pointer to the checker, so it has to let go before dictionary destroys
    // it. Setting loadedEntry to -1 makes the next loadDictionary open the new pick.
    Spell.setChecker(nullptr);
    dictionary.reset();
    loadedEntry = -1;
    if (!firstShowPending && Dictionary->currentIndex() >= 0)
        spelldictionaries::rememberChoice(Dictionary->currentText(), registry);
}

void SpellForm::loadDictionary()
{
    const int entry = Dictionary->currentIndex();
    // Both conditions are needed: if the entry was tried before but dictionary is null, it is
    // opened again.
    if (entry == loadedEntry && dictionary)
        return;
    Spell.setChecker(nullptr);
    dictionary.reset();
    loadedEntry = entry;
    // currentIndex is -1 when nothing is selected; Spell is then left without a checker.
    if (entry < 0 || entry >= static_cast<int>(listed.size()))
        return;
    const spelldictionaries::Dictionary& chosen = listed[static_cast<std::size_t>(entry)];
    dictionary = spelling::SpellChecker::open(chosen.aff, chosen.dic, spelling::userWordsPath());
    Spell.setChecker(dictionary.get());
}

// One button does two jobs: the first click starts the run, and later clicks ignore the current
// word.
void SpellForm::StartOrIgnoreCall()
{
    if (!IgnoreButton->isEnabled())
        return;
    if (!runStarted) {
        runStarted = true;
        setCaptionText(IgnoreButton, texts.ignore);
        // The checker has to be in place before the run starts, since the first check already
        // needs it.
        loadDictionary();
        Spell.startRun();
        for (TzColorBtn* button : {IgnoreAllButton, AddButton, ChangeButton, ChangeAllButton})
            button->setEnabled(true);
        startSpellRun();
        return;
    }
    // Read before the decision, because ignoring the last word ends the check and inProgress would
    // then be false.
    const bool checking = Spell.inProgress();
    if (checking)
        afterDecision(repeatedWord ? Spell.repeatIgnore() : Spell.ignore());
    afterButton(checking);
}

void SpellForm::IgnoreAllButtonClick()
{
    if (!Spell.inProgress())
        return;
    afterDecision(repeatedWord ? Spell.repeatIgnore() : Spell.ignoreAll());
    afterButton(true);
}

void SpellForm::AddButtonClick()
{
    if (!Spell.inProgress())
        return;
    afterDecision(Spell.add());
    afterButton(true);
}

std::optional<QString> SpellForm::newSpelling() const
{
    if (changeSource == fromWordField)
        return SpellText->text();
    // A current item need not be selected, so both are tested. Without a selected suggestion there
    // is no new spelling, and Change leaves the word as it is.
    if (const QListWidgetItem* chosen = Suggestions->currentItem(); chosen && chosen->isSelected())
        return chosen->text();
    return std::nullopt;
}

void SpellForm::ChangeCall()
{
    if (!Spell.inProgress())
        return;
    // Deleting a repeated word needs no new spelling, so neither the field nor the list is asked.
    if (repeatedWord) {
        afterDecision(Spell.repeatDelete());
    } else {
        const std::optional<QString> spelling = newSpelling();
        // Returning here leaves the word pending, so the author can correct the spelling and press
        // again.
        if (!spelling || !acceptsSpelling(*spelling))
            return;
        afterDecision(Spell.change(*spelling));
    }
    afterButton(true);
}

void SpellForm::ChangeAllCall()
{
    if (!Spell.inProgress())
        return;
    const std::optional<QString> spelling = newSpelling();
    if (!spelling || !acceptsSpelling(*spelling))
        return;
    afterDecision(Spell.changeAll(*spelling));
    afterButton(true);
}

void SpellForm::SuggestionsSelect()
{
    // The double-clicked item is the spelling whatever changeSource says. The list is empty for a
    // repeated word, so such a word offers nothing to double-click.
    const QListWidgetItem* chosen = Suggestions->currentItem();
    if (!Spell.inProgress() || !chosen)
        return;
    afterDecision(Spell.change(chosen->text()));
    afterButton(true);
}

void SpellForm::afterDecision(Step step)
{
    // A change alters the text and moves later words, so the text is shown anew before the next
    // word is prompted for.
    showCheckedText();
    showSpellEdit();
    if (step == Step::Prompt)
        SpellPromptWord();
    else
        SpellCompleteCheck();
}

// Returns false when the text holds nothing to ask about. SpellCompleteCheck is not called in that
// case, so the caller has to deal with the finished text.
bool SpellForm::startCheck()
{
    const Step step = Spell.check(FocusText->toPlainText());
    showCheckedText();
    if (step == Step::Complete)
        return false;
    SpellPromptWord();
    return true;
}

QString SpellForm::checkedText() const
{
    return FocusText->toPlainText();
}

void SpellForm::showCheckedText()
{
    // setPlainText resets the cursor and scroll position, so it is called only when the text
    // really differs.
    if (FocusText->toPlainText() != Spell.text())
        FocusText->setPlainText(Spell.text());
    if (!Spell.inProgress())
        return;
    QTextCursor cursor = FocusText->textCursor();
    cursor.setPosition(Spell.wordPosition());
    // KeepAnchor turns the move into a selection: a word of 3 letters at position 4 is selected
    // from 4 to 7.
    cursor.setPosition(Spell.wordPosition() + static_cast<int>(Spell.word().size()), QTextCursor::KeepAnchor);
    FocusText->setTextCursor(cursor);
    FocusText->ensureCursorVisible();
}

void SpellForm::SpellPromptWord()
{
    if (!Spell.inProgress())
        return;
    repeatedWord = Spell.repeated();
    Suggestions->clear();
    if (repeatedWord) {
        setCaptionText(ChangeButton, texts.repeatDelete);
        for (TzColorBtn* button : {IgnoreAllButton, AddButton, ChangeAllButton})
            button->setEnabled(false);
    } else {
        setCaptionText(ChangeButton, texts.change);
        for (TzColorBtn* button : {IgnoreAllButton, AddButton, ChangeAllButton})
            button->setEnabled(true);
        // There is no checker after a change of dictionary until one is loaded again, and the list
        // then stays empty.
        if (Spell.checker())
            Suggestions->addItems(Spell.checker()->suggest(Spell.word()));
        // Selecting the first suggestion lets Change work at once, without a click in the list.
        if (Suggestions->count() > 0)
            Suggestions->setCurrentRow(0);
    }
    // Each new word starts with the list as the source, even if the last one was typed by hand.
    changeSource = fromSuggestions;
    SpellText->setText(Spell.word());
    SpellText->selectAll();
}

void SpellForm::SpellCompleteCheck()
{
    if (stopping)
        return;
    SpellText->clear();
    spellTextComplete();
}

// The parameter tells whether a check was in progress at the click; here the focus returns to the
// word field either way.
void SpellForm::afterButton(bool)
{
    focusWordField();
}

void SpellForm::focusWordField()
{
    // OtherFocusReason is none of the reasons byAuthor accepts, so this move does not make the
    // word field the source of Change.
    if (SpellText->isEnabled() && SpellText->isVisible() && !SpellText->hasFocus())
        SpellText->setFocus(Qt::OtherFocusReason);
}

void SpellForm::closeEvent(QCloseEvent* event)
{
    // Closing gives up the run, so the next showing begins with Start again.
    resetSpell();
    event->accept();
}

bool SpellForm::eventFilter(QObject* watched, QEvent* event)
{
    // Return changes (ReturnKeyDown) and types nothing (FindStringKeyPress).
    if (isReturn(*event)) {
        // Applies to the word field and to the list alike; returning true keeps the key from
        // reaching the control.
        ChangeCall();
        return true;
    }
    // Only SpellText and Suggestions carry this filter, so whatever is not the word field is the
    // list.
    if (event->type() == QEvent::FocusIn && byAuthor(*static_cast<QFocusEvent*>(event)))
        changeSource = watched == SpellText ? fromWordField : fromSuggestions;
    return QWidget::eventFilter(watched, event);
}
