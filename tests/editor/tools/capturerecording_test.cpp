// The rules the capture window reads its choices by: the rectangle of the four edits, kept on the
// screen; the frame rate of a rate item; the rectangle between two clicked corners.
#include "capturerecording.h"

#include <gtest/gtest.h>

namespace {

const platform::ScreenRect screen{0, 0, 1280, 1024};

struct AreaRow {
    const char* what;
    const char* left;
    const char* top;
    const char* width;
    const char* height;
    platform::ScreenRect expected;
};

const AreaRow areaRows[] = {
    {"numbers as typed", "10", "20", "300", "200", {10, 20, 300, 200}},
    {"unreadable edits count as 0, 0, 100, 100", "x", "", "3.5", "wide", {0, 0, 100, 100}},
    {"a width of 100000 is cut at the screen's edge", "100", "0", "100000", "50", {100, 0, 1180, 50}},
    {"a height beyond the screen is cut too", "0", "1000", "10", "500", {0, 1000, 10, 24}},
    {"a corner off the screen moves onto it", "-40", "5000", "10", "10", {0, 1023, 10, 1}},
    {"no size gives one pixel, never an empty frame", "5", "5", "0", "-3", {5, 5, 1, 1}},
};

TEST(CaptureArea, EditsGiveARectangleOnTheScreen)
{
    for (const AreaRow& row : areaRows)
        EXPECT_EQ(capture::areaFromEdits(row.left, row.top, row.width, row.height, screen), row.expected) << row.what;
}

TEST(CaptureArea, ClickedCornersInAnyOrderGiveTheSameRectangle)
{
    const platform::ScreenRect expected{100, 50, 200, 150};
    EXPECT_EQ(capture::areaBetween({100, 50}, {300, 200}), expected);
    EXPECT_EQ(capture::areaBetween({300, 200}, {100, 50}), expected);
    EXPECT_EQ(capture::areaBetween({300, 50}, {100, 200}), expected);
    EXPECT_EQ(capture::areaBetween({100, 200}, {300, 50}), expected);
}

TEST(CaptureRate, TheNumberBeforeTheFirstBlankElseFifteen)
{
    const std::pair<const char*, int> rows[] = {
        {"15 per second", 15}, {"1 frame a second", 1}, {"25 fps", 25},
        // A rate of 0 would divide by nothing: it counts as unreadable.
        {"0 fps", 15}, {"-5 fps", 15}, {"fps", 15}, {"10", 15}, {"ten fps", 15}, {"", 15}, {" 5 fps", 15},
    };
    for (const auto& [item, expected] : rows)
        EXPECT_EQ(capture::framesPerSecond(item), expected) << '"' << item << '"';
}

} // namespace
