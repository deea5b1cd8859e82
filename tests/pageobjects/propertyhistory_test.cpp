// The history slots are what undo restores; a snapshot in the wrong slot or a slot dropped too
// early makes undo restore the wrong text or nothing at all.
#include "historynumbers.h"
#include "propertyhistory.h"
#include "settingdispatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A position of -1 marks a free slot, so counting -1 gives the number of slots still unused.
int slotsHolding(const PropertyHistory& history, std::int32_t position)
{
    return static_cast<int>(std::count(history.historyPositions.begin(), history.historyPositions.end(), position));
}

TEST(PropertyHistory, ASnapshotPerStepNumberInTheFreeOrOldestSlot)
{
    PropertyHistory history;
    history.historyPos = 4;
    history.pushHistoryState("a");
    EXPECT_EQ(history.nextHistoryPos, 5);
    EXPECT_EQ(history.historyPositions[0], 4);
    history.pushHistoryState("b");
    EXPECT_EQ(slotsHolding(history, 4), 1) << "the same number reuses its slot";
    EXPECT_EQ(history.historyTexts[0], "b");

    // Position 4 already holds slot 0, so the 49 numbers 5 to 53 fill the other slots exactly; one
    // more would already overwrite.
    for (std::int32_t n = 5; n < 5 + PropertyHistory::slotCount - 1; ++n) {
        history.historyPos = n;
        history.pushHistoryState("t" + std::to_string(n));
    }
    EXPECT_EQ(slotsHolding(history, -1), 0) << "all 50 slots in use";
    history.historyPos = 60;
    history.pushHistoryState("newest");
    EXPECT_EQ(slotsHolding(history, 4), 0) << "the oldest entry is overwritten";
    EXPECT_EQ(history.historyTexts[0], "newest");
}

// The slots hold 100 to 149, all newer than step 3. With no free slot and no entry older than the
// current number to give up, the snapshot replaces 149 in the last slot.
TEST(PropertyHistory, WithNoOlderSlotTheLastSlotIsTaken)
{
    PropertyHistory history;
    for (int i = 0; i < PropertyHistory::slotCount; ++i) {
        history.historyPos = 100 + i;
        history.pushHistoryState("x");
    }
    history.historyPos = 3;
    history.pushHistoryState("early");
    EXPECT_EQ(history.historyPositions[PropertyHistory::slotCount - 1], 3);
}

// One slot serves both directions: taking a text out puts the current one in, filed under
// historyPos. That number must therefore still be the step being left when takeTextOf runs, and
// moves on afterwards.
TEST(PropertyHistory, SteppingSwapsAndKeepsTheCurrentTextUnderItsNumber)
{
    PropertyHistory history;
    std::string props = "old";
    history.historyPos = 1;
    history.pushHistoryState(props);
    props = "new";
    history.historyPos = 2; // the page's number after the change

    // Slot 0 goes from 1 with "old" to 2 with "new", which is the entry the redo below looks up.
    EXPECT_TRUE(history.takeTextOf(1, props)); // undo
    EXPECT_EQ(props, "old");
    EXPECT_EQ(history.historyPositions[0], 2);
    history.historyPos = 1;
    EXPECT_TRUE(history.takeTextOf(2, props)); // redo
    EXPECT_EQ(props, "new");
    EXPECT_FALSE(history.takeTextOf(7, props)) << "no entry: the object did not change there";
    EXPECT_EQ(props, "new");
}

// From step 6 the entries 2, 5, 6 and 9 shrink to 2 and 5. The flag decides the boundary: false
// drops the current number as well as later ones, true drops only later ones.
TEST(PropertyHistory, TruncationDropsWhatANewStepMakesUnreachable)
{
    PropertyHistory history;
    for (const std::int32_t n : {2, 5, 6, 9}) {
        history.historyPos = n;
        history.pushHistoryState("at " + std::to_string(n));
    }
    history.historyPos = 6;
    history.truncateHistory(false);
    EXPECT_EQ(slotsHolding(history, 9), 0);
    EXPECT_EQ(slotsHolding(history, 6), 0) << "an unchanged object drops the entry of the current step";
    EXPECT_EQ(slotsHolding(history, 5), 1);
    EXPECT_EQ(slotsHolding(history, 2), 1);

    history.historyPos = 5;
    history.truncateHistory(true);
    EXPECT_EQ(slotsHolding(history, 5), 1) << "an object being changed keeps it";
}

