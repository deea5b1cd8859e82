#pragma once
// The results lines that finishing a test writes around the marking: the header (test name,
// examiner, the placeholders of the summary entries, start and end times) and the question
// reports after the summary; with the choice of
// the results views and the name of a results file saved without asking.

#include "clock.h"
#include "questionmarking.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace finishing {

// Appends the header to lines. Returns where the eight placeholders of the summary entries
// start, none for a survey.
std::optional<std::size_t> addHeaderLines(std::vector<std::string>& lines, std::string_view settingsText,
                                          const testmarking::LanguageTexts& texts);

// Appends the reports of the questions not answered fully correctly, of those answered
// correctly (when there are any) and the custom results text 3.
void addQuestionReports(std::vector<std::string>& lines, const std::vector<std::string>& incorrectLines,
                        const std::vector<std::string>& correctLines, std::string_view settingsText,
                        const testmarking::LanguageTexts& texts);

// Which results views the test shows (showResults, showResultsSummary, ResultsSummaryPriority):
// 0 none, 1 the summary, 2 the detailed view, 3 both with the summary first, 4 both with the
// detailed view first.
int resultsViewOf(std::string_view settingsText);

// "r" + the time as "yyyymmddhhnnsszzz" + number in decimal + ".ovr".
std::string automaticResultsName(const platform::LocalTime& now, std::uint32_t number);

} // namespace finishing
