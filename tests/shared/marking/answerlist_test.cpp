// The stored answer list is read by the editor, the exam program and the web output; its byte
// order (highest slot first, mark before text, one blank after each element) is a file format.
#include "answerlist.h"

#include "tagtext.h"

#include <gtest/gtest.h>

namespace {

using marking::AnswerSlots;
using marking::fieldListTags;

TEST(AnswerList, WrittenHighestSlotFirstMarkBeforeText)
{
    AnswerSlots slots;
    slots.texts[0] = "Paris";
    slots.marks[0] = "1";
    slots.texts[1] = "paris";
    slots.marks[1] = "0.5";
    EXPECT_EQ(marking::writeAnswerList(slots, fieldListTags),
              "<ft1>0.5</ft1> <fa1>paris</fa1> <ft0>1</ft0> <fa0>Paris</fa0> ");
}

TEST(AnswerList, BlankSlotsAreLeftOutAMarkAloneIsKeptAndValuesTrimmed)
{
    AnswerSlots slots;
    slots.texts[0] = "  Rome\t";
    slots.marks[0] = " 2 ";
    slots.texts[1] = "   ";
    slots.marks[1] = "\t";
    slots.marks[3] = "1";
    const std::string list = marking::writeAnswerList(slots, fieldListTags);
    EXPECT_EQ(list, "<ft3>1</ft3> <fa3></fa3> <ft0>2</ft0> <fa0>Rome</fa0> ");
    EXPECT_EQ(marking::writeAnswerList(AnswerSlots{}, fieldListTags), "");

    const AnswerSlots read = marking::readAnswerList(list, fieldListTags);
    EXPECT_EQ(read.texts[0], "Rome");
    EXPECT_EQ(read.marks[3], "1");
    EXPECT_EQ(read.texts[1], "") << "a gap reads as empty";
    EXPECT_EQ(read.texts[199], "");
}

TEST(AnswerList, AnEmptiedListReadsAsNoSlots)
{
    const AnswerSlots read = marking::readAnswerList(marking::emptyAnswerList, fieldListTags);
    for (const std::string& text : read.texts)
        EXPECT_EQ(text, "");
}

TEST(AnswerList, SlotNumbersAreWholeNamesNotPrefixes)
{
    // fa1 must not be found inside fa10 or fa12.
    const AnswerSlots read = marking::readAnswerList("<fa12>x</fa12> <fa10>y</fa10> <fa1>z</fa1> ", fieldListTags);
    EXPECT_EQ(read.texts[1], "z");
    EXPECT_EQ(read.texts[10], "y");
    EXPECT_EQ(read.texts[12], "x");
}

// The list is read in one pass over its markers; every slot must still read as a search for its
// own element reads it (the first open marker, the first close marker anywhere), whatever the
// stored text holds. A working copy read again in place must lose every slot of the list before:
// each list is also read over the previous one, the first over slots all filled.
TEST(AnswerList, ReadingFindsEachElementAsASearchForItDoes)
{
    const std::string lists[] = {
        "<ft1>0.5</ft1> <fa1>paris</fa1> <ft0>1</ft0> <fa0>Paris</fa0> ",
        "<fa0>first</fa0><fa0>second</fa0>",
        "</fa3><fa3>after a stray close</fa3>",
        "<fa07>leading zero</fa07><fa7>seven</fa7><fa199>last</fa199><fa200>beyond</fa200><fa1999>x</fa1999>",
        "<fa1>unclosed <fa2>two</fa2>",
        "<fa1><fa1>nested</fa1></fa1>",
        "<<fa4>>angles<</fa4>",
        "<fa5></fa5><ft5></ft5><ft6>-1</ft6><fa><ft>",
        "<fa12>a</fa1><fa1>b</fa12>",
        "<fa9>9</fa9",
        "",
    };
    AnswerSlots reused;
    reused.texts.fill("stale text");
    reused.marks.fill("stale mark");
    for (const std::string& list : lists) {
        marking::readAnswerList(list, fieldListTags, reused);
        for (const AnswerSlots& slots : {marking::readAnswerList(list, fieldListTags), reused}) {
            for (std::size_t i = 0; i < slots.texts.size(); ++i) {
                EXPECT_EQ(slots.texts[i], getTag(list, "fa" + std::to_string(i))) << list << " slot " << i;
                EXPECT_EQ(slots.marks[i], getTag(list, "ft" + std::to_string(i))) << list << " slot " << i;
            }
        }
    }
}

TEST(DroppedList, LinesBecomeSlotsWithWholeNumberMarks)
{
    const marking::DroppedList dropped =
        marking::readDroppedList("Rome\r\nParis\t2\r\nOslo\t1.5\r\n\t2\r\n\r\n  Bern\t-3\r\n", fieldListTags);
    const std::vector<std::string> texts{"Rome", "Paris", "Oslo", "2", "Bern"};
    const std::vector<std::string> marks{"0", "2", "0", "0", "-3"};
    EXPECT_EQ(dropped.texts, texts) << "an empty line uses no slot; a TAB at the start is trimmed away";
    EXPECT_EQ(dropped.marks, marks) << "no TAB and a mark that is not whole both give 0";
    EXPECT_EQ(marking::readAnswerList(dropped.list, fieldListTags).texts[4], "Bern");
    EXPECT_EQ(marking::readAnswerList(dropped.list, fieldListTags).marks[1], "2");
}

TEST(DroppedList, OnlyTheFirst200LinesAreRead)
{
    std::string text;
    for (int i = 0; i < 205; ++i)
        text += "a" + std::to_string(i) + "\n";
    const marking::DroppedList dropped = marking::readDroppedList(text, fieldListTags);
    ASSERT_EQ(dropped.texts.size(), 200u);
    EXPECT_EQ(dropped.texts.back(), "a199");
    EXPECT_TRUE(marking::readDroppedList("\n \n\t\n", fieldListTags).list.empty()) << "only empty texts: nothing";
}

TEST(DroppedList, MenuLinesAreTakenAsTyped)
{
    // A menu's line is not trimmed: a TAB at its start leaves an empty text, so it is skipped; a
    // TAB at its end gives the mark "0". Only the line break goes.
    const marking::DroppedList dropped = marking::readDroppedList("Red\t2\r\n\t3\r\nBlue\t\r\n",
                                                                  marking::fieldListTags, marking::DroppedLines::AsTyped);
    const std::vector<std::string> texts{"Red", "Blue"};
    const std::vector<std::string> marks{"2", "0"};
    EXPECT_EQ(dropped.texts, texts);
    EXPECT_EQ(dropped.marks, marks);
}

TEST(AnswerList, AllSlotsEmptiedStoresTheEmptiedList)
{
    AnswerSlots slots;
    EXPECT_EQ(marking::storedAnswerList(slots, fieldListTags, "<fa0>a</fa0> "), marking::emptyAnswerList)
        << "an empty value would be no change, and the old answers would come back";
    EXPECT_EQ(marking::storedAnswerList(slots, fieldListTags, ""), "") << "nothing stored, nothing to change";
    EXPECT_EQ(marking::storedAnswerList(slots, fieldListTags, " "), "");
    slots.texts[0] = "a";
    EXPECT_EQ(marking::storedAnswerList(slots, fieldListTags, ""), "<ft0></ft0> <fa0>a</fa0> ");
}

// A cell edit of a working copy: the text refused only when it changes and the check says no (the
// check is asked for nothing else, as refusing shows a message), the mark normalised. A text
// refused in a row holding only a mark leaves the row empty: before, the refused "<b>" left an
// answer row of no text with its mark ("<ft0>1</ft0> <fa0></fa0>") in the page.
TEST(AnswerList, ACellEditTakesATextTheCheckAllowsAndNormalisesMarks)
{
    using marking::CellEdit;
    struct Case {
        const char* name;
        int slot, column;
        const char* value;
        bool allowed;
        CellEdit edit;
        const char* text;
        const char* mark;
        int checks;
        const char* before = "Red"; // the slot's text before the edit
    };
    const Case cases[] = {
        {"text taken", 3, 0, "Blue", true, CellEdit::taken, "Blue", "1", 1},
        {"text refused", 3, 0, "<b>", false, CellEdit::refused, "Red", "1", 1},
        {"text refused in a row of only a mark", 3, 0, "<b>", false, CellEdit::refused, "", "", 1, ""},
        {"text taken in a row of only a mark", 3, 0, "Blue", true, CellEdit::taken, "Blue", "1", 1, ""},
        {"same text: no check", 3, 0, "Red", false, CellEdit::unchanged, "Red", "1", 0},
        {"mark cut to two decimals, no check", 3, 1, "1.257", false, CellEdit::taken, "Red", "1.25", 0},
        {"mark emptied", 3, 1, "", true, CellEdit::taken, "Red", "", 0},
        {"same mark", 3, 1, "1", true, CellEdit::unchanged, "Red", "1", 0},
        {"slot out of range", 200, 0, "Blue", true, CellEdit::unchanged, "Red", "1", 0},
        {"negative slot", -1, 1, "2", true, CellEdit::unchanged, "Red", "1", 0},
    };
    for (const Case& c : cases) {
        AnswerSlots slots;
        slots.texts[3] = c.before;
        slots.marks[3] = "1";
        int checks = 0;
        const CellEdit edit = marking::editCell(slots, c.slot, c.column, c.value, [&](const std::string&) {
            ++checks;
            return c.allowed;
        });
        EXPECT_EQ(edit, c.edit) << c.name;
        EXPECT_EQ(slots.texts[3], c.text) << c.name;
        EXPECT_EQ(slots.marks[3], c.mark) << c.name;
        EXPECT_EQ(checks, c.checks) << c.name;
    }
}

} // namespace
