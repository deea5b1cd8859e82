/*
 * Marks a page's answers in one pass, and resets the answer that a new choice pushes out.
 */
#include "answerobject.h"

#include "ovobject.h"

marking::PageMarks markAnswers(const std::vector<AnswerObject*>& inMarkingOrder, int numSelections)
{
    marking::PageMarks marks;
    std::vector<marking::SelectionPair> selections;
    for (AnswerObject* object : inMarkingOrder) {
        // A fresh pair for each object: one that leaves it untouched hands on the default, not the
        // marks of the object before.
        marking::SelectionPair selection;
        object->MarkOnPage(marks.score, marks.maxScore, marks.minScore, marks.report, marks.results, selection);
        selections.push_back(selection);
    }
    marking::addSelectionBounds(marks.maxScore, marks.minScore, selections, marking::pageSelectionLimit(numSelections));
    return marks;
}

void chooseAnswer(SelectionOrder<ovObject>& order, ovObject* object, int numSelections)
{
    // Whatever enters the order must also be an AnswerObject; otherwise the reference cast throws
    // std::bad_cast.
    if (ovObject* fallsOut = order.choose(object, numSelections))
        dynamic_cast<AnswerObject&>(*fallsOut).ResetAnswer();
}