// The mark depends on the page's number as well as on the push: a snapshot at 3 sets
// nextHistoryPos to 4, and moving historyPos on ends the mark without another call.
TEST(PropertyHistory, TheObjectThatTookTheSnapshotIsMarked)
{
    PropertyHistory history;
    history.historyPos = 3;
    EXPECT_FALSE(history.tookSnapshotForNextStep());
    history.pushHistoryState("x");
    EXPECT_TRUE(history.tookSnapshotForNextStep());
    history.historyPos = 4; // the page moved on
    EXPECT_FALSE(history.tookSnapshotForNextStep());
}

TEST(PropertyHistory, ExistenceAndFreeing)
{
    PropertyHistory history;
    // The creation step counts as existing and the deletion step does not, so this object lives in
    // steps 3 to 7.
    history.createdAt = 3;
    history.deletedAt = 8;
    EXPECT_FALSE(history.existsAt(2));
    EXPECT_TRUE(history.existsAt(3));
    EXPECT_TRUE(history.existsAt(7));
    EXPECT_FALSE(history.existsAt(8));

    history.exists = false;
    EXPECT_FALSE(history.outlivedHistory(7, 59)) << "deleted at 8: reachable up to 59";
    EXPECT_TRUE(history.outlivedHistory(7, 60));

    // Never deleted, but its creation was undone: at step 5 a new step 6 replaces the one that
    // made it, while at step 6 its creation is still part of the history.
    PropertyHistory undone;
    undone.createdAt = 6;
    undone.exists = false;
    EXPECT_TRUE(undone.outlivedHistory(5, 6)) << "created in a step that a new step discards";
    EXPECT_FALSE(undone.outlivedHistory(6, 7));

    // A deletion that was undone can no longer be redone once a new step is opened.
    history.exists = true;
    // The deletion at 8 lies beyond step 7, so truncating resets it along with the later
    // snapshots.
    history.historyPos = 7;
    history.truncateHistory(false);
    EXPECT_EQ(history.deletedAt, PropertyHistory::notDeleted);
}

// openStep takes the number the step shall have, returns the number current before it, and makes
// the opened step the newest.
TEST(HistoryNumbers, OpeningAStepCutsOffRedo)
{
    HistoryNumbers numbers;
    EXPECT_EQ(numbers.current(), 1);
    EXPECT_FALSE(numbers.canUndo());
    EXPECT_EQ(numbers.openStep(2), 1);
    EXPECT_EQ(numbers.openStep(3), 2);
    numbers.stepTo(2);
    EXPECT_TRUE(numbers.canRedo());
    // Asking for the number that is already current does not advance it, yet step 3 is still
    // discarded.
    EXPECT_EQ(numbers.openStep(2), 2) << "a second object joining the same step";
    EXPECT_EQ(numbers.newest(), 2);
    EXPECT_FALSE(numbers.canRedo());
    EXPECT_FALSE(numbers.reachable(3));
    EXPECT_FALSE(numbers.reachable(0));
}

TEST(SettingDispatch, PositionsNamesAndResultsTextsReachOneObject)
{
    for (const char* tag : {"ShapeLeft", "textName", "FeedbackTop", "buttonResultsText", "MenuName"})
        EXPECT_TRUE(namesOneObject(tag)) << tag;
    // An ending such as Left is not enough, as arrowLeft shows, and case matters: shapeleft fails
    // where ShapeLeft passes.
    for (const char* tag : {"ShapeColor", "ShapeWidth", "anChange", "arrowLeft", "shapeleft", ""})
        EXPECT_FALSE(namesOneObject(tag)) << tag;
}

} // namespace
