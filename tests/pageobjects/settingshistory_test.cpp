// The page settings' stored states and the page's history numbers.
#include "historynumbers.h"
#include "settingshistory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Settings changed at step 2 and 3, then undone to 1: a new step from 1 must drop the states of
// the undone steps, or stepping to 2 of the new branch brought the old settings back.
TEST(SettingsHistory, ANewStepDropsTheStatesOfTheUndoneSteps)
{
    SettingsHistory states;
    std::string settings = "A";
    states.store(1, settings);
    settings = "B"; // step 2
    states.store(2, settings);
    settings = "C"; // step 3
    ASSERT_TRUE(states.restore(2, 3, settings));
    EXPECT_EQ(settings, "B");
    ASSERT_TRUE(states.restore(1, 2, settings));
    EXPECT_EQ(settings, "A");
    states.dropAfter(1);
    EXPECT_FALSE(states.restore(2, 1, settings)) << "the discarded branch never comes back";
    EXPECT_EQ(settings, "A");
}

TEST(SettingsHistory, StoringReusesTheLabelThenTheOldestEntry)
{
    SettingsHistory states;
    for (int k = 1; k <= SettingsHistory::entryCount; ++k)
        states.store(k, "s" + std::to_string(k));
    states.store(10, "again");
    std::string settings;
    ASSERT_TRUE(states.restore(10, 11, settings));
    EXPECT_EQ(settings, "again");
    states.store(60, "newest");
    EXPECT_FALSE(states.restore(1, 2, settings)) << "the lowest label was overwritten";
}

TEST(HistoryNumbers, UndoReachesFiftyStepsBackAndSavingMarksTheStep)
{
    HistoryNumbers numbers;
    EXPECT_FALSE(numbers.modified());
    for (int n = 2; n <= 61; ++n)
        numbers.openStep(n);
    EXPECT_EQ(numbers.oldest(), 11);
    EXPECT_FALSE(numbers.reachable(10));
    EXPECT_TRUE(numbers.reachable(11));
    EXPECT_TRUE(numbers.modified());
    numbers.markSaved();
    EXPECT_FALSE(numbers.modified());
    numbers.stepTo(60);
    EXPECT_TRUE(numbers.modified());
}

// Once the saved step has left the history, no step the page can reach is the page saved. A new
// step after an undo past the save took the saved step's number, so redo and undo arrived at "the
// saved step" with other texts, and the page closed without asking: the edit was lost.
TEST(HistoryNumbers, ThePageStaysModifiedOnceTheSavedStepHasLeftTheHistory)
{
    // Actions: '+' opens the next step, '<' undoes, '>' redoes, 's' saves. After each the page is
    // modified ('m') or not ('.').
    struct Row {
        const char* name;
        const char* actions;
        const char* modified;
    };
    const Row rows[] = {
        {"a new step after undoing past the save", "+s<+<>", "m.mmmm"},
        {"two undos past the save, then a new step", "++s<<+>", "mm.mmmm"},
        {"a new step from the saved step keeps it", "+s<>+<", "m.m.m."},
        {"a save after the undo keeps what it saved", "++<s+<", "mmm.m."},
        {"saving again ends it", "+s<+s<>", "m.mm.m."},
        {"undos and redos with no new step come back to the save", "++s<<>>", "mm.mmm."},
    };
    for (const Row& row : rows) {
        HistoryNumbers numbers;
        std::string shown;
        for (const char* action = row.actions; *action; ++action) {
            if (*action == '+')
                numbers.openStep(numbers.current() + 1);
            else if (*action == '<' && numbers.reachable(numbers.current() - 1))
                numbers.stepTo(numbers.current() - 1);
            else if (*action == '>' && numbers.reachable(numbers.current() + 1))
                numbers.stepTo(numbers.current() + 1);
            else if (*action == 's')
                numbers.markSaved();
            shown += numbers.modified() ? 'm' : '.';
        }
        EXPECT_EQ(shown, row.modified) << row.name;
    }

    // The saved step falls below the undo reach: every step the page can still reach is modified.
    HistoryNumbers numbers;
    for (int n = 0; n < HistoryNumbers::undoReach + 1; ++n)
        numbers.openStep(numbers.current() + 1);
    for (std::int32_t n = numbers.oldest(); n <= numbers.newest(); ++n) {
        numbers.stepTo(n);
        EXPECT_TRUE(numbers.modified()) << n;
    }
    numbers.markSaved();
    EXPECT_FALSE(numbers.modified());
}

} // namespace
