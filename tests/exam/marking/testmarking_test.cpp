// Marking a whole taken test: the questions in presented order into the test's and the
// categories' sums, the correct and incorrect reports, the failed questions and the scores by
// bank question number. A fault here misreports a candidate's result or presents the wrong
// questions again.
#include "resultslines.h"
#include "takentestpages.h"
#include "testmarking.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

using namespace takentest;

struct TestFixture {
    std::vector<testmarking::QuestionPage> pages;
    std::array<std::string, 1000> categories;
    std::array<std::string, 1000> feedback;
    std::string settings;
    int progressSteps = 0;

    testmarking::TestMarks mark()
    {
        testmarking::TakenTest test;
        test.lastQuestion = static_cast<int>(pages.size()) - 1;
        test.page = [this](int index) { return pages.at(static_cast<std::size_t>(index)); };
        test.settingsText = settings;
        test.questionCategories = TextList(categories);
        test.pageFeedbackTexts = feedback;
        test.texts = text;
        test.stepProgress = [this] { ++progressSteps; };
        return testmarking::markQuestions(test);
    }
};

// Bank questions 7 (Maths, full marks), 3 (Maths and Art, half), 0 (no answer object), 12 (Art,
// a question of maximum 0), presented in that order, plus an undecodable page.
TestFixture mixedTest()
{
    TestFixture test;
    test.settings = "<ovCategories><ovCategory>Maths</ovCategory><ovCategory></ovCategory><ovCategory>Art</ovCategory>"
                    "<ovCategory>History</ovCategory></ovCategories><VerboseResults>-1</VerboseResults>";
    test.pages = {{page(selectButton("2", "0", 1)), 7},
                  {page(selectButton("2", "0", 1) + selectButton("2", "-1", 0)), 3},
                  {page(""), 0},
                  {"<q>bad</q>", 5},
                  {page(selectButton("0", "0", 1)), 12}};
    test.categories[7] = "<cat>Maths</cat>";
    test.categories[3] = "<cat>Art</cat><cat>Maths</cat>";
    test.categories[12] = "<cat>Art</cat><cat>maths</cat>";
    return test;
}

TEST(TestMarking, QuestionsGoIntoTheTestAndItsCategories)
{
    TestFixture test = mixedTest();
    const testmarking::TestMarks marks = test.mark();
    EXPECT_EQ(test.progressSteps, 5) << "one step for every page, marked or not";
    EXPECT_EQ(marks.total.value(), 200 + 100 + 0);
    EXPECT_EQ(marks.maximum.value(), 200 + 400 + 0);
    EXPECT_EQ(marks.minimum.value(), 0 - 100 + 0);
    EXPECT_EQ(marks.objectsCounted, 4);

    ASSERT_EQ(marks.categories.size(), 3u) << "the empty category is skipped";
    const testmarking::CategoryMarks& maths = marks.categories[0];
    EXPECT_EQ(maths.name, "Maths");
    EXPECT_EQ(maths.total.value(), 300);
    EXPECT_EQ(maths.maximum.value(), 600);
    EXPECT_EQ(maths.objectsCounted, 3) << "\"maths\" of question 12 is another category";
    const testmarking::CategoryMarks& art = marks.categories[1];
    EXPECT_EQ(art.total.value(), 100);
    EXPECT_EQ(art.maximum.value(), 400);
    EXPECT_EQ(art.minimum.value(), -100);
    EXPECT_EQ(art.objectsCounted, 3);
    EXPECT_FALSE(marks.categories[2].total.hasValue()) << "History has no question: no value";
    EXPECT_EQ(marks.categories[2].total.value(), 0);

    const std::vector<testmarking::QuestionScore> scores = marks.scores;
    ASSERT_EQ(scores.size(), 3u);
    EXPECT_EQ(scores[0].bankNumber, 7);
    EXPECT_EQ(scores[1].bankNumber, 3);
    EXPECT_EQ(scores[1].total, 100);
    EXPECT_EQ(scores[1].maximum, 400);
    EXPECT_EQ(scores[2].bankNumber, 12);
}

TEST(TestMarking, OnlyQuestionsShortOfTheirMaximumFail)
{
    TestFixture test = mixedTest();
    test.feedback[1] = "Try again";
    const testmarking::TestMarks marks = test.mark();
    EXPECT_EQ(marks.failedQuestions, std::vector<int>{3});
    const std::vector<std::string> incorrect = {"<line>t97 2</line><ovBold><size>10</size>", " ",
                                                "<line>Try again</line><ovBold>",
                                                "<line>t39\t1.00 t40 4.00</line>", " ", " ", " "};
    EXPECT_EQ(marks.incorrectLines, incorrect);
    ASSERT_EQ(marks.correctLines.size(), 12u) << "questions 1 and 5, six lines each";
    EXPECT_EQ(marks.correctLines[6], "<line>t97 5</line><ovBold><size>10</size>")
        << "a question of maximum 0 that earned 0 is correct";
}

