#pragma once
// Marking an answer field: the candidate's answer against the field's accepted answers (texts,
// case-sensitive texts, texts without blanks, keywords, numbers, ranges, numbers with a set count
// of decimals), giving the field's results record; and the best answer the show-answers command
// puts in the box.

#include "answerlist.h"
#include "answerrecord.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace marking {

// What the marking reads of a field: its edit type, its two marks and its answer slots.
struct FieldAnswers {
    int editType = 0;
    std::string markIfIncorrect;   // FieldMarkIfIncorrect
    std::string markIfNotSelected; // FieldMarkIfNotSelected
    AnswerSlots accepted;
};

// The answer as it is marked: blanks and control characters trimmed from both ends, each run of
// blanks made one blank.
std::string normalisedAnswer(std::string_view typed);

struct FieldMark {
    AnswerRecord record;
    // The answer as compared (normalised; for edit type 1 without blanks); "" when none was given.
    std::string answer;
};

// The record of the typed answer: max and min over the two marks and the slots (a keyword field
// adds up its positive and its negative keyword marks), the total, and rowMatched (",0," for no
// answer; ",k" for each matched slot k - 1 of a text type; the last matched slot plus 1 of a
// number type; "" when nothing matched).
FieldMark markField(const FieldAnswers& field, std::string_view typed);

// The best answer: the lowest slot with the highest mark above both other marks, or for a keyword
// field a blank and the text of every keyword with a mark above 0; a leading "[CS]" or "DP<d><c>"
// is removed.
std::string bestFieldAnswer(const FieldAnswers& field);

// The language text of the field's heading in the marking report.
int fieldReportHeading(int editType, bool named);

} // namespace marking
