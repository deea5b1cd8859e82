#pragma once
// Marking a taken test, question by question: each question page's saved page text is marked
// (questionmarking.h) and its lines, sums and counts go into the sums of the test and of its
// categories, its report into the correct or the incorrect lines, and a question that did not
// earn its maximum into the failed questions. What follows (totals, percentages, summary lines,
// the second pass) works on the result.

#include "marksum.h"
#include "questionmarking.h"
#include "textlist.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace testmarking {

// The most categories a test has.
inline constexpr std::size_t categoryCapacity = 30;

// A question page of the test: its saved page text and its bank question number.
struct QuestionPage {
    std::string text;
    int bankNumber = -1;
};

struct TakenTest {
    // Pages 0 to lastQuestion are marked.
    int lastQuestion = -1;
    std::function<QuestionPage(int index)> page;
    std::string_view settingsText;
    // By bank question number: the "<cat>" + name + "</cat>" elements of each question.
    TextList questionCategories;
    // By page index: the feedback the page's rules chose.
    std::span<const std::string> pageFeedbackTexts;
    LanguageTexts texts;
    // Called once for each question page, before it is marked.
    std::function<void()> stepProgress;
};

struct CategoryMarks {
    std::string name;
    MarkSum total, maximum, minimum;
    int objectsCounted = 0;
};

struct QuestionScore {
    int bankNumber = -1;
    std::int32_t total = 0;
    std::int32_t maximum = 0;
};

struct TestMarks {
    // A survey is not marked: no question was looked at.
    bool survey = false;
    MarkSum total, maximum, minimum;
    int objectsCounted = 0;
    // The categories of the test setting ovCategories, in order.
    std::vector<CategoryMarks> categories;
    // The reports of the questions that earned their maximum, and of the others.
    std::vector<std::string> correctLines, incorrectLines;
    // Bank question numbers of the questions that did not earn their maximum, in page order.
    std::vector<int> failedQuestions;
    // Each marked question's total and maximum.
    std::vector<QuestionScore> scores;
};

// The category names of a test, from the value of its setting ovCategories: the non-empty
// ovCategory values in order, at most categoryCapacity. Selection and marking both read them
// here, so an empty entry hides no category from either.
std::vector<std::string> categoryNames(std::string_view ovCategories);

TestMarks markQuestions(const TakenTest& test);

} // namespace testmarking
