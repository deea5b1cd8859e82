// The answer field's answers and its preview: the working copy and its grids, lists dropped from
// the pasteboard window, typing into the box, marking, and the best, restored and reset answers.
#include "ovfield.h"

#include "answerreport.h"
#include "codepage.h"
#include "editormainwindow.h"
#include "emptyvalue.h"
#include "fieldentry.h"
#include "fieldkeys.h"
#include "fieldmarking.h"
#include "inspector.h"
#include "markpicture.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "screencursor.h"
#include "tagtext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The tick or cross stands this far above the box's top, at its right edge.
constexpr int fieldMarkRaise = 12;

} // namespace

// The accepted answers come from the working copy, not from fAnswers, so it must be filled before
// marking or looking up the best answer.
marking::FieldAnswers ovField::markingInput() const
{
    return {editType(), getTag(props, "FieldMarkIfIncorrect"), getTag(props, "FieldMarkIfNotSelected"), answers};
}

bool ovField::refusesAuthorText(const std::string& value) const
{
    return !acceptsAuthorValue(value);
}

void ovField::dropOnGrid(const std::string& carried)
{
    const marking::DroppedList dropped = marking::readDroppedList(carried, marking::fieldListTags);
    // A carried text without readable lines leaves the present answers as they are.
    if (dropped.texts.empty())
        return;
    // The grid, the working copy and fAnswers then hold exactly the dropped lines.
    answers = {};
    // The slots were emptied first, so a shorter list leaves no old lines behind: three lines
    // dropped on five answers fill slots 0 to 2, and slots 3 and 4 stay empty.
    for (std::size_t k = 0; k < dropped.texts.size(); ++k) {
        answers.texts[k] = dropped.texts[k];
        answers.marks[k] = dropped.marks[k];
    }
    // ApplyInspectorEdit ignores a field that is neither selected nor in a group frame, hence the
    // detour through asSelected.
    asSelected([&] { ApplyInspectorEdit("fAnswers", dropped.list); });
    answersChanged = false;
}

void ovField::PasteTargetList()
{
    const std::string carried = editorMainWindow().pasteboardText();
    if (carried.empty() || refusesAuthorText(carried))
        return;
    // If this field was the selected one, its pending answer edits are stored as it is deselected,
    // before the pasted list replaces them.
    ownerPage().selection().deselectAll();
    SetSelected(true);
    const marking::DroppedList dropped = marking::readDroppedList(carried, marking::fieldListTags);
    if (!dropped.texts.empty()) {
        ApplyInspectorEdit("fAnswers", dropped.list);
        // The working copy still holds the old answers here. With the flag cleared, BuildControls
        // refills it from the new fAnswers; with the flag set, it would store the old answers over
        // the pasted list.
        answersChanged = false;
    }
    BuildControls(mode, -1, parentControl, "0");
    inspector().showFieldSettings(props);
    resetScreenCursor();
}

std::string ovField::typedAnswer() const
{
    if (answerEdit_)
        return codepage::fromQString(answerEdit_->text());
    if (answerMemo_)
        return codepage::fromQString(answerMemo_->toPlainText());
    return {};
}

void ovField::setTypedAnswer(const std::string& text)
{
    if (answerEdit_)
        answerEdit_->setText(codepage::toQString(text));
    if (answerMemo_)
        answerMemo_->setPlainText(codepage::toQString(text));
}

// The edit type is read through a callback when the filter asks for it, not fixed when the box is
// made. Both callbacks use this field, so it must outlive their use.
void ovField::filterKeys(QWidget* box)
{
    new FieldKeys(box, codepage::current(), {[this] { return editType(); }, [this] { delete markImage_; }});
}

void ovField::MarkAnswer(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                         std::string& results)
{
    if (mode != pagestate::preview || (!answerEdit_ && !answerMemo_) || isCountDown)
        return;
    const marking::FieldMark mark = marking::markField(markingInput(), typedAnswer());
    const std::string name = getTag(props, kind.nameTag);
    // The result decides two things below: an answer that is not counted is reported without a
    // total and gets no tick or cross.
    const bool counted = marking::addRecord(score, maxScore, minScore, results, getTag(props, "id"), mark.record);
    report += reportLines({languageText(marking::fieldReportHeading(editType(), name != emptyValue)), name,
                           getTag(props, "FieldResultsText"), mark.answer,
                           counted ? std::optional(mark.record.total) : std::nullopt},
                          ownerPage());
    // An empty answer gets no picture, even when its mark for no answer is counted.
    if (counted && !mark.answer.empty())
        showMark(marking::earnsTick(mark.record));
}

void ovField::showMark(bool tick)
{
    QWidget* box = contentControl();
    if (!box)
        return;
    const QPixmap picture = tick ? ownerPage().preview().tickImage() : ownerPage().preview().crossImage();
    // For a box at (450, 350) that is 140 wide, the point is (590, 338).
    showMarkPicture(markImage_, parentControl, picture, QPoint(box->x() + box->width(), box->y() - fieldMarkRaise));
}

void ovField::ShowBestAnswer()
{
    if (mode != pagestate::preview || (!answerEdit_ && !answerMemo_) || isCountDown)
        return;
    // Calling this again before RestoreAnswer would save the best answer in place of the
    // candidate's text.
    savedAnswer = typedAnswer();
    setTypedAnswer(marking::bestFieldAnswer(markingInput()));
}

// Needs no check for the preview state, because setTypedAnswer does nothing when there is no box.
void ovField::RestoreAnswer()
{
    if (!isCountDown)
        setTypedAnswer(savedAnswer);
}

void ovField::ResetAnswer()
{
    if (mode != pagestate::preview || (!answerEdit_ && !answerMemo_) || isCountDown)
        return;
    // Removed here directly, so an old tick or cross does not stay beside the initial value.
    delete markImage_;
    setTypedAnswer(initialValue());
}
