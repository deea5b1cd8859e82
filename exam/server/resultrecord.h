#pragma once
// The result record the exam program posts to the results server for an attempt and keeps in the
// pending-results cache: "<ovdata>" and its elements in a fixed order. The answer lists go in as
// the page save wrote them, each entry already in the list form of tagescape.h, so no answer can
// open or close an element of the record.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace resultrecord {

struct Category {
    std::string name;
    std::int32_t highest = 0;
    std::int64_t base = 0; // the percentage base: the highest less the baseline, when one is used
};

// What a record is built from; marks and totals in hundredths, times in seconds.
struct Attempt {
    std::string contentId;
    std::string questionListElement; // the ready "<qlist>[...]</qlist>"
    std::string startTimeElement;    // the ready "<stime>...</stime>"
    std::string maximumText;
    std::string endTime; // "yyyymmddhhnnss"
    std::string status;
    // Answer codes and texts: pre-test pages by page number, questions by bank question number.
    std::span<const std::string> preTestCodes, preTestTexts;
    int lastPreTestPage = -1;
    std::span<const std::string> questionCodes, questionTexts;
    int questionEntryCount = 0;
    // The bank question numbers in the order presented, as many as were presented.
    std::vector<int> presented;
    std::span<const std::int32_t> questionTotals, questionMaxima;
    // "<cat>" name "</cat>" entries of each bank question, by bank question number.
    std::span<const std::string> questionCategories;
    std::string displayRules;
    std::int32_t testMaximum = 0;
    std::int32_t testMinimum = 0;
    bool minimumAsBaseline = false;
    std::string percentText; // the percentage marking worked out, for every status but "incomplete"
    int currentPage = 0;
    std::string activePackage;
    int questionSecondsAtStart = 0, questionSecondsLeft = -1;
    int testSecondsAtStart = 0, testSecondsLeft = -1;
    std::vector<Category> categories;
    std::string resultId;
};

// The record; the totals earned per category in categoryTotals (as many as categories).
std::string build(const Attempt& attempt, std::vector<std::int64_t>* categoryTotals = nullptr);

// "[" + "[" entry "]" for each of the first count lists, comma-separated, + "]".
std::string answerListValue(std::span<const std::string> lists, int count);
// "<s" i "><a>" + the list's entries, each in "<a>" ... "</a>", + "</s" i ">" for each of the first
// count lists; the quotes around a field's answer are dropped.
std::string answerElements(std::span<const std::string> lists, int count);
// An "s" element of answerElements back as a comma-separated list (without the quotes dropped).
std::string answerTextsOf(std::string_view element);

} // namespace resultrecord
