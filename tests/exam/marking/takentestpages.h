#pragma once
// Saved page texts of a taken test for the marking tests: answer objects as the exam program
// stores them, each with the candidate's userAnswer, put together into question pages.

#include "questionmarking.h"

#include <string>

namespace takentest {

inline const std::string empty = "-empty45646-";

// Language text n reads "t" + n, so that a report shows which text stands where.
inline std::string text(int n)
{
    return "t" + std::to_string(n);
}

inline testmarking::ReportSettings report(int verboseResults = testmarking::objectLines)
{
    return {verboseResults, text};
}

inline std::string element(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

inline std::string selectButton(const std::string& selected, const std::string& notSelected, int answer,
                                const std::string& name = empty)
{
    return element("ovButton", "<id>B" + name + "</id><buttonType>0</buttonType>" +
                                   element("buttonMarkIfSelected", selected) + element("buttonMarkIfNotSelected", notSelected) +
                                   element("ButtonName", name) + element("buttonResultsText", empty) +
                                   element("userAnswer", std::to_string(answer)));
}

inline std::string trueFalseButton(const std::string& t, const std::string& f, const std::string& none, int answer,
                                   const std::string& name = empty)
{
    return element("ovButton", "<buttonType>1</buttonType>" + element("buttonMarkIfTrueSelected", t) +
                                   element("buttonMarkIfFalseSelected", f) + element("buttonMarkIfNoTFSelection", none) +
                                   element("ButtonName", name) + element("buttonResultsText", empty) +
                                   element("userAnswer", std::to_string(answer)));
}

// A field of the edit type with its fAnswers list ("<fa0>Paris</fa0><ft0>2</ft0>"), its two other
// marks and the stored (escaped) answer.
inline std::string field(int editType, const std::string& answers, const std::string& storedAnswer,
                         const std::string& incorrect = "0", const std::string& notAnswered = "0",
                         const std::string& name = "Capital")
{
    return element("ovField", element("FieldEditType", std::to_string(editType)) + element("FieldName", name) +
                                  element("FieldMarkIfIncorrect", incorrect) + element("FieldMarkIfNotSelected", notAnswered) +
                                  element("fAnswers", answers) + element("FieldResultsText", empty) +
                                  element("userAnswer", storedAnswer));
}

// One accepted answer of a field, or one item of a menu.
inline std::string slot(const char* textTag, const char* markTag, int k, const std::string& text, const std::string& mark)
{
    const std::string n = std::to_string(k);
    return element(textTag + n, text) + element(markTag + n, mark);
}
inline std::string answer(int k, const std::string& text, const std::string& mark)
{
    return slot("fa", "ft", k, text, mark);
}
inline std::string item(int k, const std::string& text, const std::string& mark)
{
    return slot("mi", "mt", k, text, mark);
}

inline std::string menu(const std::string& items, const std::string& storedAnswer, const std::string& notChosen = "0",
                        const std::string& name = "Colour")
{
    return element("ovMenu", element("MenuName", name) + element("MenuMarkIfNotSelected", notChosen) +
                                 element("mItems", items) + element("MenuResultsText", empty) +
                                 element("userAnswer", storedAnswer));
}

// targets: the stored targets value (" 0,Paris,1,200,200,100,100;").
inline std::string dragItem(const std::string& targets, const std::string& storedAnswer, const std::string& notPlaced = "0",
                            const std::string& name = "City")
{
    return element("ovDrag", element("DragName", name) + element("DragMarkIfNotSelected", notPlaced) +
                                 element("targets", targets) + element("DragResultsText", empty) +
                                 element("userAnswer", storedAnswer));
}

// A question page holding the objects, with the page's results text and more page tags.
inline std::string page(const std::string& objects, const std::string& resultsText = empty, const std::string& more = "")
{
    return "<ovQuestion>" + element("ResultsText", resultsText) + more + objects + "</ovQuestion>";
}

inline testmarking::QuestionMarks mark(const std::string& objects, const std::string& more = "",
                                       int verboseResults = testmarking::objectLines)
{
    return testmarking::markQuestion(page(objects, empty, more), 0, "", report(verboseResults));
}

} // namespace takentest
