#pragma once
// What a run keeps of the attempt under way for its results records, beside its pages: the
// answer lists each page save wrote, the marks the marking gave, the test's totals, the start
// and the time limits it began with. The run's only copy: records are built from it.

#include "examcapacity.h"
#include "testtotals.h"

#include <array>
#include <cstdint>
#include <string>

struct AttemptState {
    // Answer codes and texts (comma-separated, in list form): questions by bank question number,
    // pre-test pages by page number.
    std::array<std::string, examcapacity::questions> questionCodes, questionTexts;
    std::array<std::string, examcapacity::preTestPages> preTestCodes, preTestTexts;
    // How many question entries a record carries.
    int questionEntryCount = 0;
    // By bank question number: the mark each question earned and its highest mark, in hundredths.
    std::array<std::int32_t, examcapacity::questions> questionTotals{}, questionMaxima{};
    // The totals of the last marking (none for a survey).
    testmarking::ServerTotals totals;
    // "yyyymmddhhnnss" ("" before the test started).
    std::string startTime;
    // The test's and the question's time limits in seconds when the test began (-1: none).
    int testTimeGiven = -1;
    int questionTimeGiven = -1;
};
