// The answer button in the preview: the pictures following the pointer, choosing with its sounds,
// the page's limit on selections, marking, and the best, restored and reset answers.
#include "ovbutton.h"

#include "buttonmarking.h"
#include "choicelist.h"
#include "editormainwindow.h"
#include "emptyvalue.h"
#include "hundredths.h"
#include "markpicture.h"
#include "mediasignature.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "paths.h"
#include "tagtext.h"
#include "textoperations.h"

namespace {

// Language text that leads the line with the mark in the report.
constexpr int buttonMarkLine = 107;

// Outcome lists (language texts): no choice, then selected, or True and False.
constexpr int notSelectedEntry = 270;
constexpr int selectedEntry = 271;
constexpr int trueSelectedEntry = 272;
constexpr int falseSelectedEntry = 273;

// The tick or cross stands 15 pixels into the button from its right edge, its lower edge 5
// pixels below the button's.
constexpr int buttonMarkInset = 15;
constexpr int markDrop = 5;

// Picture slots of the roles.
constexpr int pointerOver = 1;
// Lies above pointerOver in the stack, so the hover picture need not be hidden when the button is
// selected.
constexpr int selectedPicture = 2;
constexpr int truePicture = 3;
constexpr int falsePicture = 4;
constexpr int trueOverFalseHalf = 5;
constexpr int falseOverTrueHalf = 6;

} // namespace

void ovButton::playClickSound(const char* soundTag)
{
    const std::string sound = getTag(props, soundTag);
    // "0" stands for no sound. A file that is gone or fails the signature check leaves the click
    // silent; the answer is not affected.
    if (sound == "0" || !paths::isExistingFile(sound) || !checkMediaSignature(sound))
        return;
    editorMainWindow().playSound(sound);
}

void ovButton::PreviewMouseMove()
{
    // Only ever shows the picture; EndHover takes it away.
    if (mode == pagestate::preview)
        setVisible(pointerOver, true);
}

void ovButton::PreviewMouseDown()
{
    if (mode != pagestate::preview)
        return;
    // answerState still holds the old answer, as the release changes it: noChoice means this press
    // is about to select. Pressing a selected button plays nothing and keeps its picture until
    // PreviewClick.
    if (answerState == marking::noChoice && images[selectedPicture]) {
        setVisible(selectedPicture, true);
        playClickSound("ButtonSound1");
    }
    // The tick or cross judged the earlier answer, so it goes as soon as a new one begins.
    delete markImage;
}

void ovButton::PreviewClick()
{
    if (mode != pagestate::preview)
        return;
    // Each click turns the answer round, and the page hears of both directions because it keeps
    // the limit on selections.
    if (answerState != marking::noChoice) {
        answerState = marking::noChoice;
        ownerPage().preview().forgetButtonSelection(this);
        setVisible(selectedPicture, false);
    } else {
        // The state is set before the page is told. The selected picture is already up from
        // PreviewMouseDown.
        answerState = marking::trueChosen;
        ownerPage().preview().registerButtonSelection(this);
    }
}

// The rule gives pairs of picture number and visibility, and a picture it does not name stays as
// it is. Its picture 6 is slot 5, trueOverFalseHalf.
void ovButton::TrueFalseMouseMove(int x)
{
    if (mode != pagestate::preview)
        return;
    // The rule numbers pictures from 1, as the tf tags do; the slots count from 0.
    for (const auto& [picture, shown] : marking::trueFalseHoverPictures(answerState, x, splitX))
        setVisible(picture - 1, shown);
}

// At most one of the two answer pictures shows, and noChoice hides both. The hover pictures go
// too, having been picked for the answer before; the next move picks them again.
void ovButton::showTrueFalseAnswer(int answer)
{
    setVisible(truePicture, answer == marking::trueChosen);
    setVisible(falsePicture, answer == marking::falseChosen);
    setVisible(trueOverFalseHalf, false);
    setVisible(falseOverTrueHalf, false);
}

void ovButton::TrueFalseMouseDown(int x)
{
    if (mode != pagestate::preview)
        return;
    delete markImage;
    // Only a look ahead: answerState stays unchanged. Were it stored here, the release would apply
    // the rule a second time to the new answer.
    const int coming = marking::trueFalseChoice(answerState, x, splitX);
    showTrueFalseAnswer(coming);
    if (coming == marking::trueChosen)
        playClickSound("ButtonSound2");
    else if (coming == marking::falseChosen)
        playClickSound("ButtonSound3");
}

