#pragma once
// The attempt under way as its results record tells it, returned by the test run: the
// candidate's answers, the marks, totals and categories, the questions presented and the times.
// The answer lists and marks are views into the run's own state: a record is built from them at
// once, before the run takes another step.

#include "textlist.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct TakenAttempt {
    struct Category {
        std::string name;
        std::int32_t highest = 0;
        std::int64_t base = 0; // the percentage base: the highest less the baseline, when one is used
    };

    // Answer codes and texts, each list comma-separated in list form: pre-test pages by page
    // number, questions by bank question number.
    std::span<const std::string> preTestCodes, preTestTexts;
    int lastPreTestPage = -1;
    std::span<const std::string> questionCodes, questionTexts;
    int questionEntryCount = 0;
    // The bank question numbers in the order presented, as many as were presented.
    std::vector<int> presented;
    // By bank question number: marks and highest marks in hundredths, and the "<cat>" name
    // "</cat>" entries of each question.
    std::span<const std::int32_t> questionTotals, questionMaxima;
    TextList questionCategories;
    // The test's totals: its highest mark as a two-decimal text and in hundredths, its lowest, the
    // percentage marking worked out (for every status but "incomplete") and the display rules'
    // texts, each "<r>" text "</r>".
    std::string maximumText;
    std::int32_t testMaximum = 0;
    std::int32_t testMinimum = 0;
    bool minimumAsBaseline = false;
    std::string percentText;
    std::string displayRules;
    std::vector<Category> categories;
    // The page of the presented order shown.
    int currentPage = 0;
    // "yyyymmddhhnnss" when the attempt began.
    std::string startTime;
    // Time limits in seconds: what each was when the test began, and what is left (-1: none).
    int questionSecondsAtStart = 0, questionSecondsLeft = -1;
    int testSecondsAtStart = 0, testSecondsLeft = -1;
};
