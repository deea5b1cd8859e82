// Menu marking is shared by the editor's preview and the exam program. Its fault to guard: with
// an empty item between filled ones, the list position, the mark, rowMatched and the report must
// all name the item the candidate saw.
#include "menumarking.h"

#include <gtest/gtest.h>

namespace {

using marking::AnswerSlots;

// One menu item. The slot counts from 0 and need not follow on from the item before, which is how
// the tests make gaps.
struct Item {
    int slot;
    const char* text;
    const char* mark;
};

// Slots not listed stay empty and count 0 in the range of marks. The slot number is an unchecked
// index, so it must lie within the arrays.
AnswerSlots items(std::initializer_list<Item> list)
{
    AnswerSlots itemSlots;
    for (const Item& item : list) {
        itemSlots.texts[static_cast<std::size_t>(item.slot)] = item.text;
        itemSlots.marks[static_cast<std::size_t>(item.slot)] = item.mark;
    }
    return itemSlots;
}

TEST(MenuEntries, EmptyItemsLeaveGapsThatTheListClosesUp)
{
    // Slot 1 is empty, slot 3 holds only a double quote and blanks: both are not shown.
    const AnswerSlots itemSlots = items({{0, "Red", "1"}, {2, " \"Green\"  tea ", "0"}, {3, " \" ", "5"}, {4, "Blue", "2"}});
    // The filled slots 0, 2 and 4 become positions 0, 1 and 2. The tests below go both ways
    // between the two numberings, which part company at the first gap.
    const std::vector<marking::MenuEntry> entries = marking::menuEntries(itemSlots);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].text, "Green tea") << "cleaned: quotes gone, blanks collapsed and trimmed";
    EXPECT_EQ(marking::slotAt(entries, 0), 0);
    EXPECT_EQ(marking::slotAt(entries, 1), 2);
    EXPECT_EQ(marking::slotAt(entries, 2), 4);
    // A position past the end or below 0 gives -1 rather than a slot, so an empty selection can be
    // passed straight in.
    EXPECT_EQ(marking::slotAt(entries, 3), -1);
    EXPECT_EQ(marking::slotAt(entries, -1), -1);
    EXPECT_EQ(marking::positionOf(entries, 4), 2);
    // Slot 1 is not in the list, so it has no position.
    EXPECT_EQ(marking::positionOf(entries, 1), -1);
}

TEST(MenuMarking, RecordOfEachChoice)
{
    struct Case {
        const char* name;
        AnswerSlots itemSlots;
        const char* notChosen;
        // The position in the list as shown, not the slot; -1 stands for nothing chosen.
        int chosenPosition;
        // In hundredths of a mark, so the mark "3" is expected as 300.
        std::int32_t max, min, total;
        const char* rowMatched;
        bool excluded;
        bool tick; // a tick rather than a cross; whether one shows at all is the caller's
    };
    const AnswerSlots redBlue = items({{0, "Red", "1"}, {1, "Blue", "0"}});
    const AnswerSlots allOne = items({{0, "a", "1"}, {1, "b", "1"}, {2, "c", "1"}});
    // Position 1 is slot 2 here. Taking the position for the slot would mark the empty slot 1 and
    // give 0 instead of 300.
    const AnswerSlots withGap = items({{0, "Red", "0"}, {2, "Blue", "3"}});
    // The not-chosen mark is part of the range: at "2" it lifts max to 200 and is the total when
    // nothing is chosen. Only -9999 excludes, even if the chosen item earns a mark; -10000 is an
    // ordinary low mark.
    const Case cases[] = {
        {"first item", redBlue, "0", 0, 100, 0, 100, "1", false, true},
        {"second item: a cross", redBlue, "0", 1, 100, 0, 0, "2", false, false},
        {"nothing chosen", redBlue, "0", -1, 100, 0, 0, "0", false, false},
        {"all marks 1: empty itemSlots keep min at 0", allOne, "0", 1, 100, 0, 100, "2", false, true},
        {"all marks 0: a cross even when chosen", items({{0, "a", "0"}}), "0", 0, 0, 0, 0, "1", false, false},
        {"not chosen mark counts", redBlue, "2", -1, 200, 0, 200, "0", false, true},
        {"exclusion", items({{0, "a", "1"}, {1, "b", "-9999"}}), "0", 0, 100, -999900, 100, "1", true, true},
        {"-10000 is marked", items({{0, "a", "-10000"}}), "0", 0, 0, -1000000, -1000000, "1", false, false},
        {"a gap: the second entry is slot 2", withGap, "0", 1, 300, 0, 300, "3", false, true},
        {"a mark that is no number counts 0", items({{0, "a", "x"}}), "0", 0, 0, 0, 0, "1", false, false},
    };
    for (const Case& c : cases) {
        // Goes the way a real choice goes, from position to slot to mark. A position of -1 stays
        // -1 as the slot, and markMenu then gives the not-chosen mark and row "0".
        const int slot = marking::slotAt(marking::menuEntries(c.itemSlots), c.chosenPosition);
        const marking::AnswerRecord record = marking::markMenu(c.itemSlots, c.notChosen, slot);
        EXPECT_EQ(record.max, c.max) << c.name;
        EXPECT_EQ(record.min, c.min) << c.name;
        EXPECT_EQ(record.total, c.total) << c.name;
        EXPECT_EQ(record.rowMatched, c.rowMatched) << c.name;
        EXPECT_EQ(marking::isExcluded(record), c.excluded) << c.name;
        EXPECT_EQ(marking::earnsTick(record), c.tick) << c.name;
    }
}

// The best slot is the lowest one with the highest mark among the items shown, and it must beat
// the not-chosen mark. With 2, 5 and 5 that is slot 1, but a not-chosen mark of 5 ties with it and
// gives -1.
TEST(MenuMarking, BestItem)
{
    struct Case {
        const char* name;
        AnswerSlots itemSlots;
        const char* notChosen;
        int bestSlot;
    };
    const AnswerSlots twoFiveFive = items({{0, "a", "2"}, {1, "b", "5"}, {2, "c", "5"}});
    const Case cases[] = {
        {"ties go to the lowest slot", twoFiveFive, "0", 1},
        {"a not-chosen mark as high leaves no choice", twoFiveFive, "5", -1},
        {"an item the list does not show is never chosen", items({{0, "a", "1"}, {1, "", "9"}, {2, "c", "2"}}), "0", 2},
        {"no items", items({}), "0", -1},
    };
    // The result is a slot, not a list position: with slot 1 empty, "c" is the second item shown
    // but is reported as 2.
    for (const Case& c : cases)
        EXPECT_EQ(marking::bestMenuSlot(c.itemSlots, c.notChosen), c.bestSlot) << c.name;
}

} // namespace
