/*
 * Turns the sums of a marked test into percentages, texts and the values for the server. sumUp
 * settles the baseline once, does the whole test first and then walks the categories; all of them
 * write into the same TestTotals and pass the same displayRuleResults string to the rule
 * evaluation. The last three functions stand apart from it: they place the summary entries and
 * work out whether there is a second pass and how long it lasts.
 */
#include "testtotals.h"

#include "displayruleresults.h"
#include "hundredths.h"
#include "resultslines.h"
#include "tagtext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace testmarking {
namespace {

constexpr std::string_view ruleLine = "<line>_________________________________________________________________________</line>";

enum Text {
    scoreText = 31,
    categoryOutOfText = 40,
    outOfTotalText = 41,
    lowestCountedText = 42,
    percentageText = 43,
    answersMarkedText = 45,
    byCategoryText = 46,
    categoryText = 47,
    noMarkedAnswersText = 48,
    categoryScoreText = 49,
    categoryAnswersText = 50,
    aboutCategoriesText = 51,
    categoriesAddUpText = 52,
};

// Whether percentages count from the minimum or from 0. Settled once in sumUp and passed by value,
// so the test and its categories cannot differ.
struct Baseline {
    bool on = false;

    std::int64_t of(std::int32_t minimum) const { return on ? minimum : 0; }

    // The percentage's line: the minimum shown when it is the baseline, "0.00" otherwise.
    std::string line(const LanguageTexts& texts, std::int32_t minimum, std::string_view percent,
                     std::string_view separator, std::string_view marks) const
    {
        // Without the baseline the caller's separator gives way to a space, so a category's line
        // loses its tab.
        if (!on)
            separator = " ";
        return resultslines::line(texts(lowestCountedText) + " " + (on ? hundredthsText(minimum) : "0.00") + " "
                                      + texts(percentageText) + std::string(separator) + std::string(percent),
                                  marks);
    }
};

void addCategory(TestTotals& totals, std::size_t slot, const CategoryMarks& category, std::string_view settingsText,
                 const LanguageTexts& texts, Baseline baseline)
{
    std::vector<std::string>& lines = totals.categoryLines;
    lines.push_back(resultslines::line(texts(categoryText) + " " + category.name, "<ovBold>"));
    // Leaving here keeps the server's slot untouched: its name stays empty, its score has no
    // value, and no display rule is evaluated for the category.
    if (category.objectsCounted == 0) {
        lines.push_back(resultslines::line(texts(noMarkedAnswersText), "<ovIndent>"));
        lines.emplace_back(" ");
        return;
    }
    const std::int32_t total = category.total.value();
    const std::int32_t maximum = category.maximum.value();
    const std::int32_t minimum = category.minimum.value();
    if (getTagInt(settingsText, "ShowScore", 1) != 0)
        lines.push_back(resultslines::line(texts(categoryScoreText) + "\t" + hundredthsText(total) + " "
                                               + texts(categoryOutOfText) + " " + hundredthsText(maximum),
                                           "<ovIndent>"));
    // Needed even when the percentage is not shown, as the display rules below take it.
    const std::int64_t q = percentage(total, maximum, minimum, baseline.on);
    const std::int64_t base = std::int64_t{maximum} - baseline.of(minimum);
    totals.server.categoryNames[slot] = category.name;
    totals.server.categoryScores[slot] = CategoryScore{maximum, base};
    // percentage() also gives 0 for an empty range; testing base tells that case, "0", from a real
    // zero, which goes through hundredthsText64.
    const std::string percent = (base == 0 ? "0" : hundredthsText64(q)) + " %";
    if (getTagInt(settingsText, "ShowPercentage", 1) != 0)
        lines.push_back(baseline.line(texts, minimum, percent, "\t", "<ovIndent>"));
    lines.push_back(resultslines::line(texts(categoryAnswersText) + " " + std::to_string(category.objectsCounted),
                                       "<ovIndent>"));
    lines.push_back(resultslines::line(
        evaluateDisplayRules(getTag(settingsText, "displayRules"), category.name, total, q, totals.server.displayRuleResults),
        "<ovBold><ovIndent>"));
    lines.emplace_back(" ");
}

void addCategories(TestTotals& totals, const TestMarks& marks, std::string_view settingsText, const LanguageTexts& texts,
                   Baseline baseline)
{
    if (marks.categories.empty())
        return;
    std::vector<std::string>& lines = totals.categoryLines;
    lines.emplace_back(ruleLine);
    lines.emplace_back(" ");
    lines.push_back(resultslines::line(texts(byCategoryText), "<ovBold><size>11</size>"));
    lines.emplace_back(" ");
    const std::size_t slotCount = std::min(marks.categories.size(), categoryCapacity);
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        // A nameless category is passed over but keeps its slot, so slot numbers match positions
        // in marks.categories.
        if (!marks.categories[slot].name.empty())
            addCategory(totals, slot, marks.categories[slot], settingsText, texts, baseline);
    }
    lines.emplace_back(" ");
    lines.push_back(resultslines::line(texts(aboutCategoriesText), "<ovBold>"));
    lines.push_back(resultslines::line(texts(categoriesAddUpText)));
}

} // namespace

