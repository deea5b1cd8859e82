// The handlers of the settings tabs' ticks, radio buttons, drop-downs and colour box: each writes
// its setting into the current list the moment the author changes it. Ticks are followed on
// toggled, which code that sets a tick fires too: restoring exam or survey mode relies on the
// restored boxes running their own handlers, as a click does.
#include "ttest.h"

#include "codepage.h"
#include "colourlist.h"
#include "colourtext.h"
#include "radiogroup.h"
#include "showontop.h"
#include "stylelist.h"
#include "tagtext.h"
#include "testlisthost.h"
#include "toutputoptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Keeps the current list's settings text in step with the controls on the settings tabs. A handler
// gets the slot from editedList, which gives none when no list is open, and writes its tags with
// storeSettings, which also counts the change so that closing knows the list must be saved.
// Handlers that code can set off ask for the guarded form and do nothing while updating is set.
// Some boxes depend on each other, so one handler may set another box and thereby run that box's
// handler before it goes on.
std::string tick(const QCheckBox* box)
{
    return box->isChecked() ? "1" : "0";
}

// The object name doubles as the tag in the settings text, both for storing and for restoring.
// Renaming such a control would make it write and read another tag, and the values in saved lists
// would no longer be found.
std::string tagOf(const QObject* control)
{
    return codepage::fromQString(control->objectName());
}

// Draws a control's text in grey, or in its parent's colours again.
void setGrey(QWidget* control, bool grey)
{
    // A default palette has no colours of its own, so setting it lets the control inherit from its
    // parent again. For grey, the control's own palette is the base and only the three text roles
    // change.
    QPalette palette;
    if (grey) {
        palette = control->palette();
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, QColor(0x80, 0x80, 0x80));
    }
    control->setPalette(palette);
}

} // namespace

void TTest::connectOptionHandlers()
{
    const auto onToggle = [this](QCheckBox* box, void (TTest::*handler)()) {
        connect(box, &QCheckBox::toggled, this, handler);
    };
    // These boxes do nothing but store their own tick. A box with further effects is connected to
    // its own handler below and must not stand here too, or one click would be stored and counted
    // twice.
    for (QCheckBox* box :
         {PresentInRandomOrder, popUpWindow, ShowFeedback, srtAuto, showBackgroundCover, shuffle, representFailedQs,
          reviewwipeanswers, allowMarking, helpButton, backButton, forwardButton, resetSButton, finishButton, subTbutton,
          unfinishedMenu, timerDisplay, insertCorrectAnswers, allowSaving, allowPrinting, allowFinishedQuestionViewing,
          UseMinimumAsPercentageBaseline, createPDF})
        connect(box, &QCheckBox::toggled, this, [this, box] { OptionClick(box); });
    onToggle(isExam, &TTest::isExamClick);
    onToggle(isSurvey, &TTest::isSurveyCall);
    // Four boxes and the radio group share one handler, which stores all five settings whichever
    // of them changed.
    for (QCheckBox* box : {phpResults, usersLogOn, usersCanRestart, usersCanRetakeTests})
        onToggle(box, &TTest::switchPHP);
    connect(loadUserList, &RadioGroup::itemIndexChanged, this, &TTest::switchPHP);
    onToggle(allowCheating, &TTest::allowCheatingClick);
    onToggle(ShowAnswer, &TTest::ShowAnswerClick);
    onToggle(showResults, &TTest::showResultsDetailedClick);
    onToggle(showResultsSummary, &TTest::showResultsSummaryClick);
    // Choosing the other button unticks the first one as well: one change, not two.
    for (QRadioButton* button : {ResultsSummaryPriority, ResultsSummaryPriorityOff})
        connect(button, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen)
                ResultsSummaryPriorityClick();
        });
    connect(BlankPageColour, &ColourList::colourChanged, this, &TTest::ColourChange);
    // Drop-downs change settings only when the author chooses an entry, not when code shows one.
    connect(TestStyle, &QComboBox::activated, this, &TTest::TestStyleChange);
    connect(controlStyle, &QComboBox::activated, this, &TTest::ControlStyleChange);
    connect(sliderStatus, &QComboBox::activated, this, &TTest::sliderStatusChange);
    connect(takephoto, &QComboBox::activated, this, &TTest::takephotochange);
    connect(VerboseResults, &QComboBox::activated, this, &TTest::vResultsChange);
    connect(OutputOptionsButton, &QPushButton::clicked, this, &TTest::OutputOptionsButtonClick);
    connect(TestPages, &QTabWidget::currentChanged, this, &TTest::TestPagesChange);
    // Code fills the grid and the check list while updating; the handlers are for the author's edits.
    connect(QuestionCategories, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!updating)
            CategoriesSetEditText(item->row());
    });
    connect(SelectedCategories, &QListWidget::itemChanged, this, [this] {
        if (!updating)
            SelectedCategoriesClickCheck();
    });
    connect(LogoFileAdd, &QToolButton::clicked, this, &TTest::LogoFileAddCall);
    connect(LogoFileMin, &QToolButton::clicked, this, &TTest::LogoFileMinCall);
    connect(usrLstFileAdd, &QToolButton::clicked, this, &TTest::usrLstFileAddClick);
    connect(usrLstFileMin, &QToolButton::clicked, this, &TTest::usrLstFileMinClick);
}

