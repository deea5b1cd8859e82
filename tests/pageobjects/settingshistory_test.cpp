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

TEST(HistoryNumbers, UndoReachesFiftyStepsBack)
{
    HistoryNumbers numbers;
    for (int n = 2; n <= 61; ++n)
        numbers.openStep(n);
    EXPECT_EQ(numbers.oldest(), 11);
    EXPECT_FALSE(numbers.reachable(10));
    EXPECT_TRUE(numbers.reachable(11));
}

} // namespace
