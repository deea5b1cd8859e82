// The animation steps of a converted recording: frames wait hidden for their time and the delay,
// the pointer glides only for records at least 10 ms apart, and the click mark jumps to each
// click without ever a step shorter than 0.
#include "capturetrack.h"

#include <gtest/gtest.h>

namespace {

using capture::MouseRecord;
using capture::Step;
using Steps = std::vector<Step>;

struct FrameCase {
    const char* shows;
    std::int32_t milliseconds;
    std::int32_t delay;
    Steps steps;
};

TEST(CaptureTrack, FramesAreHiddenUntilTheirTimeAndTheDelay)
{
    const std::vector<FrameCase> cases{
        {"no delay", 1234, 0, {{20, 123}, {21, 1000}}},
        {"delay index 2", 1234, 200, {{20, 123}, {11, 200}, {21, 1000}}},
        {"the first frame stays from the start", 0, 200, {}},
        {"under 10 ms counts as the start", 9, 0, {}},
    };
    for (const FrameCase& row : cases)
        EXPECT_EQ(capture::frameSteps(row.milliseconds, row.delay), row.steps) << row.shows;
}

TEST(CaptureTrack, ThePointerGlidesToRecordsAtLeastTenMillisecondsApart)
{
    const std::vector<MouseRecord> records{{0, 5, 5, true}, {5, 6, 6, false}, {1005, 40, 30, false}, {1255, 41, 31, true}};
    // The record 5 ms after the first adds nothing; the next is measured from it, not from the first.
    EXPECT_EQ(capture::pointerSteps(records, 100, 200, 0, true),
              (Steps{{0, 100, true, 140, 230}, {0, 25, true, 141, 231}}));
    EXPECT_EQ(capture::pointerSteps(records, 100, 200, 300, false),
              (Steps{{11, 300}, {6, 100, true, 140, 230}, {6, 25, true, 141, 231}}))
        << "eased when only clicks were recorded, after the delay";
    EXPECT_EQ(capture::pointerSteps({{0, 1, 1, true}}, 0, 0, 0, true), Steps{}) << "a single record";
}

TEST(CaptureTrack, TheClickMarkShowsAtEachClickAfterTheDelay)
{
    const std::vector<MouseRecord> records{{0, 0, 0, true}, {500, 10, 10, false}, {1500, 20, 20, true}, {2000, 30, 30, false}};
    EXPECT_EQ(capture::clickSteps(records, 100, 200, 0),
              (Steps{{20, 130}, {10, 20, true, 116, 215}, {20, 40}}));
    EXPECT_EQ(capture::clickSteps(records, 100, 200, 200),
              (Steps{{20, 1}, {11, 199}, {20, 130}, {10, 20, true, 116, 215}, {20, 40}}));
}

// A click 100 ms after the record before it made "acc - 20" negative, and a recording that ends
// soon after a click made the last "acc - 10" negative: both are written as 0.
TEST(CaptureTrack, NoClickMarkStepIsShorterThanZero)
{
    const std::vector<MouseRecord> quickClick{{0, 0, 0, true}, {100, 4, 5, true}, {150, 4, 5, false}};
    EXPECT_EQ(capture::clickSteps(quickClick, 0, 0, 0), (Steps{{20, 0}, {10, 20, true, 0, 0}, {20, 0}}));
    const std::vector<MouseRecord> close{{0, 0, 0, true}, {5, 1, 1, true}};
    EXPECT_EQ(capture::clickSteps(close, 0, 0, 0), (Steps{{20, 0}})) << "a record 5 ms on adds nothing";
    for (const std::vector<MouseRecord>& records : {quickClick, close})
        for (const Step& step : capture::clickSteps(records, 0, 0, 100))
            EXPECT_GE(step.csec, 0);
}

} // namespace
