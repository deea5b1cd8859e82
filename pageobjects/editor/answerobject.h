#pragma once
// What the page's preview does with every answer kind (answer field, drop-down menu, drag item,
// answer button): mark it, offer its outcomes to the feedback-rules editor, show its best answer,
// bring back what was given and reset it. A kind derives from ovObject and from this; the page
// window marks its answer objects in one pass with markAnswers.

#include "answerrecord.h"
#include "buttonmarking.h"
#include "selectionorder.h"

#include <cstdint>
#include <string>
#include <vector>

class ovObject;

class AnswerObject {
public:
    virtual ~AnswerObject() = default;

    // In the preview: adds the object's total, max and min (hundredths) to the running sums,
    // appends its report lines to report and its results record to results.
    virtual void MarkAnswer(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                            std::string& results) = 0;
    // The page's marking call. An object whose highest and lowest marks count under the page's
    // limit on selections (a select button) adds only its total and hands back its two marks in
    // selection; every other object marks as MarkAnswer does and leaves selection as it is.
    virtual void MarkOnPage(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                            std::string& results, marking::SelectionPair& selection)
    {
        (void)selection;
        MarkAnswer(score, maxScore, minScore, report, results);
    }
    // The outcome list ("<c>...</c>" entries, entry n for the outcome whose rowMatched is n).
    virtual std::string ChoiceList() = 0;
    virtual void ShowBestAnswer() = 0;
    virtual void RestoreAnswer() = 0;
    virtual void ResetAnswer() = 0;
};

// The page's marking: the sums start at 0 and the texts empty, then every object's MarkOnPage
// runs in the order given (fields, menus, drag items, buttons; each table in its own order). The
// select buttons' marks that count then add to the highest and lowest sums what at most
// numSelections of them can give (0, or 11 and more: every one, marking::pageSelectionLimit).
marking::PageMarks markAnswers(const std::vector<AnswerObject*>& inMarkingOrder, int numSelections = 0);

// Records object as chosen in the preview under the page's limit of numSelections; the answer
// object that falls out of the order is reset.
void chooseAnswer(SelectionOrder<ovObject>& order, ovObject* object, int numSelections);