// --- The frame ---

ListSlot* TTest::editedList(bool guarded)
{
    // The pointer leads into listSlots, so it must not be kept across a call that adds or removes
    // a list.
    if (currentList < 0 || (guarded && updating))
        return nullptr;
    return &listSlots[static_cast<std::size_t>(currentList)];
}

// One call is one change, however many tags it writes: the five from switchPHP raise the count by
// 1. The count rises even if the values are the same as before, so a caller that minds must
// compare first.
void TTest::storeSettings(ListSlot& slot, std::initializer_list<std::pair<std::string_view, std::string>> values)
{
    for (const auto& [tag, value] : values)
        slot.list.settingsText = setTag(slot.list.settingsText, tag, value);
    ++slot.changeCount;
}

// Needs a current list, which its callers have made sure of through editedList. A missing tag
// reads as 0 and unticks the box.
void TTest::restoreTicks(std::initializer_list<QCheckBox*> boxes)
{
    for (QCheckBox* box : boxes) {
        // The tag is read anew for each box, because setChecked may run a handler that rewrites
        // the settings, including the tag of a box still to come. A box already in the wanted
        // state sends no signal, so its handler does not run.
        const std::string& settings = listSlots[static_cast<std::size_t>(currentList)].list.settingsText;
        box->setChecked(getTagInt(settings, tagOf(box), 0) == 1);
    }
}

// --- Ticks ---

void TTest::OptionClick(QCheckBox* box)
{
    if (ListSlot* slot = editedList(true))
        storeSettings(*slot, {{tagOf(box), tick(box)}});
}

void TTest::ColourChange()
{
    if (ListSlot* slot = editedList(true))
        storeSettings(*slot, {{"BlankPageColour", colourText(BlankPageColour->colour(), HexColourForm::ZeroX)}});
}

// Goes by the stored tags and not by the boxes, since the isExam box may still be ticked while a
// survey has set its tag to 0. If both tags are 1, exam wins and survey is passed as false.
void TTest::showModes()
{
    const std::string& settings = listSlots[static_cast<std::size_t>(currentList)].list.settingsText;
    const bool exam = getTagInt(settings, "isExam", 0) == 1;
    enableForExamAndSurvey(exam, !exam && getTagInt(settings, "isSurvey", 0) == 1);
}

void TTest::isExamClick()
{
    ListSlot* slot = editedList(true);
    if (!slot)
        return;
    // Stored before showModes, which reads the tag back from the settings.
    storeSettings(*slot, {{"isExam", tick(isExam)}});
    showModes();
    // Each box goes back to its stored value. If that ticks isSurvey, isSurveyCall runs and stores
    // isExam as 0.
    if (!isExam->isChecked())
        restoreTicks({allowMarking, allowCheating, ShowAnswer, showBackgroundCover, isSurvey});
}

void TTest::isSurveyCall()
{
    ListSlot* slot = editedList(true);
    if (!slot)
        return;
    // The isExam box keeps its tick, disabled, until the survey is unticked and restores it.
    if (isSurvey->isChecked())
        storeSettings(*slot, {{"isSurvey", "1"}, {"isExam", "0"}});
    else
        storeSettings(*slot, {{"isSurvey", "0"}});
    showModes();
    // Ticking the survey stored isExam as 0, so a box still ticked is unticked here. That runs
    // isExamClick, which stores 0 again and restores its own boxes; isSurvey is unticked already
    // and sends no signal, so the chain ends.
    if (!isSurvey->isChecked())
        restoreTicks({allowMarking, allowCheating, ShowAnswer, ShowFeedback, isExam, showResultsSummary, showResults,
                      UseMinimumAsPercentageBaseline});
}

// allowCheating and ShowAnswer exclude each other: ticking one unticks the other, and unticking
// one leaves the other alone.
void TTest::allowCheatingClick()
{
    ListSlot* slot = editedList(true);
    if (!slot)
        return;
    if (!allowCheating->isChecked()) {
        storeSettings(*slot, {{"allowCheating", "0"}});
        return;
    }
    // If ShowAnswer was ticked, this runs ShowAnswerClick, which stores the 0 and returns at its
    // unticked branch. That early return keeps the two handlers from calling each other in turn.
    // The change count then rises by 2, otherwise by 1.
    ShowAnswer->setChecked(false);
    // ShowAnswer is written here as well, because a box that was already unticked sends no signal
    // and its tag might still differ.
    storeSettings(*slot, {{"ShowAnswer", "0"}, {"allowCheating", "1"}});
}

