/*
 * Reads a button's marks from its property text, turns an answer state into a record, and works
 * out what a pointer press, a hover or the best answer means for a button. The same state number
 * runs through all of it: trueFalseChoice yields it, markButton scores it and buttonOutcomeLine
 * words it. Select buttons can also be summed as a group, where addSelectionBounds filters the
 * pairs, selectionBounds ranks them and the result goes into the caller's sums. The functions keep
 * no state between calls.
 */
#include "buttonmarking.h"

#include "hundredths.h"
#include "integertext.h"
#include "tagreader.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace marking {

namespace {

// Language texts of the report.
constexpr int selectHeading = 98;
constexpr int selectHeadingUnnamed = 99;
constexpr int selectedLine = 100;
constexpr int notSelectedLine = 101;
constexpr int trueFalseHeading = 102;
constexpr int trueFalseHeadingUnnamed = 103;
constexpr int noChoiceLine = 104;
constexpr int trueLine = 105;
constexpr int falseLine = 106;

std::int32_t markOf(const TagReader& props, std::string_view tag)
{
    return hundredthsOf(props.value(tag));
}

} // namespace

ButtonMarks buttonMarksOf(std::string_view props)
{
    return buttonMarksOf(TagReader(props));
}

ButtonMarks buttonMarksOf(const TagReader& props)
{
    ButtonMarks marks;
    marks.trueFalse = props.getInt("buttonType", 0) != 0;
    // Only the kind's own marks: a taken test may hold hundreds of buttons on a page, and the
    // other kind's marks are mostly missing, which costs a search through the whole button.
    if (marks.trueFalse) {
        marks.trueMark = markOf(props, "buttonMarkIfTrueSelected");
        marks.falseMark = markOf(props, "buttonMarkIfFalseSelected");
        marks.noChoiceMark = markOf(props, "buttonMarkIfNoTFSelection");
    } else {
        marks.selected = markOf(props, "buttonMarkIfSelected");
        marks.notSelected = markOf(props, "buttonMarkIfNotSelected");
    }
    return marks;
}

AnswerRecord markButton(const ButtonMarks& marks, int answerState)
{
    AnswerRecord record;
    if (marks.trueFalse) {
        record.max = std::max({marks.trueMark, marks.falseMark, marks.noChoiceMark});
        record.min = std::min({marks.trueMark, marks.falseMark, marks.noChoiceMark});
        // Every state other than 0 and 1 takes the False mark here, and buttonOutcomeLine falls
        // through to the False line in the same way, so mark and report agree.
        record.total = answerState == noChoice ? marks.noChoiceMark
                       : answerState == trueChosen ? marks.trueMark
                                                   : marks.falseMark;
    } else {
        record.max = std::max(marks.selected, marks.notSelected);
        record.min = std::min(marks.selected, marks.notSelected);
        record.total = answerState == trueChosen ? marks.selected : marks.notSelected;
    }
    record.rowMatched = std::to_string(answerState);
    return record;
}

int trueFalseChoice(int answerState, int x, int splitX)
{
    // The split itself belongs to the True half: with splitX 50, a press at 50 in state 0 gives 1,
    // a second press there gives 0, and a press at 51 in state 1 switches straight to 2.
    if (x > splitX)
        return answerState == falseChosen ? noChoice : falseChosen;
    return answerState == trueChosen ? noChoice : trueChosen;
}

std::vector<std::pair<int, bool>> trueFalseHoverPictures(int answerState, int x, int splitX)
{
    constexpr int pointerOver = 2;
    constexpr int overFalseHalf = 3;
    constexpr int trueOverFalseHalf = 6;
    constexpr int falseOverTrueHalf = 7;
    std::vector<std::pair<int, bool>> pictures{{pointerOver, true}};
    if (x > splitX) {
        pictures.insert(pictures.end(), {{overFalseHalf, true}, {falseOverTrueHalf, false}});
        if (answerState == trueChosen)
            pictures.emplace_back(trueOverFalseHalf, true);
    } else {
        pictures.insert(pictures.end(), {{overFalseHalf, false}, {trueOverFalseHalf, false}});
        if (answerState == falseChosen)
            pictures.emplace_back(falseOverTrueHalf, true);
    }
    return pictures;
}

