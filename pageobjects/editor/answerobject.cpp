#include "answerobject.h"

#include "ovobject.h"

marking::PageMarks markAnswers(const std::vector<AnswerObject*>& inMarkingOrder, int numSelections)
{
    marking::PageMarks marks;
    std::vector<marking::SelectionPair> selectable;
    for (AnswerObject* object : inMarkingOrder) {
        marking::SelectionPair selection;
        object->MarkOnPage(marks.score, marks.maxScore, marks.minScore, marks.report, marks.results, selection);
        if (marking::countsForSelection(selection))
            selectable.push_back(selection);
    }
    if (!selectable.empty()) {
        const marking::SelectionBounds bounds = marking::selectionBounds(selectable, numSelections);
        marks.maxScore += bounds.max;
        marks.minScore += bounds.min;
    }
    return marks;
}

void chooseAnswer(SelectionOrder<ovObject>& order, ovObject* object, int numSelections)
{
    if (ovObject* fallsOut = order.choose(object, numSelections))
        dynamic_cast<AnswerObject&>(*fallsOut).ResetAnswer();
}