void TTest::ShowAnswerClick()
{
    ListSlot* slot = editedList(true);
    if (!slot)
        return;
    if (!ShowAnswer->isChecked()) {
        storeSettings(*slot, {{"ShowAnswer", "0"}});
        return;
    }
    allowCheating->setChecked(false);
    storeSettings(*slot, {{"allowCheating", "0"}, {"ShowAnswer", "1"}});
}

void TTest::showResultsDetailedClick()
{
    if (ListSlot* slot = editedList(true)) {
        storeSettings(*slot, {{"showResults", tick(showResults)}});
        updateResultsPriority();
    }
}

void TTest::showResultsSummaryClick()
{
    if (ListSlot* slot = editedList(true)) {
        storeSettings(*slot, {{"showResultsSummary", tick(showResultsSummary)}});
        updateResultsPriority();
    }
}

void TTest::updateResultsPriority()
{
    // The priority is a choice between two kinds of results, so its buttons are open only when
    // both are shown. Disabling them leaves the stored priority as it is.
    const bool both = showResults->isChecked() && showResultsSummary->isChecked();
    ResultsSummaryPriority->setEnabled(both);
    ResultsSummaryPriorityOff->setEnabled(both);
}

void TTest::ResultsSummaryPriorityClick()
{
    if (ListSlot* slot = editedList(true))
        storeSettings(*slot, {{"ResultsSummaryPriority", ResultsSummaryPriority->isChecked() ? "1" : "0"}});
}

void TTest::actionCountKeyPress()
{
    // Only counts the change, so that closing saves the list; no tag is written here.
    if (ListSlot* slot = editedList(true))
        ++slot->changeCount;
}

// --- Users ---

void TTest::switchPHP()
{
    ListSlot* slot = editedList(true);
    if (!slot)
        return;
    storeSettings(*slot, {{"phpResults", tick(phpResults)},
                          {"usersLogOn", tick(usersLogOn)},
                          {"usersCanRestart", tick(usersCanRestart)},
                          {"usersCanRetakeTests", tick(usersCanRetakeTests)},
                          {"loadUserList", std::to_string(loadUserList->itemIndex())}});
    // Both phpResults and usersLogOn decide which of these controls are open, so they are
    // refreshed after every change.
    updateUserControls();
}

void TTest::updateUserControls()
{
    const bool logOn = usersLogOn->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{loadUserList, usrList, usrLstFileLabel, usrLstFile,
                                                            usrLstFileAdd, usrLstFileMin})
        control->setEnabled(logOn);
    // Restarting and retaking need both ticks. With usersLogOn alone the user list is open, but
    // these two stay disabled.
    for (QWidget* control : std::initializer_list<QWidget*>{usersCanRestart, usersCanRetakeTests})
        control->setEnabled(logOn && phpResults->isChecked());
    setGrey(loadUserList, !logOn);
    setGrey(usrList, !logOn);
    // Users come from a file (no choice or the first) or are typed into the grid.
    const bool typed = loadUserList->itemIndex() >= 1;
    for (QWidget* control : std::initializer_list<QWidget*>{usrLstFileLabel, userLstPanel, usrLstFileAdd, usrLstFileMin})
        control->setVisible(!typed);
    usrList->setVisible(typed);
}

// --- Drop-downs and the display rules ---

void TTest::TestStyleChange()
{
    ListSlot* slot = editedList(false);
    const int entry = TestStyle->currentIndex();
    // A drop-down without a chosen entry has index -1, which has no style value.
    if (!slot || entry < 0)
        return;
    const std::string value = stylelist::valueOf(entry, codepage::fromQString(TestStyle->currentText()));
    // The signal also comes when the author picks the entry already shown; comparing first keeps
    // that from marking the list as modified.
    if (value != getTag(slot->list.settingsText, "TestStyle"))
        storeSettings(*slot, {{"TestStyle", value}});
}

void TTest::ControlStyleChange()
{
    if (ListSlot* slot = editedList(false))
        storeSettings(*slot, {{"controlStyle", codepage::fromQString(controlStyle->currentText())}});
}

void TTest::sliderStatusChange()
{
    // The entry's position is what is stored, so reordering the entries, or inserting one before
    // the end, would change the meaning of saved lists. The same holds for takephoto and
    // VerboseResults.
    if (ListSlot* slot = editedList(false))
        storeSettings(*slot, {{"sliderStatus", std::to_string(sliderStatus->currentIndex())}});
}

void TTest::takephotochange()
{
    if (ListSlot* slot = editedList(false))
        storeSettings(*slot, {{"takephoto", std::to_string(takephoto->currentIndex())}});
}

void TTest::vResultsChange()
{
    // Stored one lower than the position: the first entry gives -1, the second 0, the third 1.
    // Code that shows the setting has to add the 1 back.
    if (ListSlot* slot = editedList(false))
        storeSettings(*slot, {{"VerboseResults", std::to_string(VerboseResults->currentIndex() - 1)}});
}

void TTest::OutputOptionsButtonClick()
{
    if (TOutputOptions* window = host->outputOptionsWindow())
        showOnTop(*window);
}