// With total 1500, maximum 2000 and minimum -500, the minimum as base gives 2000 x 10000 / 2500 =
// 8000, that is 80.00 %; from 0 it is 7500. The operands are widened before the multiplication: a
// total of 300000 already gives 3000000000, beyond 32 bits. A total below the base makes the
// result negative when the range is positive.
std::int64_t percentage(std::int32_t total, std::int32_t maximum, std::int32_t minimum, bool minimumAsBase)
{
    const std::int64_t base = minimumAsBase ? minimum : 0;
    const std::int64_t range = std::int64_t{maximum} - base;
    if (range == 0)
        return 0;
    // Division of whole numbers in C++ cuts toward zero.
    return (std::int64_t{total} - base) * 10000 / range;
}

TestTotals sumUp(const TestMarks& marks, std::string_view settingsText, const LanguageTexts& texts)
{
    TestTotals totals;
    if (marks.survey)
        return totals;
    // The test list's own default: a list written without the setting counts from its minimum, as
    // its web test does.
    const Baseline baseline{getTagInt(settingsText, "UseMinimumAsPercentageBaseline", 1) == 1};
    const std::int32_t total = marks.total.value();
    const std::int32_t maximum = marks.maximum.value();
    const std::int32_t minimum = marks.minimum.value();
    totals.percentage = percentage(total, maximum, minimum, baseline.on);
    const bool noRange = std::int64_t{maximum} == baseline.of(minimum);

    ServerTotals& server = totals.server;
    server.testMinimum = minimum;
    server.testMaximum = maximum;
    server.testMaximumText = hundredthsText(maximum);
    server.percentText = noRange ? "0" : hundredthsText64(totals.percentage);
    const std::string percent = server.percentText + " %";

    SummaryEntries& entries = totals.entries;
    if (getTagInt(settingsText, "ShowScore", 1) != 0)
        entries.score = resultslines::line(texts(scoreText) + " " + hundredthsText(total) + " " + texts(outOfTotalText) + " "
                                           + hundredthsText(maximum));
    if (getTagInt(settingsText, "ShowPercentage", 1) != 0)
        entries.percentage = baseline.line(texts, minimum, percent, " ", "<ovBold>");
    // Unlike score and percentage, this entry and the rules entry are set whatever the settings
    // say.
    entries.counted = resultslines::line(texts(answersMarkedText) + " " + std::to_string(marks.objectsCounted));
    entries.rules = resultslines::line(
        evaluateDisplayRules(getTag(settingsText, "displayRules"), "[ovAll]", total, totals.percentage, server.displayRuleResults)
            + "\r\n",
        "<ovBold>");

    // Counts slots, not filled ones: categories without marked answers or without a name are
    // included.
    server.categoryCount = static_cast<int>(std::min(marks.categories.size(), categoryCapacity));
    addCategories(totals, marks, settingsText, texts, baseline);
    return totals;
}

std::size_t summaryEntryIndex(int entry, std::size_t firstPlaceholder)
{
    // Entry 9, the last, must stay before the placeholders' end.
    constexpr std::size_t lastEntry = 9;
    // Starting at 2, the eight placeholders end at 9 and nothing moves. Starting at 1, they end at
    // 8: the shift is 1, entry 5 goes to 4 and entry 9 to 8. The shift is at most 2, so entries
    // from 5 up cannot drop below zero.
    const std::size_t shift = firstPlaceholder + placeholderCount - 1 < lastEntry
        ? lastEntry - (firstPlaceholder + placeholderCount - 1)
        : 0;
    return static_cast<std::size_t>(entry) - shift;
}

bool secondPassOffered(std::string_view settingsText, int finishCount, std::int64_t percentage)
{
    if (getTagInt(settingsText, "representFailedQs", 0) != 1 || finishCount != 1)
        return false;
    // 6999 is 69 whole percent and under a reviewQmax of 70, 7000 is not. Cutting toward zero also
    // makes -50 a 0, which passes a reviewQmin of 0.
    const std::int64_t wholePercent = percentage / 100;
    return getTagInt(settingsText, "reviewQmin", 0) <= wholePercent && wholePercent < getTagInt(settingsText, "reviewQmax", 70);
}

int secondPassSeconds(int failedCount, int lastQuestion, std::int32_t timeLimitMinutes)
{
    // With lastQuestion at -1 the division below would be by zero.
    if (lastQuestion < 0)
        return 60;
    // Five failed of ten questions (lastQuestion 9) under 30 minutes: 0.5 x 30 x 60 = 900, plus 60
    // gives 960 seconds.
    const double share = static_cast<double>(failedCount) / (static_cast<double>(lastQuestion) + 1);
    const double seconds = std::trunc(share * timeLimitMinutes * 60) + 60;
    // Clamped while still a double, because converting a double outside int's range is undefined.
    // A negative time limit gives 0 at the least.
    return static_cast<int>(std::clamp(seconds, 0.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

} // namespace testmarking
