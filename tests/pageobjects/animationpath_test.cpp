// The path shows the author where an animation will run: one dot per tick, markers on the steps'
// corners. Dots off the real course, or without bound, mislead or flood the page.
#include "animationpath.h"

#include <gtest/gtest.h>

namespace {

using namespace animation;

TEST(AnimationPath, MarkersSitOnTheCornersAndDotsOnEveryTick)
{
    const std::string props = "<ovA0><act>0</act><csec>100</csec><aLeft>110</aLeft><aTop>20</aTop></ovA0>"
                              "<ovA1><act>14</act></ovA1>"
                              "<ovA2><act>0</act><csec>2</csec><aLeft>110</aLeft><aTop>40</aTop></ovA2>";
    const PathLayout path = layoutPath(props, 10, 20, true);
    EXPECT_EQ(path.home, (PathPoint{5, 15}));
    ASSERT_EQ(path.markers.size(), 3u);
    EXPECT_EQ(path.markers[0], (PathPoint{105, 15}));
    EXPECT_EQ(path.markers[1], (PathPoint{105, 15})) << "a wait sits on the point before it";
    EXPECT_EQ(path.markers[2], (PathPoint{105, 35}));

    // One second is 50 ticks: dots for ticks 1 to 49, then one dot for the one-tick step.
    ASSERT_EQ(path.dots.size(), 50u);
    EXPECT_EQ(path.dots[0], (PathPoint{10, 18})) << "tick 1 of 50 over 100 pixels, centred (+3)";
    EXPECT_EQ(path.dots[24], (PathPoint{58, 18}));
    EXPECT_EQ(path.dots[48], (PathPoint{106, 18}));
    EXPECT_EQ(path.dots[49], (PathPoint{108, 38})) << "a step shorter than a tick: one dot at its end";
}

TEST(AnimationPath, WithoutDotsOnlyMarkers)
{
    const PathLayout path = layoutPath("<ovA0><act>0</act><aLeft>1</aLeft><aTop>1</aTop></ovA0>", 0, 0, false);
    EXPECT_EQ(path.markers.size(), 1u);
    EXPECT_TRUE(path.dots.empty());
}

TEST(AnimationPath, AStepWithoutPositionTakesTheHome)
{
    const PathLayout path = layoutPath("<ovA0><act>0</act><csec>4</csec></ovA0>", 30, 40, true);
    EXPECT_EQ(path.markers[0], (PathPoint{25, 35}));
    EXPECT_EQ(path.dots.size(), 1u);
}

TEST(AnimationPath, AtMostTwoThousandDots)
{
    std::string props;
    for (int i = 0; i < 100; ++i)
        props += "<ovA" + std::to_string(i) + "><act>0</act><csec>1000</csec><aLeft>" + std::to_string(i) +
                 "</aLeft><aTop>0</aTop></ovA" + std::to_string(i) + ">";
    const PathLayout path = layoutPath(props, 0, 0, true);
    EXPECT_EQ(path.markers.size(), 100u);
    EXPECT_EQ(path.dots.size(), static_cast<std::size_t>(maxPathDots));
    EXPECT_EQ(layoutPath("<ovA0><act>0</act><csec>2000000000</csec></ovA0>", 0, 0, true).dots.size(),
              static_cast<std::size_t>(maxPathDots));
}

} // namespace
