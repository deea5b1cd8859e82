// What every runtime object shares: playing its animation steps on the window's ticks, starting
// hidden when its first step hides it, being built only on its layer and for its feedback box,
// saving its block, refusing answers after the test, and the window's selection limit.
#include "answerobject.h"
#include "highlight.h"
#include "runtimetest.h"
#include "shapewidget.h"
#include "textlabel.h"


#include <array>

namespace {

using Runtime = RuntimeTest;

struct Place {
    int left;
    int top;
    bool visible;
    bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Place& place)
{
    return out << "(" << place.left << ", " << place.top << (place.visible ? ", shown)" : ", hidden)");
}

Place placeOf(const QWidget* control)
{
    return {control->x(), control->y(), control->isVisible()};
}

std::string step(int n, int act, int csec, int left, int top)
{
    const std::string tag = "ovA" + std::to_string(n);
    return "<" + tag + "><act>" + std::to_string(act) + "</act><csec>" + std::to_string(csec) + "</csec><aLeft>" +
           std::to_string(left) + "</aLeft><aTop>" + std::to_string(top) + "</aTop></" + tag + ">";
}

// An eased move, a jump at the end of its step, a hide and a show at the start of theirs, then a
// go-to that plays the move again from where the text stands: a fault in any act, in the frame
// count or in where a step starts puts the label elsewhere on some tick.
TEST_F(Runtime, TextPlaysItsStepsTickByTick)
{
    host->buildPage(block("ovText", "<feedback>0</feedback><textLeft>10</textLeft><textTop>50</textTop>"
                                    "<ovString>moving</ovString><textbg>1</textbg>" +
                                        step(0, 0, 8, 30, 10) + step(1, 10, 4, 50, 60) + step(2, 20, 2, 0, 0) +
                                        step(3, 21, 0, 0, 0) + step(4, 22, 100, 0, 0)));
    ASSERT_EQ(host->texts.size(), 1u);
    const TextLabel* label = host->texts[0]->label();
    ASSERT_TRUE(label);
    const std::vector<Place> expected = {
        {10, 50, true}, {15, 40, true}, {20, 30, true}, {25, 20, true}, {30, 10, true}, // act 0 over 4 frames
        {30, 10, true}, {30, 10, true}, {50, 60, true},                                 // act 10 on its last
        {50, 60, false}, {50, 60, false},                                               // act 20 on its first
        {50, 60, true},                                                                 // act 21, csec 0
        {50, 60, true}, {45, 47, true},                                                 // act 22: step 0 again
    };
    for (std::size_t tick = 0; tick < expected.size(); ++tick) {
        host->animationTick();
        EXPECT_EQ(placeOf(label), expected[tick]) << "tick " << tick + 1;
        const ShapeWidget* box = host->texts[0]->box();
        ASSERT_TRUE(box);
        EXPECT_EQ(placeOf(box), expected[tick]) << "the box follows the text with its margin of 0, tick " << tick + 1;
    }
}

// A step shorter than one frame (csec 0 or 1) must land on its target on its only tick, neither
// dividing by zero nor staying where it began.
TEST_F(Runtime, StepsShorterThanAFrameLandAtOnce)
{
    for (const int csec : {0, 1}) {
        for (const int act : {0, 6, 9, 10}) {
            host->buildPage(block("ovShape", "<feedback>0</feedback><ShapeLeft>5</ShapeLeft><ShapeTop>5</ShapeTop>" +
                                                 step(0, act, csec, 70, 80)));
            host->animationTick();
            EXPECT_EQ(placeOf(host->shapes[0]->shape()), (Place{70, 80, true})) << "act " << act << " csec " << csec;
        }
    }
}

TEST_F(Runtime, AFirstStepOfActExactly20BuildsHidden)
{
    struct Row {
        const char* act;
        bool hidden;
    };
    for (const Row& row : {Row{"20", true}, Row{"020", false}, Row{"21", false}, Row{"", false}}) {
        const std::string first = std::string("<ovA0><act>") + row.act + "</act><csec>100</csec></ovA0>";
        host->buildPage(block("ovShape", "<feedback>0</feedback>" + first) +
                        block("ovText", "<feedback>0</feedback><textbg>2</textbg><ovString>t</ovString>" + first));
        EXPECT_EQ(host->shapes[0]->shape()->isHidden(), row.hidden) << row.act;
        EXPECT_EQ(host->texts[0]->label()->isHidden(), row.hidden) << row.act;
        EXPECT_EQ(host->texts[0]->box()->isHidden(), row.hidden) << row.act;
    }
}

// Layer 9 is built first, so a lower layer lies in front; objects of a feedback box wait for it.
TEST_F(Runtime, LayersStackNineToZeroAndFeedbackContentWaitsForItsBox)
{
    host->buildPage(block("ovShape", "<ShapeLayer>2</ShapeLayer><feedback>0</feedback>") +
                    block("ovShape", "<ShapeLayer>7</ShapeLayer><feedback>0</feedback>") +
                    block("ovShape", "<feedback>FB1</feedback>") + block("ovText", "<feedback>FB1</feedback>"));
    const ShapeWidget* front = host->shapes[0]->shape();
    const ShapeWidget* back = host->shapes[1]->shape();
    ASSERT_TRUE(front && back);
    const QObjectList stacking = host->children();
    EXPECT_GT(stacking.indexOf(const_cast<ShapeWidget*>(front)), stacking.indexOf(const_cast<ShapeWidget*>(back)));
    EXPECT_FALSE(host->shapes[2]->shape());
    EXPECT_FALSE(host->texts[0]->label());

    QWidget panel(host.get());
    host->showFeedbackContent("FB1", &panel);
    ASSERT_TRUE(host->shapes[2]->shape());
    EXPECT_EQ(host->shapes[2]->shape()->parentWidget(), &panel);
    ASSERT_TRUE(host->texts[0]->label());
    EXPECT_EQ(host->texts[0]->label()->parentWidget(), &panel);
    host->hideFeedbackContent("FB1");
    EXPECT_FALSE(host->shapes[2]->shape());
    EXPECT_FALSE(host->texts[0]->label());
    EXPECT_TRUE(front->isVisible()) << "the page's own objects stay";
}

TEST_F(Runtime, SavedBlocksAreTheKindTagAroundThePropertyText)
{
    const std::string props = "<feedback>0</feedback><ovString>a &amp; b</ovString>";
    host->buildPage(block("ovText", props) + block("ovShape", "<ShapeLeft>1</ShapeLeft>"));
    EXPECT_EQ(host->texts[0]->SaveToText(), "<ovText>" + props + "</ovText>\r\n");
    EXPECT_EQ(host->savePage(), "<ovShape><ShapeLeft>1</ShapeLeft></ovShape><ovText>" + props + "</ovText>\r\n");
}

// A stand-in answer kind: reaches the base's locked-answer rule and records its resets.
class ProbeAnswer : public runtime::ovObject, public runtime::AnswerObject {
public:
    ProbeAnswer(runtime::RuntimeWindow& window, int* resets)
        : ovObject(window, nullptr, "ovProbe", "")
        , resets(resets)
    {
    }
    void DestroyControls() override {}
    void ShowBestAnswer() override {}
    void RestoreAnswer() override {}
    void ResetAnswer() override { ++*resets; }
    bool holdsAnswer() const override { return false; }
    // The one handler a locked answer control gets.
    bool pressAnswer()
    {
        if (!answersLocked())
            return true;
        refuseLockedAnswer();
        return false;
    }

private:
    int* resets;
};

TEST_F(Runtime, AfterTheTestAnswersAreRefusedWithMessage83)
{
    host->languageTexts.texts[83] = "The test is over: answers can no longer change.";
    int resets = 0;
    ProbeAnswer answer(*host, &resets);
    for (const RunPhase state : {RunPhase::preTest, RunPhase::test, RunPhase::exam}) {
        host->state = state;
        EXPECT_TRUE(answer.pressAnswer()) << static_cast<int>(state);
    }
    EXPECT_TRUE(host->languageMessages.empty());
    for (const RunPhase state : {RunPhase::finished, RunPhase::resultsShown}) {
        host->state = state;
        EXPECT_FALSE(answer.pressAnswer()) << static_cast<int>(state);
    }
    EXPECT_EQ(host->spokenMessages, (std::vector<std::string>{"x83", "x83"}));
    EXPECT_EQ(host->languageMessages, (std::vector<int>{83, 83}));
    EXPECT_EQ(host->dialogTexts,
              std::vector<std::string>(2, "The test is over: answers can no longer change."));
    EXPECT_EQ(resets, 0) << "nothing else changes";
}

// The host keeps the page's limit as the exam window does: the answer that falls out is reset.
TEST_F(Runtime, SelectionLimitResetsTheOldestChoice)
{
    host->buildPage("<numSelections>2</numSelections>");
    std::array<int, 3> resets{};
    ProbeAnswer first(*host, &resets[0]), second(*host, &resets[1]), third(*host, &resets[2]);
    host->registerButtonSelection(first);
    host->registerButtonSelection(second);
    host->registerButtonSelection(first);
    host->registerButtonSelection(third);
    EXPECT_EQ(resets, (std::array<int, 3>{0, 1, 0})) << "choosing first again made second the oldest";
    host->forgetButtonSelection(first);
    host->registerDragSelection(second);
    host->registerDragSelection(third);
    host->registerDragSelection(first);
    EXPECT_EQ(resets, (std::array<int, 3>{0, 2, 0}));
}

// The exam window draws the eye to its Start Test button with the editor's attention frame.
TEST_F(Runtime, AttentionFrameEndsOnePixelOutsideTheButton)
{
    std::vector<QRect> frames;
    platform::setSleeper([&](int ms) {
        sleeps.push_back(ms);
        const auto shapes = host->findChildren<ShapeWidget*>();
        ASSERT_EQ(shapes.size(), 1);
        frames.push_back(shapes[0]->geometry());
    });
    highlightShrink(100, 100, 50, 20, host.get(), true);
    std::vector<int> expected(30, 10);
    expected.insert(expected.end(), 6, 40);
    EXPECT_EQ(sleeps, expected);
    ASSERT_EQ(frames.size(), 36u);
    EXPECT_EQ(frames[0], QRect(70, 70, 110, 80));
    EXPECT_EQ(frames[29], QRect(99, 99, 52, 22));
    EXPECT_TRUE(host->findChildren<ShapeWidget*>().empty());
}

} // namespace
