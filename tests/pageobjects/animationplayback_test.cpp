// Playback decides, tick by tick, where an animated object is and whether it is visible; wrong
// tick counts stretch or cut animations, and a go-to step that is followed again would loop
// inside one tick for ever.
#include "animationplayback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A content control that records where it is.
class RecordedContent : public AnimatedContent {
public:
    std::int32_t left = 0;
    std::int32_t top = 0;
    bool visible = true;
    int moves = 0;

    void SetContentPosition(bool move, std::int32_t newLeft, std::int32_t newTop, bool show) override
    {
        if (move) {
            left = newLeft;
            top = newTop;
            ++moves;
        }
        visible = show;
    }
    void GetContentPosition(std::int32_t& outLeft, std::int32_t& outTop) override
    {
        outLeft = left;
        outTop = top;
    }
};

std::string step(int n, const std::string& body)
{
    return "<ovA" + std::to_string(n) + ">" + body + "</ovA" + std::to_string(n) + ">";
}

// Ticks until playback ends (at most limit ticks); returns the number of ticks it played.
int ticksUntilEnd(AnimationPlayback& playback, const std::string& props, AnimatedContent& content, int limit = 10000)
{
    int ticks = 0;
    while (!playback.playbackEnded() && ticks < limit) {
        playback.playTick(props, content);
        ++ticks;
    }
    return ticks;
}

TEST(AnimationPlayback, AStepLastsHalfItsHundredthsPlusOneTick)
{
    struct Case {
        const char* what;
        std::string csec;
        int ticks; // ticks of the step itself
    };
    const Case cases[] = {
        {"one second: 50 ticks of 20 ms and the first", "100", 51},
        {"three hundredths: one tick and the first", "3", 2},
        {"one hundredth: no whole tick, so one tick", "1", 1},
        {"zero", "0", 1},
        {"missing csec counts as one second", "", 51},
    };
    for (const auto& c : cases) {
        const std::string body = "<act>0</act>" + (c.csec.empty() ? "" : "<csec>" + c.csec + "</csec>") + "<aLeft>90</aLeft><aTop>40</aTop>";
        AnimationPlayback playback;
        RecordedContent content;
        // The tick that finds no further step ends playback and is not part of the step.
        EXPECT_EQ(ticksUntilEnd(playback, step(0, body), content) - 1, c.ticks) << c.what;
        EXPECT_EQ(content.left, 90) << c.what << ": the move reaches its target";
        EXPECT_EQ(content.top, 40) << c.what;
    }
}