TEST(TestMarking, ASurveyIsNotMarked)
{
    TestFixture test = mixedTest();
    test.settings += "<isSurvey>1</isSurvey>";
    const testmarking::TestMarks marks = test.mark();
    EXPECT_TRUE(marks.survey);
    EXPECT_EQ(test.progressSteps, 0);
    EXPECT_TRUE(marks.correctLines.empty());
    EXPECT_TRUE(marks.scores.empty());
    EXPECT_FALSE(marks.total.hasValue());
    EXPECT_EQ(marks.categories.size(), 3u) << "the categories are still named for the summary";
}

// A real sum may be any number, the old stand-in for "no value" included.
TEST(TestMarking, NoValueIsNoNumber)
{
    TestFixture test;
    test.pages = {{page(selectButton("-649.87", "-649.87", 1)), 0}, {page(selectButton("1", "0", 1)), 1}};
    const testmarking::TestMarks marks = test.mark();
    EXPECT_EQ(marks.total.value(), -64987 + 100);
    EXPECT_EQ(marks.minimum.value(), -64987);

    TestFixture empty;
    empty.pages = {{page(""), 0}};
    EXPECT_FALSE(empty.mark().total.hasValue());
}

TEST(TestMarking, SumsStayInsideTheirRange)
{
    TestFixture test;
    for (int n = 0; n < 3; ++n)
        test.pages.push_back({page(selectButton("20000000", "0", 1)), n});
    const testmarking::TestMarks marks = test.mark();
    EXPECT_EQ(marks.total.value(), std::numeric_limits<std::int32_t>::max()) << "three times 2e9 hundredths";
    EXPECT_EQ(marks.scores[0].total, 2000000000);
}

TEST(TestMarking, ReportListsKeepAtMost5000Lines)
{
    TestFixture test;
    // Pages of 300 buttons: 200 of them are read, about 800 report lines a page.
    std::string buttons;
    for (int n = 0; n < 300; ++n)
        buttons += selectButton("1", "0", 1);
    for (int n = 0; n < 7; ++n)
        test.pages.push_back({page(buttons), n});
    const testmarking::TestMarks marks = test.mark();
    EXPECT_EQ(marks.correctLines.size(), 5000u);
    EXPECT_EQ(marks.total.value(), 7 * 200 * 100);
}

TEST(TestMarking, FullListsTakeTheSameLinesAsQuestionsMarkedAlone)
{
    // A question's lines beyond what its list still takes are never built: the lists must still
    // hold exactly the lines of each question marked on its own and cut at 5000, in order, while
    // correct and incorrect questions of about 800 lines take turns and fill the two lists at
    // different pages.
    TestFixture test;
    test.settings = "<VerboseResults>1</VerboseResults>";
    std::string correct, incorrect;
    for (int n = 0; n < 200; ++n) {
        correct += selectButton("1", "0", 1, "c" + std::to_string(n));
        incorrect += selectButton("1", "0", n % 2, "i" + std::to_string(n));
    }
    for (int n = 0; n < 16; ++n)
        test.pages.push_back({page(n % 3 == 0 ? correct : incorrect), n});
    const testmarking::TestMarks marks = test.mark();

    std::vector<std::string> correctLines, incorrectLines;
    for (std::size_t n = 0; n < test.pages.size(); ++n) {
        const testmarking::QuestionMarks alone =
            testmarking::markQuestion(test.pages[n].text, static_cast<int>(n), "", report(testmarking::objectLinesWithBounds));
        for (const std::string& line : alone.lines)
            resultslines::addResultsLine(alone.total == alone.maximum ? correctLines : incorrectLines, line);
    }
    ASSERT_EQ(incorrectLines.size(), 5000u);
    ASSERT_GT(correctLines.size(), 4000u);
    EXPECT_EQ(marks.correctLines, correctLines);
    EXPECT_EQ(marks.incorrectLines, incorrectLines);
}

TEST(TestMarking, CategoryNames)
{
    std::string thirtyFive;
    for (int n = 0; n < 35; ++n)
        thirtyFive += "<ovCategory>C" + std::to_string(n) + "</ovCategory>";
    const std::vector<std::string> names = testmarking::categoryNames(thirtyFive);
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(names.back(), "C29");
    EXPECT_TRUE(testmarking::categoryNames("0").empty());
}

} // namespace
