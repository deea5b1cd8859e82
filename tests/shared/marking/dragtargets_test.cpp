// The targets format is read by the editor, the exam program and the web output: a slot read into
// the wrong place, a default wrong or a name that carries a separator gives another item's answer.
#include "dragtargets.h"

#include <gtest/gtest.h>

namespace {

using marking::DragTargets;
using marking::TargetRect;

TEST(DragTargets, WrittenInSlotOrderAndReadBackUnchanged)
{
    DragTargets targets;
    targets.names[3] = "Rome";
    targets.marks[3] = "0.50";
    targets.rects[3] = {10, 20, 30, 40};
    targets.names[0] = "Paris";
    targets.marks[0] = "1";
    targets.rects[0] = {200, 200, 100, 100};
    // A name alone does not make a target: the slot is left out of the text, so its name is gone
    // after reading back.
    targets.names[1] = "no rectangle, no target";
    const std::string text = marking::writeTargets(targets);
    // After the leading blank, each entry is slot, name, mark, left, top, width and height, closed
    // by a semicolon. Slot 0 comes first although slot 3 was filled first, and the mark stays
    // text, so "0.50" keeps its last zero.
    EXPECT_EQ(text, " 0,Paris,1,200,200,100,100;3,Rome,0.50,10,20,30,40;");

    DragTargets read;
    marking::readTargets(text, read);
    EXPECT_EQ(read.names[0], "Paris");
    EXPECT_EQ(read.rects[3], (TargetRect{10, 20, 30, 40}));
    EXPECT_EQ(read.marks[3], "0.50");
    EXPECT_FALSE(read.rects[1].holdsTarget()) << "slots 1 and 2 stay empty";
    EXPECT_EQ(read.names[1], "");
    EXPECT_EQ(marking::writeTargets(read), text);

    EXPECT_EQ(marking::writeTargets(DragTargets{}), " ") << "an item without targets stores one blank";
}

TEST(DragTargets, EntriesOutsideTheSlotsAreSkippedAndBadNumbersTakeDefaults)
{
    // Slot 7 is filled beforehand because reading writes only the slots that the text names and
    // clears nothing. A caller that wants just the stored targets has to start from a fresh
    // DragTargets.
    DragTargets read;
    read.names[7] = "kept";
    read.rects[7] = {1, 2, 3, 4};
    // Slots run from 0 to 199, so 250 and -1 are dropped. Slot 1 has an empty mark and four
    // unreadable numbers, and slot 5 ends after its name.
    marking::readTargets(" 250,Far,1,1,1,1,1;-1,Neg,1,1,1,1,1;1,A,,x,y,z,w;199,Last,2,5,6,7,8;5,Tail", read);
    EXPECT_EQ(read.names[1], "A");
    EXPECT_EQ(read.marks[1], "");
    EXPECT_EQ(read.rects[1], (TargetRect{0, 0, 100, 40})) << "left and top 0, width 100, height 40";
    EXPECT_EQ(read.rects[199], (TargetRect{5, 6, 7, 8}));
    EXPECT_EQ(read.names[7], "kept") << "a slot no entry names keeps what it holds";
    EXPECT_EQ(read.names[5], "Tail") << "a last entry without its semicolon is still read";
    EXPECT_EQ(read.rects[5], (TargetRect{0, 0, 100, 40}));
    // Slot 0 would be filled if -1 were moved to the nearest slot instead of skipped; 2 and 198
    // would show a slot read one off.
    for (int slot : {0, 2, 198})
        EXPECT_FALSE(read.rects[static_cast<std::size_t>(slot)].holdsTarget()) << slot;

    DragTargets shortRest;
    // The leading blank counts, which makes this remainder exactly 3 characters long.
    marking::readTargets(" 2,", shortRest);
    EXPECT_EQ(shortRest.names[2], "") << "a remainder of 3 characters or fewer is ignored";
}

// Readers that list the targets as stored (the version 4 package) see every entry in its order,
// a slot number outside the slots or given twice included.
TEST(DragTargets, EntriesAreListedInStoredOrderWithoutTheSlotCheck)
{
    // The third entry has an unreadable left and no further numbers, so all four take their
    // defaults. The last has an unreadable slot, which becomes 0, and is read without a closing
    // semicolon.
    const std::vector<marking::TargetEntry> entries =
        marking::readTargetEntries(" 3,C,1,5,6,7,8;250,Far,2,1,1,1,1;3,Again,,x;x,Tail,0.5");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "C");
    EXPECT_EQ(entries[0].rect, (TargetRect{5, 6, 7, 8}));
    EXPECT_EQ(entries[1].slot, 250);
    EXPECT_EQ(entries[2].name, "Again");
    EXPECT_EQ(entries[2].rect, (TargetRect{0, 0, 100, 40}));
    EXPECT_EQ(entries[3].slot, 0);
    EXPECT_EQ(entries[3].mark, "0.5");
    // A blank and bare semicolons yield no entries, not entries full of defaults.
    EXPECT_TRUE(marking::readTargetEntries(" ;;").empty());
}

