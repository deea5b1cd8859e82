// The shared marking cases that the marking library, the exam program's objects and the web test
// run, marked here from saved page texts as a taken test is marked: a rule that differs fails.
#include "answercases.h"
#include "questionmarking.h"

#include "tagescape.h"
#include "tagtext.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const std::map<std::string, std::string> elements = {
    {"field", "ovField"}, {"button", "ovButton"}, {"menu", "ovMenu"}, {"drag", "ovDrag"}};

TEST(SharedMarkingCases, EveryCaseMarksAsWrittenFromItsSavedPage)
{
    const std::vector<answercases::PageCase> cases = answercases::fixtureCases({"field", "button", "menu", "drag"});
    ASSERT_FALSE(cases.empty());
    for (const answercases::PageCase& page : cases) {
        std::string text = "<ovQuestion>" + page.pageTags;
        for (const answercases::ObjectCase& object : page.objects) {
            const std::string& name = elements.at(object.kind);
            // A saved page holds a field's answer escaped; the other kinds' answers are numbers.
            const std::string answer = object.kind == "field" ? escapeTagText(object.answer) : object.answer;
            text += "<" + name + ">" + setTag(object.tags, "userAnswer", answer) + "</" + name + ">";
        }
        text += "</ovQuestion>";
        const testmarking::QuestionMarks marks = testmarking::markQuestion(text, 0, "", {});
        const std::string what = answercases::describe(page);
        EXPECT_TRUE(marks.marked) << what;
        EXPECT_EQ(marks.total, page.sums->total) << what;
        EXPECT_EQ(marks.maximum, page.sums->max) << what;
        EXPECT_EQ(marks.minimum, page.sums->min) << what;
    }
}

} // namespace
