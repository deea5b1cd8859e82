/*
 * Marks a test in one pass over its pages and gathers everything in one TestMarks. The categories
 * are set up first with empty sums; then each page is marked, its question's sums go to the test
 * and to every category it belongs to, and its report lines go to one of two lists. The lines
 * already in those lists decide how much room the next question gets, so the result depends on the
 * page order.
 */
#include "testmarking.h"

#include "resultslines.h"
#include "tagtext.h"

#include <algorithm>

namespace testmarking {
namespace {

bool inCategory(const TakenTest& test, int bankNumber, std::string_view name)
{
    // The sign is checked before the cast, as a negative number would turn into a huge index.
    if (bankNumber < 0 || static_cast<std::size_t>(bankNumber) >= test.questionCategories.size())
        return false;
    // Searching with both tags makes the whole name count: "Art" is not found in an element
    // holding "Art history".
    const std::string element = "<cat>" + std::string(name) + "</cat>";
    return test.questionCategories[static_cast<std::size_t>(bankNumber)].find(element) != std::string_view::npos;
}

void addTo(CategoryMarks& category, const QuestionMarks& question)
{
    category.total.add(question.total);
    category.maximum.add(question.maximum);
    category.minimum.add(question.minimum);
    category.objectsCounted += question.counts.total();
}

void append(std::vector<std::string>& lines, std::vector<std::string>&& question)
{
    for (std::string& line : question)
        resultslines::addResultsLine(lines, std::move(line));
}

std::string_view feedbackOf(const TakenTest& test, int index)
{
    const auto at = static_cast<std::size_t>(index);
    return at < test.pageFeedbackTexts.size() ? std::string_view(test.pageFeedbackTexts[at]) : std::string_view();
}

} // namespace

std::vector<std::string> categoryNames(std::string_view ovCategories)
{
    std::string categories(ovCategories);
    std::vector<std::string> names;
    std::string name;
    while (names.size() < categoryCapacity && cutNextTag(categories, "ovCategory", name)) {
        if (!name.empty())
            names.push_back(name);
    }
    return names;
}

TestMarks markQuestions(const TakenTest& test)
{
    TestMarks marks;
    for (std::string& name : categoryNames(getTag(test.settingsText, "ovCategories")))
        marks.categories.push_back({std::move(name), {}, {}, {}, 0});
    // The categories stay in a survey's result, with zero sums.
    if (getTagInt(test.settingsText, "isSurvey", 0) != 0) {
        marks.survey = true;
        return marks;
    }
    const ReportSettings settings{getTagInt(test.settingsText, "VerboseResults", objectLines), test.texts};
    for (int index = 0; index <= test.lastQuestion; ++index) {
        if (test.stepProgress)
            test.stepProgress();
        const QuestionPage page = test.page(index);
        // The sizes are unsigned: without std::min a list longer than the capacity would wrap
        // round to an enormous room.
        const LineRoom room{resultslines::capacity - std::min(resultslines::capacity, marks.correctLines.size()),
                            resultslines::capacity - std::min(resultslines::capacity, marks.incorrectLines.size())};
        QuestionMarks question = markQuestion(page.text, index, feedbackOf(test, index), settings, room);
        if (!question.marked)
            continue;
        marks.scores.push_back({page.bankNumber, question.total, question.maximum});
        marks.total.add(question.total);
        marks.maximum.add(question.maximum);
        marks.minimum.add(question.minimum);
        marks.objectsCounted += question.counts.total();
        // A question in two categories counts in both, so category sums need not add up to the
        // test's.
        for (CategoryMarks& category : marks.categories) {
            if (inCategory(test, page.bankNumber, category.name))
                addTo(category, question);
        }
        // A question whose total and maximum are both 0 counts as correct. Either branch moves the
        // lines out, so question.lines must not be read afterwards.
        if (question.total == question.maximum) {
            append(marks.correctLines, std::move(question.lines));
        } else {
            append(marks.incorrectLines, std::move(question.lines));
            marks.failedQuestions.push_back(page.bankNumber);
        }
    }
    return marks;
}

} // namespace testmarking