TEST(AnimationPlayback, AMoveStartsWhereTheContentIsAndEndsOnItsLastTick)
{
    AnimationPlayback playback;
    RecordedContent content;
    content.left = 10;
    content.top = 100;
    const std::string props = step(0, "<act>0</act><csec>10</csec><aLeft>60</aLeft><aTop>50</aTop>");

    std::vector<std::int32_t> lefts;
    for (int tick = 0; tick < 6; ++tick) {
        playback.playTick(props, content);
        lefts.push_back(content.left);
    }
    EXPECT_EQ(lefts, (std::vector<std::int32_t>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(content.top, 50);
    playback.playTick(props, content);
    EXPECT_TRUE(playback.playbackEnded());
    EXPECT_EQ(playback.stepTick, -1);
}

TEST(AnimationPlayback, GoToStepRepeatsTheAnimationForAsLongAsItRuns)
{
    AnimationPlayback playback;
    RecordedContent content;
    const std::string props = step(0, "<act>0</act><csec>4</csec><aLeft>20</aLeft><aTop>0</aTop>") +
                              step(1, "<act>0</act><csec>4</csec><aLeft>0</aLeft><aTop>0</aTop>") +
                              step(2, "<act>22</act><csec>100</csec>");
    std::vector<std::int32_t> lefts;
    for (int tick = 0; tick < 12; ++tick) {
        playback.playTick(props, content);
        lefts.push_back(content.left);
    }
    // Step 0 (ticks 0-2) to 20, step 1 (3-5) back to 0, then the go-to starts step 0 again.
    EXPECT_EQ(lefts, (std::vector<std::int32_t>{0, 10, 20, 20, 10, 0, 0, 10, 20, 20, 10, 0}));
    EXPECT_FALSE(playback.playbackEnded());
}

TEST(AnimationPlayback, AGoToFoundAtTheTargetWaitsInsteadOfJumpingAgain)
{
    AnimationPlayback playback;
    RecordedContent content;
    // Step 1 goes to step 2 (csec 300), which would go to step 2 again: it is followed once, then
    // step 2 counts as a wait of 300 hundredths.
    const std::string props = step(0, "<act>0</act><csec>2</csec><aLeft>8</aLeft><aTop>0</aTop>") +
                              step(1, "<act>22</act><csec>300</csec>") + step(2, "<act>22</act><csec>300</csec>");
    playback.playTick(props, content);
    playback.playTick(props, content);
    playback.playTick(props, content);
    EXPECT_EQ(playback.shownStep, 2);
    EXPECT_EQ(playback.stepAct, 22);
    EXPECT_EQ(playback.stepTicks, 150);
    // The wait runs out and the step after it is missing: playback ends instead of looping.
    EXPECT_EQ(ticksUntilEnd(playback, props, content), 151);
    EXPECT_EQ(content.left, 8);
}

TEST(AnimationPlayback, GoToAMissingStepEndsPlayback)
{
    AnimationPlayback playback;
    RecordedContent content;
    EXPECT_EQ(ticksUntilEnd(playback, step(0, "<act>22</act><csec>900</csec>"), content), 1);
    AnimationPlayback zero;
    EXPECT_EQ(ticksUntilEnd(zero, step(0, "<act>22</act><csec>0</csec>"), content), 1);
}

TEST(AnimationPlayback, HideShowAndJump)
{
    AnimationPlayback playback;
    RecordedContent content;
    content.left = 5;
    const std::string props = step(0, "<act>20</act><csec>4</csec>") +                                      // hide
                              step(1, "<act>10</act><csec>4</csec><aLeft>70</aLeft><aTop>30</aTop>") +     // jump
                              step(2, "<act>20</act><csec>2</csec>") +                                      // hide
                              step(3, "<act>21</act><csec>2</csec><aLeft>1</aLeft><aTop>1</aTop>") +       // show
                              step(4, "<act>20</act><csec>2</csec>") +                                      // hide
                              step(5, "<act>0</act><csec>2</csec><aLeft>0</aLeft><aTop>0</aTop>");         // move

    playback.playTick(props, content);
    EXPECT_FALSE(content.visible) << "a hide step hides at its start";
    playback.playTick(props, content);
    playback.playTick(props, content);
    playback.playTick(props, content); // the jump step begins
    EXPECT_EQ(content.left, 5) << "a jump stays until the end of its step";
    EXPECT_FALSE(content.visible);
    playback.playTick(props, content);
    playback.playTick(props, content);
    EXPECT_EQ(content.left, 70) << "and appears at its target on its last tick";
    EXPECT_TRUE(content.visible);
    playback.playTick(props, content); // hide
    playback.playTick(props, content);
    EXPECT_FALSE(content.visible);
    playback.playTick(props, content); // show
    EXPECT_TRUE(content.visible);
    EXPECT_EQ(content.left, 70) << "a show step shows the content where it is";
    playback.playTick(props, content);
    playback.playTick(props, content); // hide
    EXPECT_FALSE(content.visible);
    playback.playTick(props, content);
    playback.playTick(props, content); // move: shown from its first tick
    EXPECT_TRUE(content.visible);
}

TEST(AnimationPlayback, WaitStepsMoveNothing)
{
    AnimationPlayback playback;
    RecordedContent content;
    const std::string props = step(0, "<csec>10</csec><aLeft>50</aLeft>") + step(1, "<act>15</act><csec>10</csec>");
    EXPECT_EQ(ticksUntilEnd(playback, props, content), 13);
    EXPECT_EQ(content.moves, 0);
}

TEST(AnimationPlayback, ResetStartsAgainFromStepZero)
{
    AnimationPlayback playback;
    RecordedContent content;
    const std::string props = step(0, "<act>0</act><csec>2</csec><aLeft>4</aLeft><aTop>0</aTop>");
    ticksUntilEnd(playback, props, content);
    content.left = 0;
    playback.resetPlayback();
    playback.playTick(props, content);
    EXPECT_EQ(playback.shownStep, 0);
    playback.playTick(props, content);
    EXPECT_EQ(content.left, 4);
}

} // namespace
