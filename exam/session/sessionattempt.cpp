// The attempt as its results records tell it: the answer lists the page saves kept, the marks
// and totals of the marking, the questions presented and the times, read from the run's state.
#include "testsession.h"

#include "tagtext.h"

#include <algorithm>

// Gathers what resultrecord::build needs from the run's state without changing it. Counts and page
// numbers are limited to the capacity of the lists they go with.
TakenAttempt TestSession::attempt() const
{
    const AttemptState& kept = run.attempt;
    TakenAttempt taken;
    taken.preTestCodes = kept.preTestCodes;
    taken.preTestTexts = kept.preTestTexts;
    // Only the upper end is limited: -1, for no pre-test pages, passes through, and build turns it
    // into a count of 0.
    taken.lastPreTestPage = std::min(run.lastPreTestPage, static_cast<int>(examcapacity::preTestPages) - 1);
    taken.questionCodes = kept.questionCodes;
    taken.questionTexts = kept.questionTexts;
    taken.questionEntryCount = std::clamp(kept.questionEntryCount, 0, static_cast<int>(examcapacity::questions));
    // lastQuestion is an index, so 9 means the first 10 entries of the order. The clamp keeps the
    // end iterator below inside questionOrder.
    const int presented = std::clamp(run.lastQuestion + 1, 0, static_cast<int>(run.questionOrder.size()));
    taken.presented.assign(run.questionOrder.begin(), run.questionOrder.begin() + presented);
    taken.questionTotals = kept.questionTotals;
    taken.questionMaxima = kept.questionMaxima;
    taken.questionCategories = run.questionCategories;
    const testmarking::ServerTotals& totals = kept.totals;
    taken.maximumText = totals.testMaximumText;
    taken.testMaximum = totals.testMaximum;
    taken.testMinimum = totals.testMinimum;
    taken.minimumAsBaseline = getTagInt(run.settingsText, "UseMinimumAsPercentageBaseline", 0) == 1;
    taken.percentText = totals.percentText;
    taken.displayRules = totals.displayRuleResults;
    // The count is limited before it indexes the score and name lists.
    const auto categories = static_cast<std::size_t>(std::clamp(totals.categoryCount, 0, static_cast<int>(testmarking::categoryCapacity)));
    for (std::size_t c = 0; c < categories; ++c) {
        const std::optional<testmarking::CategoryScore>& score = totals.categoryScores[c];
        // A category without a score gets a base of 0, for which the record writes 0.00 percent.
        taken.categories.push_back({totals.categoryNames[c], score ? score->highest : 0, score ? score->base : 0});
    }
    taken.currentPage = run.currentPage;
    taken.startTime = kept.startTime;
    // A negative time given is taken as 0, so the record's seconds used do not start from a
    // negative number.
    taken.questionSecondsAtStart = std::max(kept.questionTimeGiven, 0);
    taken.questionSecondsLeft = run.questionSecondsLeft;
    taken.testSecondsAtStart = std::max(kept.testTimeGiven, 0);
    taken.testSecondsLeft = run.testSecondsLeft;
    return taken;
}

// The new total replaces the one kept before, so marking a page again does not add up. A number
// outside the list is ignored.
void TestSession::keepPageScore(int number, std::int32_t total)
{
    if (number >= 0 && static_cast<std::size_t>(number) < run.attempt.questionTotals.size())
        run.attempt.questionTotals[static_cast<std::size_t>(number)] = total;
}
