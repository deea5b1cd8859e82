// The runtime answer button's answer: saving, marking with its tick or cross, and the best,
// restored and reset answers of the Cheat and Reset buttons.
#include "ovbutton.h"

#include "markpicture.h"
#include "runtimewindow.h"
#include "tagtext.h"

namespace runtime {
namespace {

// The tick or cross stands 15 pixels into the button from its right edge, its lower edge 5
// pixels below the button's.
constexpr int buttonMarkInset = 15;
constexpr int markDrop = 5;

} // namespace

std::string ovButton::SaveToText()
{
    props = setTag(props, "userAnswer", std::to_string(buttonState));
    return ovObject::SaveToText();
}

void ovButton::MarkAnswer(std::int32_t& totalSum, std::int32_t& maxSum, std::int32_t& minSum, std::string& record,
                          marking::SelectionPair& selection)
{
    const QWidget* first = face();
    if (!first)
        return;
    const marking::ButtonMarks marks = marking::buttonMarksOf(props);
    if (!marks.trueFalse)
        selection = {marks.selected, marks.notSelected};
    const marking::AnswerRecord marked = marking::markButton(marks, buttonState);
    if (!marking::addRecord(totalSum, maxSum, minSum, record, getTag(props, "id"), marked) ||
        buttonState == marking::noChoice)
        return;
    const QPixmap& mark = marking::earnsTick(marked) ? window.tickPicture() : window.crossPicture();
    showMarkPicture(tickImage, parent, mark,
                    QPoint(first->x() + first->width() - buttonMarkInset, first->y() + first->height() - mark.height() + markDrop));
}

void ovButton::ShowBestAnswer()
{
    hidePictures(pointerOver);
    const int best = marking::bestButtonAnswer(marking::buttonMarksOf(props));
    if (isTrueFalse()) {
        setShown(truePicture, best == marking::trueChosen);
        setShown(falsePicture, best == marking::falseChosen);
    } else {
        setShown(selectedPicture, best == marking::trueChosen);
    }
    showOnPlainFace(best);
}

void ovButton::RestoreAnswer()
{
    if (isTrueFalse()) {
        showTrueFalseState(buttonState);
        return;
    }
    if (buttonState != marking::noChoice) {
        setShown(selectedPicture, true);
        window.registerButtonSelection(*this);
    } else {
        setShown(selectedPicture, false);
        window.forgetButtonSelection(*this);
    }
    showOnPlainFace(buttonState);
}

void ovButton::ResetAnswer()
{
    buttonState = marking::noChoice;
    window.forgetButtonSelection(*this);
    hidePictures(pointerOver);
    showOnPlainFace(buttonState);
    delete tickImage;
    props = setTag(props, "userAnswer", "0");
}

} // namespace runtime
