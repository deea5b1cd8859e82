// The shared marking cases of answer buttons, menus and drag items run through the exam program's objects: each
// case's page built on the test host with the answers stored as each object's userAnswer, as a page
// shown again holds them, then marked as the window's feedback step marks it.
#include "answercases.h"
#include "runtimetest.h"
#include "tagtext.h"
#include "testenvironment.h"

namespace {

using RuntimeChoiceCases = RuntimeTest;

// The object's block with its answer, and the shipped pictures a button needs to be marked.
std::string blockOf(const answercases::ObjectCase& object)
{
    std::string props = setTag(object.tags, "userAnswer", object.answer);
    if (object.kind == "menu")
        return "<ovMenu>" + props + "</ovMenu>";
    if (object.kind == "drag")
        return "<ovDrag>" + props + "</ovDrag>";
    const bool trueFalse = getTagInt(props, "buttonType", 0) != 0;
    const std::string first = trueFalse ? "tf1" : "s1";
    return "<ovButton>" + setTag(props, first, first + ".gif") + "</ovButton>";
}

TEST_F(RuntimeChoiceCases, EveryButtonMenuAndDragCaseMarksAsWritten)
{
    host->mediaFolder = testenv::programFolder() + "buttons/";
    const std::vector<answercases::PageCase> cases = answercases::fixtureCases({"button", "menu", "drag"});
    ASSERT_FALSE(cases.empty());
    for (const answercases::PageCase& page : cases) {
        const std::string what = answercases::describe(page);
        std::string text = page.pageTags;
        for (const answercases::ObjectCase& object : page.objects)
            text += blockOf(object);
        host->buildPage(text);
        const marking::PageMarks marked = host->markPage();
        for (const answercases::ObjectCase& object : page.objects) {
            const std::optional<marking::AnswerRecord> record = marking::readRecord(marked.results, getTag(object.tags, "id"));
            ASSERT_EQ(record.has_value(), object.record.has_value()) << what;
            if (!record)
                continue;
            EXPECT_EQ(record->total, object.record->total) << what;
            EXPECT_EQ(record->max, object.record->max) << what;
            EXPECT_EQ(record->min, object.record->min) << what;
            EXPECT_EQ(record->rowMatched, object.record->rowMatched) << what;
        }
        EXPECT_EQ(marked.score, page.sums->total) << what << ": the sums";
        EXPECT_EQ(marked.maxScore, page.sums->max) << what << ": the sums";
        EXPECT_EQ(marked.minScore, page.sums->min) << what << ": the sums";
    }
}

} // namespace
