// The highlights block the editor while they run: their frames and pauses must follow the
// described sequence, and with animate off (grouping) they must not pause at all.
#include "highlight.h"
#include "pageobjectstest.h"

#include <QRect>

namespace {

// Replaces the sleeper so that no real time passes and each pause of a highlight becomes a
// sampling point. recordFrames has to run before the highlight call; afterwards frames and pauses
// hold one entry per pause, in order. The tests compare them with a sequence of 30 sizing steps
// and 6 blinks, which shrinking runs forwards and growing runs with the blinks first.
class Highlight : public PageObjectsTest {
protected:
    struct Frame {
        QRect bounds;
        int penWidth;
        QColor colour;
    };
    std::vector<Frame> frames;
    std::vector<int> pauses;

    // Records the highlight shape as it is at every pause.
    void recordFrames()
    {
        platform::setSleeper([this](int ms) {
            // The pause is stored before the shape is checked. A failed ASSERT leaves just this
            // lambda, so that frame is missing and the tests' check for 36 frames stops them
            // before they index too far.
            pauses.push_back(ms);
            const auto shapes = host->findChildren<ShapeWidget*>();
            ASSERT_EQ(shapes.size(), 1);
            frames.push_back({shapes[0]->geometry(), shapes[0]->penWidth(), shapes[0]->penColour()});
        });
    }
};

TEST_F(Highlight, RedRectangleShrinksOntoTheObjectThenBlinks)
{
    recordFrames();
    highlightShrink(100, 50, 40, 20, host.get(), true);
    ASSERT_EQ(frames.size(), 36u);
    // Frame i lies 30 - i pixels outside the object: frame 0 starts at 100 - 30 = 70 and is 40 + 2
    // * 30 = 100 wide, frame 29 starts at 99 and is 42 wide.
    EXPECT_EQ(frames[0].bounds, QRect(70, 20, 100, 80)) << "starts 30 pixels outside";
    EXPECT_EQ(frames[1].bounds, QRect(71, 21, 98, 78));
    EXPECT_EQ(frames[29].bounds, QRect(99, 49, 42, 22)) << "ends 1 pixel outside";
    EXPECT_EQ(frames[0].colour, QColor(255, 0, 0));
    EXPECT_EQ(frames[0].penWidth, 2);
    const std::vector<int> blinkWidths{frames[30].penWidth, frames[31].penWidth, frames[32].penWidth,
                                       frames[33].penWidth, frames[34].penWidth, frames[35].penWidth};
    EXPECT_EQ(blinkWidths, (std::vector<int>{4, 1, 4, 1, 4, 1}));
    EXPECT_EQ(std::vector<int>(pauses.begin(), pauses.begin() + 30), std::vector<int>(30, 10));
    EXPECT_EQ(std::vector<int>(pauses.begin() + 30, pauses.end()), std::vector<int>(6, 40));
    EXPECT_TRUE(host->findChildren<ShapeWidget*>().empty()) << "the rectangle is freed";
}

TEST_F(Highlight, WithoutAnimationNoPauses)
{
    recordFrames();
    highlightShrink(0, 0, 10, 10, host.get(), false);
    EXPECT_TRUE(pauses.empty());
    EXPECT_TRUE(host->findChildren<ShapeWidget*>().empty());
}

TEST_F(Highlight, BlueRectangleBlinksThenGrowsAndAlwaysPauses)
{
    recordFrames();
    highlightGrow(100, 50, 40, 20, host.get());
    ASSERT_EQ(frames.size(), 36u);
    EXPECT_EQ(frames[0].bounds, QRect(100, 50, 40, 20)) << "blinks on the object itself";
    EXPECT_EQ(frames[0].colour, QColor(0, 0, 255));
    EXPECT_EQ(frames[0].penWidth, 4);
    EXPECT_EQ(frames[6].bounds, QRect(100, 50, 40, 20));
    // Growth starts with margin 0 in frame 6, so frame 35 has margin 29: left 100 - 29 = 71, width
    // 40 + 58 = 98.
    EXPECT_EQ(frames[35].bounds, QRect(71, 21, 98, 78));
    EXPECT_EQ(std::vector<int>(pauses.begin(), pauses.begin() + 6), std::vector<int>(6, 40));
    EXPECT_EQ(std::vector<int>(pauses.begin() + 6, pauses.end()), std::vector<int>(30, 10));
}

TEST_F(Highlight, ControlBoundsAndNothingWithoutAControl)
{
    ShapeWidget target(host.get());
    target.setGeometry(10, 20, 30, 40);
    std::vector<QRect> first;
    platform::setSleeper([&](int) {
        // The target is itself a ShapeWidget child of the host, so the search finds it too and it
        // has to be left out; only the first pause is kept.
        for (auto* shape : host->findChildren<ShapeWidget*>()) {
            if (shape != &target && first.empty())
                first.push_back(shape->geometry());
        }
    });
    highlightControl(&target, host.get(), true);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], QRect(-20, -10, 90, 100));

    sleeps.clear();
    platform::setSleeper([this](int ms) { sleeps.push_back(ms); });
    highlightControl(nullptr, host.get(), true);
    EXPECT_TRUE(sleeps.empty());
}

} // namespace