void ovButton::TrueFalseMouseUp(int x)
{
    if (mode != pagestate::preview)
        return;
    // Worked out again from the release's own x, so a pointer drawn across splitX during the press
    // can end in another answer than the one first shown.
    answerState = marking::trueFalseChoice(answerState, x, splitX);
    showTrueFalseAnswer(answerState);
}

void ovButton::MarkAnswer(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                          std::string& results)
{
    std::int32_t selectedMark = 0;
    std::int32_t notSelectedMark = 0;
    MarkAnswer(score, maxScore, minScore, report, results, selectedMark, notSelectedMark);
}

void ovButton::MarkAnswer(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                          std::string& results, std::int32_t& selectedMark, std::int32_t& notSelectedMark)
{
    // Outside the preview, or before the pictures exist, the sums, report and results stay
    // untouched; showMark also relies on slot 0.
    if (mode != pagestate::preview || !images[0])
        return;
    const marking::ButtonMarks marks = marking::buttonMarksOf(props);
    const marking::AnswerRecord record = marking::markButton(marks, answerState);
    // A true/false button leaves both of these as the caller set them.
    if (!marks.trueFalse) {
        selectedMark = marks.selected;
        notSelectedMark = marks.notSelected;
    }
    const std::string name = getTag(props, kind.nameTag);
    const bool named = name != emptyValue;
    report += languageText(marking::buttonReportHeading(marks.trueFalse, named));
    if (named)
        report += " " + name;
    report += crLf;
    const std::string resultsText = getTag(props, "buttonResultsText");
    if (!resultsText.empty() && resultsText != emptyValue)
        report += ownerPage().relays().expandTextReference(resultsText) + crLf;
    report += languageText(marking::buttonOutcomeLine(marks.trueFalse, answerState)) + crLf;
    // When addRecord does not count the record, the report gets no mark line and the button no
    // tick or cross.
    const bool counted = marking::addRecord(score, maxScore, minScore, results, getTag(props, "id"), record);
    if (counted)
        report += languageText(buttonMarkLine) + " " + hundredthsText(record.total) + crLf;
    report += crLf;
    // An unanswered button may still count towards the sums, but no tick or cross is drawn on it.
    if (counted && answerState != marking::noChoice)
        showMark(marking::earnsTick(record));
}

void ovButton::MarkOnPage(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                          std::string& results, marking::SelectionPair& selection)
{
    if (isTrueFalse()) {
        MarkAnswer(score, maxScore, minScore, report, results);
        return;
    }
    // These two take the button's own limits and are then dropped, so maxScore and minScore stay
    // unchanged; the page gets both marks through selection instead.
    std::int32_t ownMax = 0;
    std::int32_t ownMin = 0;
    MarkAnswer(score, ownMax, ownMin, report, results, selection.selected, selection.notSelected);
}

void ovButton::showMark(bool tick)
{
    const QLabel* button = images[0];
    const QPixmap picture = tick ? ownerPage().preview().tickImage() : ownerPage().preview().crossImage();
    // For a button at 450, 350 of 100 by 40 and a picture 20 high, this gives 535, 375, so the
    // picture's lower edge is at 395.
    const QPoint at(button->x() + button->width() - buttonMarkInset, button->y() + button->height() + markDrop - picture.height());
    showMarkPicture(markImage, parentControl, picture, at);
}

std::string ovButton::ChoiceList()
{
    if (isTrueFalse())
        return marking::choiceListText(
            {languageText(notSelectedEntry), languageText(trueSelectedEntry), languageText(falseSelectedEntry)});
    return marking::choiceListText({languageText(notSelectedEntry), languageText(selectedEntry)});
}

void ovButton::ResetAnswer()
{
    if (mode != pagestate::preview)
        return;
    answerState = marking::noChoice;
    // Slot 0 stays visible, as it is the resting picture.
    hidePictures(1);
    delete markImage;
}

void ovButton::ShowBestAnswer()
{
    if (mode != pagestate::preview)
        return;
    // Needed first because showTrueFalseAnswer leaves slots 1 and 2 alone. answerState is not
    // changed here, so RestoreAnswer can bring the given answer back.
    hidePictures(1);
    const int best = marking::bestButtonAnswer(marking::buttonMarksOf(props));
    if (isTrueFalse())
        showTrueFalseAnswer(best);
    else
        setVisible(selectedPicture, best == marking::trueChosen);
}

void ovButton::RestoreAnswer()
{
    // Has no mode test of its own; CreateControls calls it during a build, when some slots may
    // still be empty.
    if (isTrueFalse())
        showTrueFalseAnswer(answerState);
    else
        setVisible(selectedPicture, answerState != marking::noChoice);
}
