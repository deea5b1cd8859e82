// The easing curves decide where every animated object stands on every tick; a wrong value moves
// objects off their path, and a move that stops short leaves the object off its target.
#include "easing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct EaseCase {
    const char* what;
    std::int32_t from, to, duration, type;
    double elapsed;
    std::int32_t expected;
};

TEST(Easing, ValuesOfTheWorkedExamples)
{
    const EaseCase cases[] = {
        {"linear halfway", 0, 100, 50, 0, 25.0, 50},
        {"sine ease-out: sin 45 degrees x 100 = 70.7, truncated", 0, 100, 50, 2, 25.0, 70},
        {"sine ease-in: 100 - 70.7 = 29.3, truncated", 0, 100, 50, 1, 25.0, 29},
        {"no duration lands on the target", 0, 100, 0, 0, 25.0, 100},
        {"no time elapsed stays at the start", 0, 100, 50, 0, 0.0, 0},
        {"unknown type stays at the start", 0, 100, 50, 12, 25.0, 0},
        {"negative type stays at the start", 0, 100, 50, -1, 25.0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(easeValue(c.from, c.to, c.duration, c.type, c.elapsed), c.expected) << c.what;
}

TEST(Easing, TruncatesTowardZeroAndRunsBackwards)
{
    EXPECT_EQ(easeValue(0, -100, 50, 2, 25.0), -70) << "negative values truncate toward zero, not down";
    EXPECT_EQ(easeValue(100, 0, 50, 0, 25.0), 50);
    EXPECT_EQ(easeValue(0, 10, 3, 0, 1.0), 3) << "10/3 = 3.33";
    EXPECT_EQ(easeValue(0, 100, 50, 4, 25.0), 12) << "cubic in: 100 x 0.125 = 12.5";
    EXPECT_EQ(easeValue(0, 100, 50, 5, 25.0), 87) << "cubic out: 100 x 0.875 = 87.5";
    EXPECT_EQ(easeValue(0, 100, 50, 7, 25.0), 3) << "quintic in: 100 / 32 = 3.125";
    EXPECT_EQ(easeValue(0, 100, 50, 8, 25.0), 96) << "quintic out: 100 x 31/32 = 96.875";
}

// The in-out curves climb half the distance in each half; that half is a whole number, so on an
// odd distance they used to end a pixel short of a target that a move must reach on its last tick.
TEST(Easing, EveryCurveEndsExactlyOnItsTargetEvenOnOddDistances)
{
    for (int type = 0; type <= 9; ++type) {
        for (const auto& [from, to] : {std::pair{0, 101}, std::pair{7, -94}, std::pair{-3, 0}, std::pair{10, 11}}) {
            for (const int duration : {1, 2, 49, 50}) {
                EXPECT_EQ(easeValue(from, to, duration, type, duration), to)
                    << "type " << type << " from " << from << " to " << to << " over " << duration;
            }
        }
    }
}

TEST(Easing, InOutCurvesUseTheWholeHalfOfTheDistanceOnTheWay)
{
    // h = 101 div 2 = 50: 50 x (1 - cos 0.8 pi) = 90.45 (with 50.5 it would be 91.35).
    EXPECT_EQ(easeValue(0, 101, 50, 3, 40.0), 90);
    // At the middle the cubic and quartic curves stand at from + h.
    EXPECT_EQ(easeValue(0, 101, 50, 6, 25.0), 50);
    EXPECT_EQ(easeValue(0, 101, 50, 9, 25.0), 50);
    // Second half of the cubic in-out: u' = 1.6 - 2 = -0.4; 50 x (-0.064 + 2) = 96.8.
    EXPECT_EQ(easeValue(0, 101, 50, 6, 40.0), 96);
}

// A step shorter than two hundredths of a second has no whole tick of its own: it must neither
// divide by zero nor stay at its start.
TEST(Easing, StepsShorterThanOneTickLandAtOnce)
{
    for (int type = 0; type <= 9; ++type) {
        EXPECT_EQ(easeValue(5, 80, 0, type, 0.0), 80) << type;
        EXPECT_EQ(easeValue(5, 80, -3, type, 1.0), 80) << type;
    }
}

TEST(Easing, EveryCurveStartsAtItsStartAndRunsBothWays)
{
    for (int type = 0; type <= 9; ++type)
        EXPECT_EQ(easeValue(10, 30, 10, type, 0.0), 10) << type;
    std::vector<std::int32_t> falling;
    for (int frame = 0; frame <= 10; ++frame)
        falling.push_back(easeValue(30, 10, 10, 0, frame));
    EXPECT_EQ(falling, (std::vector<std::int32_t>{30, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10}));
    EXPECT_EQ(easeValue(10, 30, 10, 0, 5.0), 20);
}

// Half of -5 is -2 (toward zero), not -3 or -2.5: with -2.5 each of these frames would stand a
// pixel further on, at -4.
TEST(Easing, InOutCurvesHalveANegativeOddDistanceTowardZero)
{
    EXPECT_EQ(easeValue(0, -5, 10, 3, 9.0), -3) << "sine: 2 x (cos 0.9 pi - 1) = -3.9";
    EXPECT_EQ(easeValue(0, -5, 10, 6, 8.0), -3) << "cubic: -2 x (-0.064 + 2) = -3.87";
    EXPECT_EQ(easeValue(0, -5, 10, 9, 8.0), -3) << "quartic: 2 x (0.0256 - 2) = -3.95";
}

TEST(Easing, ExtremeDistancesStayInRange)
{
    const std::int32_t low = std::numeric_limits<std::int32_t>::min();
    const std::int32_t high = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(easeValue(low, high, 10, 0, 10.0), high);
    EXPECT_EQ(easeValue(low, high, 10, 0, 5.0), 0);
    EXPECT_EQ(easeValue(high, low, 10, 9, 10.0), low);
}

} // namespace
