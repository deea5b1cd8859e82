#include "answerobject.h"

marking::PageMarks markAnswers(const std::vector<AnswerObject*>& inMarkingOrder)
{
    marking::PageMarks marks;
    for (AnswerObject* object : inMarkingOrder)
        object->MarkAnswer(marks.score, marks.maxScore, marks.minScore, marks.report, marks.results);
    return marks;
}
