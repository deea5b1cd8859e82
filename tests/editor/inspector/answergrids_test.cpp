// What the answers grids show: marks in hundredths with trailing zeros dropped, every row of a
// list, and the drag item's stored targets read the way the targets grid reads them.
#include "answergrids.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using Rows = std::map<int, std::pair<std::string, std::string>>;

// The rows that hold something, by grid row (slot + 1).
Rows filledRows(const marking::AnswerSlots& rows)
{
    Rows filled;
    // Either part is enough to count as filled, so a target without a name still appears through
    // its mark. Both lists are read with the same index, so marks must be at least as long as
    // texts.
    for (std::size_t slot = 0; slot < rows.texts.size(); ++slot)
        if (!rows.texts[slot].empty() || !rows.marks[slot].empty())
            filled[static_cast<int>(slot) + 1] = {rows.texts[slot], rows.marks[slot]};
    return filled;
}

TEST(AnswerGrids, MarksShowInHundredthsWithoutTrailingZeros)
{
    // Extra decimals are cut, not rounded: 1.239 shows 1.23. An empty mark stays empty, while text
    // that is no number and a number too large both show 0.
    const std::pair<const char*, const char*> cases[] = {
        {"0.5", "0.5"}, {"-1.00", "-1"}, {"2.50", "2.5"}, {"3.00", "3"}, {"1.239", "1.23"},
        {"", ""},       {"-0.07", "-0.07"}, {"10", "10"}, {"abc", "0"},  {"99999999999", "0"},
    };
    for (const auto& [stored, shows] : cases)
        EXPECT_EQ(answergrids::markText(stored), shows) << stored;
}

TEST(AnswerGrids, AListFillsTheRowsOfItsSlotsAndOnlyThose)
{
    // The number in the tag is the slot, whatever the order in the text: fa2 comes first yet fills
    // row 3, and slot 199 fills row 200. The mi1 entry has a tag outside the field list and must
    // leave no row.
    const marking::AnswerSlots rows = answergrids::listRows(
        "<ft2></ft2> <fa2>gap before</fa2> <ft0>2.50</ft0> <fa0>Paris</fa0> <ft199>1.239</ft199> <fa199>last</fa199> "
        "<mi1>a menu's</mi1>",
        marking::fieldListTags);
    EXPECT_EQ(filledRows(rows), (Rows{{1, {"Paris", "2.5"}}, {3, {"gap before", ""}}, {200, {"last", "1.23"}}}));
}

TEST(AnswerGrids, TargetsFillTheRowsTheirNumbersName)
{
    struct Case {
        const char* why;
        const char* targets;
        Rows rows;
    };
    // An entry holds number, name, mark and rectangle, and ends with a semicolon. Number 7 fills
    // row 8. Unlike in a list, an empty mark shows 0 here, and a number too large is read as 0 and
    // so lands in row 1.
    const Case cases[] = {
        {"two targets", " 0,Left box,1,10,10,100,100;1,Right box,0,200,10,100,100;",
         {{1, {"Left box", "1"}}, {2, {"Right box", "0"}}}},
        {"250 is skipped, later entries kept", " 250,Far,1,0,0,9,9;-1,Neg,1,0,0,9,9;3,After,2.50,0,0,9,9;",
         {{4, {"After", "2.5"}}}},
        {"entry 7 lands in row 8", " 7,Seventh,1,0,0,9,9;", {{8, {"Seventh", "1"}}}},
        {"an empty mark shows 0", " 2,No mark,,0,0,9,9;", {{3, {"No mark", "0"}}}},
        {"a target without name or rectangle still has its row", " 4,,;", {{5, {"", "0"}}}},
        {"no trailing semicolon: the rest is ignored", " 0,Whole,1,0,0,9,9;1,Cut,1,0,0",
         {{1, {"Whole", "1"}}}},
        {"a value of three characters", "0,;", {}},
        {"a rest of three characters ends the entries", " 0,A,1;2,;", {{1, {"A", "1"}}}},
        {"one blank: no targets", " ", {}},
        {"a number beyond 32 bits reads as 0", " 99999999999,Big,1,0,0,9,9;", {{1, {"Big", "1"}}}},
        {"a later entry for a slot wins", " 0,First,1;0,Second,2;", {{1, {"Second", "2"}}}},
    };
    // Whole maps are compared, so a row filled by mistake fails the case just as a missing one
    // does.
    for (const Case& c : cases)
        EXPECT_EQ(filledRows(answergrids::targetRows(c.targets)), c.rows) << c.why;
}

} // namespace