int bestButtonAnswer(const ButtonMarks& marks)
{
    if (!marks.trueFalse)
        return marks.selected > marks.notSelected ? trueChosen : noChoice;
    // Ties are settled by the strict comparisons. Equal True and False marks of 100 over a
    // no-choice mark of 0 give False; a True mark equal to the no-choice mark still gives True
    // when it beats False; a False mark equal to it gives no choice.
    if (marks.trueMark > marks.falseMark)
        return marks.trueMark < marks.noChoiceMark ? noChoice : trueChosen;
    return marks.falseMark > marks.noChoiceMark ? falseChosen : noChoice;
}

bool countsForSelection(const SelectionPair& pair)
{
    return pair.selected != exclusionMark && pair.notSelected != exclusionMark;
}

SelectionBounds selectionBounds(const std::vector<SelectionPair>& pairs, int limit)
{
    std::int64_t base = 0;
    std::vector<std::int64_t> gains;
    gains.reserve(pairs.size());
    for (const SelectionPair& pair : pairs) {
        // The base supposes that no button is selected; each gain is what selecting that button
        // would change.
        base += pair.notSelected;
        gains.push_back(std::int64_t(pair.selected) - pair.notSelected);
    }
    // The test for a limit below 1 comes before the cast, as a negative limit would otherwise
    // become a huge unsigned number.
    const std::size_t chosen = limit < 1 ? gains.size() : std::min(gains.size(), static_cast<std::size_t>(limit));
    std::sort(gains.begin(), gains.end(), std::greater<>());
    std::int64_t max = base;
    std::int64_t min = base;
    // The best gains are taken from the front and the worst from the back, with 0 in place of a
    // gain that would not help, since the limit need not be used up. Pairs 200/50, 100/0 and
    // -100/0 under limit 2 give base 50 and gains 150, 100, -100: the highest is 300, the lowest
    // -50.
    for (std::size_t i = 0; i < chosen; ++i) {
        max += std::max<std::int64_t>(gains[i], 0);
        min += std::min<std::int64_t>(gains[gains.size() - 1 - i], 0);
    }
    return {clampToInt32(max), clampToInt32(min)};
}

int pageSelectionLimit(int numSelections)
{
    constexpr int countsEveryButton = 11;
    return numSelections >= countsEveryButton ? 0 : numSelections;
}

void addSelectionBounds(std::int32_t& maxSum, std::int32_t& minSum, const std::vector<SelectionPair>& pairs, int limit)
{
    std::vector<SelectionPair> counted;
    // Excluded pairs go before the sums are formed; otherwise their -999900 would enter the base
    // or a gain, and they would take up places under the limit.
    std::copy_if(pairs.begin(), pairs.end(), std::back_inserter(counted), countsForSelection);
    if (counted.empty())
        return;
    const SelectionBounds bounds = selectionBounds(counted, limit);
    maxSum = clampToInt32(std::int64_t(maxSum) + bounds.max);
    minSum = clampToInt32(std::int64_t(minSum) + bounds.min);
}

int buttonReportHeading(bool trueFalse, bool named)
{
    if (trueFalse)
        return named ? trueFalseHeading : trueFalseHeadingUnnamed;
    return named ? selectHeading : selectHeadingUnnamed;
}

int buttonOutcomeLine(bool trueFalse, int answerState)
{
    if (!trueFalse)
        return answerState == trueChosen ? selectedLine : notSelectedLine;
    return answerState == noChoice ? noChoiceLine : answerState == trueChosen ? trueLine : falseLine;
}

} // namespace marking