// The inspector's targets grid shows only closed entries; every other reader takes the remainder.
TEST(DragTargets, AnUnclosedRemainderIsTheLastEntryUnlessIgnored)
{
    const std::string_view text = " 0,A,1,1,1,1,1;5,Tail,2";
    ASSERT_EQ(marking::readTargetEntries(text).size(), 2u);
    const std::vector<marking::TargetEntry> closed =
        marking::readTargetEntries(text, marking::UnclosedRemainder::Ignored);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].name, "A");
    // Without any semicolon nothing is closed, so the whole text counts as remainder.
    EXPECT_TRUE(marking::readTargetEntries("Tail,without,end", marking::UnclosedRemainder::Ignored).empty());
    EXPECT_EQ(marking::readTargetEntries(" 1,B;2,C;", marking::UnclosedRemainder::Ignored).size(), 2u);
}

TEST(DragTargets, TypedNamesLoseTheSeparatorsThatWouldBreakTheValue)
{
    // The comma is removed, not replaced; the blank in the result is the one that followed it.
    EXPECT_EQ(marking::typedTargetName("Paris, France"), "Paris France");
    // Commas, semicolons and double quotes go, blanks at both ends are trimmed and the inner run
    // shrinks to one.
    EXPECT_EQ(marking::typedTargetName("  a;b,,c  \"q\" "), "abc q");
    DragTargets targets;
    // Kept as typed, the first semicolon would close slot 0's entry and the rest would be read as
    // an entry for slot 9. Stripped of separators it stays one name through writing and reading.
    targets.names[0] = marking::typedTargetName("x;9,Evil,5,0,0,1,1");
    targets.rects[0] = {1, 1, 1, 1};
    DragTargets read;
    marking::readTargets(marking::writeTargets(targets), read);
    EXPECT_EQ(read.names[0], "x9Evil50011");
    EXPECT_FALSE(read.rects[9].holdsTarget());
}

TEST(DragTargets, DroppedListsFillSlotsFromZeroAndKeepTheRest)
{
    DragTargets targets;
    for (int slot = 0; slot < 5; ++slot) {
        targets.names[static_cast<std::size_t>(slot)] = "old" + std::to_string(slot);
        targets.rects[static_cast<std::size_t>(slot)] = {slot, slot, 10, 10};
    }
    // The carriage return does not spoil the mark "1", "b" has no tab and takes the mark "0", and
    // the empty line uses no slot. The result is the number of slots filled.
    EXPECT_EQ(marking::readDroppedTargets("a\t1\r\nb\n\n", targets), 2);
    EXPECT_EQ(targets.names[0], "a");
    EXPECT_EQ(targets.marks[0], "1");
    EXPECT_EQ(targets.names[1], "b");
    EXPECT_EQ(targets.marks[1], "0");
    // A line taken replaces the whole slot, its old rectangle included.
    EXPECT_EQ(targets.rects[0], marking::newTargetRect);
    EXPECT_EQ(targets.rects[1], marking::newTargetRect);
    EXPECT_EQ(targets.names[2], "old2") << "slots beyond the lines taken keep their targets";
    EXPECT_EQ(targets.rects[4], (TargetRect{4, 4, 10, 10}));

    struct Row {
        const char* line;
        const char* name;
        const char* mark;
    };
    // The tab divides name from mark, but a leading one is dropped and the text after it is the
    // name. A mark that is not a whole number, such as 2.5, becomes "0" and is not rounded.
    const Row rows[] = {
        {"Rome, Italy\t2", "Rome Italy", "2"},
        {"\tLeading tab", "Leading tab", "0"},
        {"Half\t2.5", "Half", "0"},
        {"Semi;colon\t3", "Semicolon", "3"},
    };
    for (const Row& row : rows) {
        DragTargets one;
        EXPECT_EQ(marking::readDroppedTargets(row.line, one), 1) << row.line;
        EXPECT_EQ(one.names[0], row.name) << row.line;
        EXPECT_EQ(one.marks[0], row.mark) << row.line;
    }

    DragTargets commaOnly;
    EXPECT_EQ(marking::readDroppedTargets(",\nz", commaOnly), 1) << "a name of commas only is empty and skipped";
    // The skipped line used up no slot, so "z" lands in slot 0.
    EXPECT_EQ(commaOnly.names[0], "z");

    std::string many;
    for (int line = 0; line < 250; ++line)
        many += "t" + std::to_string(line) + "\n";
    DragTargets full;
    // The slots run out before the lines do: t0 to t199 are taken and the last 50 lines are left.
    EXPECT_EQ(marking::readDroppedTargets(many, full), 200);
    EXPECT_EQ(full.names[199], "t199");
}

} // namespace
