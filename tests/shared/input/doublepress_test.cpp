// The double-press window: measured from the first press of the
// pair, on a clock that never goes back.
#include "doublepress.h"

#include <gtest/gtest.h>

namespace {

TEST(DoublePress, TheSecondPressWithinTheWindowIsADoublePress)
{
    struct Row {
        std::int64_t gap;
        bool doubled;
    };
    // The window is 260 wide with its end left out: 259 still counts and 260 does not. A time
    // before the first press is no pair either.
    for (const Row& row : {Row{0, true}, Row{200, true}, Row{259, true}, Row{260, false}, Row{300, false},
                           Row{-1, false}}) {
        DoublePress presses;
        EXPECT_FALSE(presses.press(1000)) << "a first press never is";
        EXPECT_EQ(presses.press(1000 + row.gap), row.doubled) << row.gap;
    }
}

TEST(DoublePress, AFirstPressRightAfterTheClocksStartIsNoDoublePress)
{
    DoublePress presses;
    // An empty state stored as time 0 would make this look like a gap of 0.
    EXPECT_FALSE(presses.press(0));
}

TEST(DoublePress, TheWindowIsMeasuredFromTheFirstPressOfThePair)
{
    DoublePress presses;
    presses.press(1000);
    EXPECT_TRUE(presses.press(1200));
    EXPECT_TRUE(presses.press(1250)) << "a double press is not recorded";
    // 300 after the press at 1000, so it starts a new pair, and 1400 is 100 after it. Had 1250
    // been recorded, the gap here would be 50 and the result true.
    EXPECT_FALSE(presses.press(1300));
    EXPECT_TRUE(presses.press(1400));
}

} // namespace
