#pragma once
// Marking one question of a taken test from its saved page text: every answer object's block
// (buttons, fields, menus, drag items, in that order) is marked by the shared marking rules with
// the candidate's userAnswer, giving the question's report lines, its total, highest and lowest
// mark and the count of objects marked of each kind. A pure function of the text, so that the
// exam window, the tests and the benchmark all mark the same way.

#include "resultslines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace testmarking {

// Language texts of the exam program by number.
using LanguageTexts = std::function<std::string(int)>;

// What the report shows of each answer object (the test setting VerboseResults).
inline constexpr int noObjectLines = -1;
inline constexpr int objectLines = 0;
inline constexpr int objectLinesWithBounds = 1;

struct ReportSettings {
    int verboseResults = objectLines;
    LanguageTexts texts;
};

// Answer objects marked on a page, by kind.
struct ObjectCounts {
    int selectButtons = 0;
    int trueFalseButtons = 0;
    int fields = 0;
    int menus = 0;
    int dragItems = 0;

    int total() const { return selectButtons + trueFalseButtons + fields + menus + dragItems; }
};

struct QuestionMarks {
    // The page holds an answer object: only then does the question count, with its lines and sums.
    bool marked = false;
    std::vector<std::string> lines;
    std::int32_t total = 0;
    std::int32_t maximum = 0;
    std::int32_t minimum = 0;
    ObjectCounts counts;
};

// How many more lines the test's list of correct and of incorrect questions takes: lines of the
// question beyond what its list takes would be dropped, and are not built.
struct LineRoom {
    std::size_t ifCorrect = resultslines::capacity;
    std::size_t ifIncorrect = resultslines::capacity;
};

// The question at pageIndex (0 for the first page) with its saved page text and the feedback its
// page's rules chose ("" for none). A text of 10 characters or fewer cannot be a page and is not
// marked.
QuestionMarks markQuestion(std::string_view pageText, int pageIndex, std::string_view feedbackText,
                           const ReportSettings& settings, LineRoom room = {});

} // namespace testmarking
