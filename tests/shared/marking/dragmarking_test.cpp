// Where a dropped drag item comes to rest and what it earns; the exam program marks by the same
// rules, so a wrong overlap test or mark here gives candidates another result than the preview.
#include "dragmarking.h"

#include <gtest/gtest.h>

namespace {

using marking::Box;
using marking::DragTargets;
using marking::Point;

// Fills the slots from 0 up, one per mark, with squares of 100 pixels that lie 100 apart: slot 1
// spans 200 to 300 across. The rectangle matters as much as the mark, since a slot without one
// holds no target.
DragTargets targetsWithMarks(std::initializer_list<const char*> marks)
{
    DragTargets targets;
    int slot = 0;
    for (const char* mark : marks) {
        const auto at = static_cast<std::size_t>(slot);
        targets.names[at] = "T" + std::to_string(slot);
        targets.marks[at] = mark;
        targets.rects[at] = {200 * slot, 0, 100, 100};
        ++slot;
    }
    return targets;
}

TEST(DragDrop, TheItemRestsCentredOnTheTarget)
{
    // The free space is split evenly: down, 200 + (100 - 30) / 2 = 235; across, nothing is left
    // over.
    EXPECT_EQ(marking::restingPlace({200, 200, 100, 100}, 100, 30), (Point{200, 235}));
    // Only the left offset has a half to lose: (101 - 30) / 2 = 35.5 gives 35, while (51 - 11) / 2
    // is exactly 20.
    EXPECT_EQ(marking::restingPlace({0, 0, 101, 51}, 30, 11), (Point{35, 20})) << "halves truncated";
}

TEST(DragDrop, TheLowestOverlappedSlotWinsAndTouchingEdgesCount)
{
    DragTargets targets;
    targets.rects[3] = {100, 100, 100, 100};
    targets.marks[3] = "5";
    targets.rects[1] = {150, 150, 100, 100};
    // An item box holds edges, not a size. This one lies inside slot 3 (100 to 200) and slot 1
    // (150 to 250) alike, and slot 1 wins although only slot 3 carries a mark.
    EXPECT_EQ(marking::targetHit({160, 160, 190, 190}, targets), 1) << "whatever the marks";

    struct Row {
        Box item;
        int hit;
        const char* what;
    };
    const Row rows[] = {
        {{0, 120, 100, 150}, 3, "right edge on the target's left edge"},
        {{0, 120, 99, 150}, -1, "one pixel short"},
        {{120, 0, 150, 100}, 3, "bottom edge on the target's top edge"},
        {{90, 90, 300, 300}, 1, "the item covers both targets: the lower slot"},
        {{251, 251, 300, 300}, -1, "beyond both"},
        {{120, 120, 130, 130}, 3, "inside one"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(marking::targetHit(row.item, targets), row.hit) << row.what;
    EXPECT_EQ(marking::targetHit({0, 0, 1000, 1000}, DragTargets{}), -1) << "empty slots take no part";
}

TEST(DragDrop, TheSlideAdvancesTheLongerAxisOnePixelAStep)
{
    // The path leaves out the start and includes the end, so 100 pixels across give 100 points.
    // Down gains half a pixel a step: 0.5 is cut to 0 at the first, 1 is reached at the second.
    const std::vector<Point> diagonal = marking::slidePath({0, 0}, {100, 50});
    ASSERT_EQ(diagonal.size(), 100u);
    EXPECT_EQ(diagonal.front(), (Point{1, 0}));
    EXPECT_EQ(diagonal[1], (Point{2, 1}));
    EXPECT_EQ(diagonal.back(), (Point{100, 50}));

    // Here down is the longer axis, with 100 steps against 50 across. The first offset across,
    // -0.5, becomes 0, so the item stays at 300.
    const std::vector<Point> upLeft = marking::slidePath({300, 200}, {250, 100});
    ASSERT_EQ(upLeft.size(), 100u);
    EXPECT_EQ(upLeft.front(), (Point{300, 199})) << "steps truncated toward zero";
    EXPECT_EQ(upLeft.back(), (Point{250, 100}));

    EXPECT_TRUE(marking::slidePath({10, 10}, {10, 500}).empty()) << "straight down is a jump";
    EXPECT_TRUE(marking::slidePath({10, 10}, {500, 10}).empty()) << "straight across is a jump";
    EXPECT_EQ(marking::slidePath({0, 0}, {5000, 4000}).size(), 1999u) << "at most 2000 steps";
}

TEST(DragMarking, TotalsTickAndCrossFollowWhereTheItemLies)
{
    const DragTargets targets = targetsWithMarks({"1", "0"});
    struct Row {
        int placed;
        std::int32_t placedMark;
        std::int32_t total;
        const char* rowMatched;
        bool tick;
        const char* what;
    };
    // The mark for the place is handed in, in hundredths, and becomes the total. The matched row
    // is the slot plus one as text, so "0" stands for no target.
    const Row rows[] = {
        {0, 100, 100, "1", true, "on the first target"},
        {1, 0, 0, "2", false, "on the second target"},
        {-1, 0, 0, "0", false, "beside both"},
    };
    for (const Row& row : rows) {
        const marking::AnswerRecord record = marking::markDrag(targets, "0", row.placed, row.placedMark);
        EXPECT_EQ(record.max, 100) << row.what;
        EXPECT_EQ(record.min, 0) << row.what;
        EXPECT_EQ(record.total, row.total) << row.what;
        EXPECT_EQ(record.rowMatched, row.rowMatched) << row.what;
        EXPECT_EQ(marking::dragEarnsTick(record), row.tick) << row.what;
    }
    EXPECT_EQ(marking::recordText("Dx", marking::markDrag(targets, "0", 0, 100)),
              "<Dx><max>100</max><min>0</min><total>100</total><rowMatched>1</rowMatched></Dx>");

    // The total equals the maximum here too, so comparing just those two would give a tick to an
    // item that can earn nothing.
    const marking::AnswerRecord allZero = marking::markDrag(targetsWithMarks({"0", "0"}), "0", 0, 0);
    EXPECT_FALSE(marking::dragEarnsTick(allZero)) << "min equals max: a cross";

    const marking::AnswerRecord untouched = marking::markDrag(targets, "0.5", -1, 0);
    EXPECT_EQ(untouched.total, 0) << "never dropped: 0, not the not-selected mark";
    EXPECT_EQ(untouched.min, 0);
    EXPECT_EQ(untouched.max, 100);

    // One -9999 excludes the item wherever it stands: on a target the item does not lie on, or as
    // the not-selected mark. The 100 earned on slot 0 changes nothing.
    EXPECT_TRUE(marking::isExcluded(marking::markDrag(targetsWithMarks({"1", "-9999"}), "0", 0, 100)));
    EXPECT_TRUE(marking::isExcluded(marking::markDrag(targets, "-9999", 0, 100)));
}

TEST(DragMarking, BestTargetsAreTheHighestMarkedAboveLeavingTheItemOff)
{
    const DragTargets targets = targetsWithMarks({"2", "5", "5"});
    // Slots that tie for the highest mark are all returned, in slot order.
    EXPECT_EQ(marking::bestTargets(targets, "0"), (std::vector<int>{1, 2}));
    // The best mark must be strictly higher than the not-selected mark; 5 against 5 leaves no best
    // target.
    EXPECT_TRUE(marking::bestTargets(targets, "5").empty());
    EXPECT_TRUE(marking::bestTargets(targetsWithMarks({"0", "0"}), "0").empty());
    EXPECT_EQ(marking::bestTargets(targetsWithMarks({"1", "3"}), "2"), (std::vector<int>{1}));
}

} // namespace
