#pragma once
// Answering and marking an answer button: a select button (selected or not) or a true/false
// button (True, False or no choice), each outcome with its own mark; the page's highest and lowest
// sums of its select buttons under the page's limit on selections; and the best answer the
// show-answers command shows.

#include "answerrecord.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

class TagReader;

namespace marking {

// answerState: 0 not selected or no choice, 1 selected or True, 2 False. It is also the
// button's rowMatched and the entry of its outcome list.
constexpr int noChoice = 0;
constexpr int trueChosen = 1;
constexpr int falseChosen = 2;

// The marks of a button, in hundredths, as its property text holds them: a select button's two,
// or a true/false button's three; the other kind's stay 0.
struct ButtonMarks {
    bool trueFalse = false;          // buttonType other than 0
    std::int32_t selected = 0;       // buttonMarkIfSelected
    std::int32_t notSelected = 0;    // buttonMarkIfNotSelected
    std::int32_t trueMark = 0;       // buttonMarkIfTrueSelected
    std::int32_t falseMark = 0;      // buttonMarkIfFalseSelected
    std::int32_t noChoiceMark = 0;   // buttonMarkIfNoTFSelection
};
ButtonMarks buttonMarksOf(std::string_view props);
ButtonMarks buttonMarksOf(const TagReader& props);

// The record of the button in answerState: max and min over the marks of its kind, the total of
// the outcome, rowMatched the answerState.
AnswerRecord markButton(const ButtonMarks& marks, int answerState);

// The answer a press (or release) at x on a true/false button gives: the True half (x at most
// splitX) chooses True, the False half False, and the half already chosen takes the choice back.
int trueFalseChoice(int answerState, int x, int splitX);

// The pictures a true/false button shows (true) or hides (false) as the pointer moves to x in
// answerState, numbered from 1 as its tf tags are: 2 (pointer over) always; over the False half
// 3, and 6 when True is chosen, with 7 hidden; over the True half 3 and 6 hidden, and 7 shown
// when False is chosen. The pictures not listed stay as they are.
std::vector<std::pair<int, bool>> trueFalseHoverPictures(int answerState, int x, int splitX);

// The best answer: a select button is selected when its selected mark is above its not-selected
// mark; a true/false button chooses True when T is above F, else False when F is above X, and a
// True falls back to no choice when T is below X.
int bestButtonAnswer(const ButtonMarks& marks);

// A select button's two marks, handed to the page for its limit on selections.
struct SelectionPair {
    std::int32_t selected = exclusionMark;
    std::int32_t notSelected = exclusionMark;
};

// A pair counts towards the page's sums only when neither mark is the exclusion mark (a button
// that handed back no marks keeps both at it).
bool countsForSelection(const SelectionPair& pair);

// The highest and the lowest total the counted select buttons can give when at most limit of
// them are selected (a limit below 1 counts every button): the sum of the not-selected marks plus
// the limit largest gains (selected mark less not-selected mark) for the highest, the limit most
// negative ones for the lowest.
struct SelectionBounds {
    std::int32_t max = 0;
    std::int32_t min = 0;
};
SelectionBounds selectionBounds(const std::vector<SelectionPair>& pairs, int limit);

// The limit the page's own sums take for its numSelections when a page is marked on screen (the
// editor's preview, the exam program's Mark button and feedback rules, the web test): 11 or more
// counts every button with its better mark, as no limit (0) does. The final marking of a taken
// test uses numSelections as it stands.
int pageSelectionLimit(int numSelections);

// The page's select buttons marked with sums of their own: the bounds of the pairs that count,
// under the page's limit, added to the page's highest and lowest sums (a sum beyond the 32-bit
// range stays at its end, as addRecord's do).
void addSelectionBounds(std::int32_t& maxSum, std::int32_t& minSum, const std::vector<SelectionPair>& pairs, int limit);

// The language texts of the marking report: the heading of a named or unnamed button, and the
// line of its outcome.
int buttonReportHeading(bool trueFalse, bool named);
int buttonOutcomeLine(bool trueFalse, int answerState);

} // namespace marking
