// The page window's preview marking: the answer objects marked and summed, the marking report
// shown in the inspector, the feedback boxes the page's rules choose, the best answers shown while
// the cheat button is held, the reset, and the limit on selections while the author answers. The
// rules themselves are the marking library's, which the exam program and the web test share.

#include "tmdichild.h"

#include "answerobject.h"
#include "editormainwindow.h"
#include "emptyvalue.h"
#include "feedbackevaluation.h"
#include "hundredths.h"
#include "ovdrag.h"
#include "pageeditorhost.h"
#include "sleeper.h"
#include "tagtext.h"

#include <QAction>
#include <QToolButton>

namespace {

constexpr int highestSumText = 35;
constexpr int lowestSumText = 36;
constexpr int achievedSumText = 37;
constexpr int cheatMenuPeekMs = 1000;

} // namespace

void TMDIChild::connectPreviewButtons()
{
    connect(MarkB, &QToolButton::clicked, this, [this] { MarkAnswer(); });
    connect(ResetB, &QToolButton::clicked, this, [this] { ResetQuestion(); });
    connect(CheatB, &QToolButton::pressed, this, [this] { CheatBMouseDown(); });
    connect(CheatB, &QToolButton::released, this, [this] { CheatBMouseUp(); });
    connect(Cheat1, &QAction::triggered, this, [this] { Cheat1Click(); });
}

// --- Preview selections ---

void TMDIChild::registerButtonSelection(ovObject* button)
{
    chooseAnswer(buttonSelectionOrder, button, getTagInt(pageSettings, "numSelections", 0));
}

void TMDIChild::forgetButtonSelection(ovObject* button)
{
    buttonSelectionOrder.forget(button);
}

void TMDIChild::registerDragSelection(ovObject* item)
{
    chooseAnswer(dragSelectionOrder, item, getTagInt(pageSettings, "numSelections", 0));
}

void TMDIChild::forgetDragSelection(ovObject* item)
{
    dragSelectionOrder.forget(item);
}

bool TMDIChild::dragIntersectsOther(ovObject* item, int left, int top, int right, int bottom)
{
    for (auto& object : table(KindIndex::drag)) {
        auto* other = dynamic_cast<ovDrag*>(object.get());
        if (!other || other == item || !other->exists)
            continue;
        if (other->itemOverlaps({left, top, right, bottom}))
            return true;
    }
    return false;
}

// --- Marking in the preview ---

std::vector<AnswerObject*> TMDIChild::answerObjects(std::initializer_list<KindIndex> order)
{
    std::vector<AnswerObject*> objects;
    for (KindIndex kind : order)
        for (auto& object : table(kind))
            if (auto* answer = dynamic_cast<AnswerObject*>(object.get()); answer && object->exists)
                objects.push_back(answer);
    return objects;
}

std::string TMDIChild::markingReportText(const marking::PageMarks& marks)
{
    std::string report;
    const std::string resultsText = getTag(pageSettings, "ResultsText");
    if (!resultsText.empty() && resultsText != emptyValue)
        report = expandTextReference(resultsText) + "\r\n\r\n";
    return report + marks.report + languageText(highestSumText) + " " + hundredthsText(marks.maxScore) + "\r\n" +
           languageText(lowestSumText) + " " + hundredthsText(marks.minScore) + "\r\n" + languageText(achievedSumText) +
           ": " + hundredthsText(marks.score);
}

std::vector<marking::FeedbackBox> TMDIChild::feedbackSlots()
{
    std::vector<marking::FeedbackBox> boxes;
    for (auto& box : table(KindIndex::feedback)) {
        if (box && box->exists)
            boxes.push_back({getTag(box->props, "id"), getTag(box->props, "FeedbackName")});
        else
            boxes.emplace_back();
    }
    return boxes;
}

void TMDIChild::hideFeedbackBoxes()
{
    for (auto& box : table(KindIndex::feedback))
        if (box)
            box->DestroyControls();
}

void TMDIChild::MarkAnswer()
{
    marks = markAnswers(answerObjects({KindIndex::field, KindIndex::menu, KindIndex::drag, KindIndex::button}),
                        getTagInt(pageSettings, "numSelections", 0));
    markingReport = markingReportText(marks);
    host.showMarkingReport(markingReport);
    hideFeedbackBoxes();
    for (const marking::BoxStep& step : marking::evaluateFeedbackRules(getTag(pageSettings, "fbRules"), marks, feedbackSlots())) {
        ovObject& box = *table(KindIndex::feedback)[static_cast<std::size_t>(step.box)];
        if (step.show)
            box.BuildControls(state, -1, pageCanvas, "0");
        else
            box.DestroyControls();
    }
}

void TMDIChild::ResetQuestion()
{
    for (AnswerObject* object : answerObjects({KindIndex::button, KindIndex::field, KindIndex::menu, KindIndex::drag}))
        object->ResetAnswer();
    hideFeedbackBoxes();
    markingReport.clear();
    marks = {};
    host.showMarkingReport("");
}

void TMDIChild::ShowAnswers()
{
    for (AnswerObject* object : answerObjects({KindIndex::button, KindIndex::field, KindIndex::menu}))
        object->ShowBestAnswer();
    dragSelectionOrder.clear();
    // Every item home first, so that an item's best place is never blocked by another item that
    // still lies where the author put it.
    for (auto& object : table(KindIndex::drag)) {
        if (auto* item = dynamic_cast<ovDrag*>(object.get()); item && item->exists)
            item->slideHome();
    }
    for (AnswerObject* item : answerObjects({KindIndex::drag}))
        item->ShowBestAnswer();
}

void TMDIChild::RestoreUserAnswers()
{
    for (AnswerObject* object : answerObjects({KindIndex::button, KindIndex::field, KindIndex::menu}))
        object->RestoreAnswer();
    dragSelectionOrder.clear();
    for (AnswerObject* item : answerObjects({KindIndex::drag}))
        item->RestoreAnswer();
}

void TMDIChild::Cheat1Click()
{
    ShowAnswers();
    repaint();
    platform::sleepMs(cheatMenuPeekMs);
    RestoreUserAnswers();
}
