#pragma once
// The totals of a marked test: its percentage, the summary entries (score, percentage, answers
// marked, the test's display-rule text), the lines per category, what the results server is
// told, and whether the candidate is offered a second pass over the questions that did not earn
// their maximum. Percentages are hundredths of a percent (7550 is 75.50 %), computed in 64 bits
// so that large totals cannot overflow.

#include "hundredths.h"
#include "questionmarking.h"
#include "testmarking.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testmarking {

// (total - b) x 10000 / (maximum - b), cut toward zero; b is the minimum when minimumAsBase and 0
// otherwise. 0 when maximum equals b.
std::int64_t percentage(std::int32_t total, std::int32_t maximum, std::int32_t minimum, bool minimumAsBase);

using ::hundredthsText64;

// What the results server receives of a category with marked answers.
struct CategoryScore {
    std::int32_t highest = 0; // the category's maximum
    std::int64_t base = 0;    // the maximum less the percentage baseline
};

// What the results server receives of the totals.
struct ServerTotals {
    std::int32_t testMinimum = 0;
    std::int32_t testMaximum = 0;
    std::string testMaximumText;
    std::string percentText; // two decimals without "%"; "0" when the maximum equals the baseline
    std::string displayRuleResults;
    int categoryCount = 0;
    std::array<std::string, categoryCapacity> categoryNames;
    std::array<std::optional<CategoryScore>, categoryCapacity> categoryScores;
};

// The four summary entries, each empty when its setting leaves the placeholder as it is.
struct SummaryEntries {
    std::optional<std::string> score, percentage, counted, rules;
};

struct TestTotals {
    std::int64_t percentage = 0; // of the whole test; 0 for a survey
    SummaryEntries entries;
    std::vector<std::string> categoryLines;
    ServerTotals server;
};

// The totals of marks under the test settings; nothing but the percentage 0 for a survey.
TestTotals sumUp(const TestMarks& marks, std::string_view settingsText, const LanguageTexts& texts);

// Where summary entry 5, 6, 7 or 9 goes among the results lines: among the eight placeholders
// that start at firstPlaceholder, at the entry's own position whenever the header before them
// has two lines or more, and moved down to stay inside them after a shorter header.
std::size_t summaryEntryIndex(int entry, std::size_t firstPlaceholder);
inline constexpr int placeholderCount = 8;

// Whether the second pass is offered: representFailedQs 1, the first finish, and
// reviewQmin <= the whole percent (cut toward zero) < reviewQmax.
bool secondPassOffered(std::string_view settingsText, int finishCount, std::int64_t percentage);

// The seconds of a second pass under TimeLimit (minutes): failed / (lastQuestion + 1) of the
// whole time, cut toward zero, plus 60.
int secondPassSeconds(int failedCount, int lastQuestion, std::int32_t timeLimitMinutes);

} // namespace testmarking
