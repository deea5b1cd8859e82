// The character picker's file: how each line splits at its TABs into the row's two buttons and two
// labels, where lines end, and that no more than 100 lines are read.
#include "characterrows.h"

#include <gtest/gtest.h>

namespace {

using characterrows::Row;

struct LineCase {
    const char* name;
    std::string line;
    Row row;
};

const LineCase lineCases[] = {
    {"no TAB gives no controls", "just a note", {}},
    {"one TAB: the first button and its label", "\xE9\te acute", {true, "\xE9", "e acute", false, "", ""}},
    {"exactly two TABs: an empty second button, the third field its label", "a\tfirst\tsecond",
     {true, "a", "first", true, "", "second"}},
    {"three TABs: both columns", "\xE0\ta grave\t\xC0\tA grave", {true, "\xE0", "a grave", true, "\xC0", "A grave"}},
    {"a fourth TAB stays in the second label", "1\tone\t2\ttwo\textra", {true, "1", "one", true, "2", "two\textra"}},
    {"empty fields are kept", "\t\t\t", {true, "", "", true, "", ""}},
    {"a button may be a short text", "(c)\tcopyright", {true, "(c)", "copyright", false, "", ""}},
};

TEST(CharacterRows, EachLineSplitsAtItsTabs)
{
    for (const LineCase& c : lineCases) {
        const std::vector<Row> rows = characterrows::read(c.line);
        ASSERT_EQ(rows.size(), 1u) << c.name;
        EXPECT_EQ(rows[0], c.row) << c.name;
    }
}

// A line without a TAB still takes its row: the next line is drawn one row lower.
TEST(CharacterRows, LinesEndAtAnyLineBreakAndEmptyLinesKeepTheirRows)
{
    const std::vector<Row> rows = characterrows::read("a\tA\r\nb\tB\rno tab\nc\tC\r\n\r\nd\tD\n");
    ASSERT_EQ(rows.size(), 6u);
    const char* buttons[] = {"a", "b", "", "c", "", "d"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].shown, *buttons[i] != '\0') << "row " << i;
        EXPECT_EQ(rows[i].firstButton, buttons[i]) << "row " << i;
    }
    EXPECT_EQ(characterrows::read("a\tA").size(), 1u) << "a last line without a line break";
    EXPECT_TRUE(characterrows::read("").empty());
}

// Control characters stand in no row of characters and names: their lines are damaged (bytes of
// another kind of file, a text in UTF-16) and make no row.
TEST(CharacterRows, DamagedLinesMakeNoRowAndAreCounted)
{
    const std::string file = "a\tA\r\n\x01\tone\r\nb\tB\r\n" + std::string("\0\0", 2) + "\nc\x7F\tC\nno tab\n";
    const std::vector<Row> rows = characterrows::read(file);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].firstButton, "a");
    EXPECT_EQ(rows[1].firstButton, "b");
    EXPECT_FALSE(rows[2].shown) << "a line without a TAB is no damage";
    EXPECT_EQ(characterrows::damagedLines(file), 3u);
    EXPECT_EQ(characterrows::damagedLines("a\tA\r\n\xE9\te acute\t\xC9\tE acute\r\n"), 0u);
}

TEST(CharacterRows, OnlyTheFirstHundredLinesAreRead)
{
    std::string file;
    for (int i = 0; i < 150; ++i)
        file += std::to_string(i) + "\tline\r\n";
    const std::vector<Row> rows = characterrows::read(file);
    ASSERT_EQ(rows.size(), characterrows::maxRows);
    EXPECT_EQ(rows.back().firstButton, "99");
}

} // namespace
