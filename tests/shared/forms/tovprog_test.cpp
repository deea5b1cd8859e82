// The progress window: the bar's width is position × (328 / maximum), truncated and kept
// between 0 and 328, and the label and caption keep their texts between calls.
#include "tovprog.h"

#include "keptpictures.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(ProgressWindow, BarWidthIsPositionTimesScaleTruncated)
{
    struct Case {
        const char* what;
        int maximum;
        int position;
        int width;
    };
    // With maximum 3 one step is 109.33 pixels, so position 2 gives 218.67 and is cut to 218. With
    // 1000, position 2 comes to 0.656 and position 4 to 1.312. In the last row the product is
    // 656,000,000,000, more than a 32-bit int holds, so the limit must apply before the width
    // becomes an int.
    const Case cases[] = {
        {"empty", 3, 0, 0},
        {"109.33 truncated", 3, 1, 109},
        {"218.67 truncated", 3, 2, 218},
        {"full", 3, 3, 328},
        {"past the maximum stays full", 3, 4, 328},
        {"a negative position draws an empty bar", 3, -2, 0},
        {"maximum 0 counts as 1", 0, 1, 328},
        {"half of 100", 100, 50, 164},
        {"below one pixel", 1000, 2, 0},
        {"one pixel", 1000, 4, 1},
        {"far past the maximum", 1, 2000000000, 328},
    };
    TovProg progress;
    // Shown first, because a hidden window does not draw its steps and the bar would keep its old
    // width.
    progress.showProgress(0, "Saving", "Pages");
    for (const Case& c : cases) {
        progress.initProgress(c.position, c.maximum);
        progress.drawProgressBar();
        EXPECT_EQ(progress.Bar->width(), c.width) << c.what;
        EXPECT_EQ(progress.Bar->height(), 23) << c.what;
    }
}

TEST(ProgressWindow, ShowProgressKeepsWhatItIsNotGiven)
{
    TovProg progress;
    EXPECT_FALSE(progress.isVisible()) << "hidden until first shown";
    progress.initProgress(0, 4);
    progress.showProgress(1, "Building the bank", "Pages");
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.windowTitle(), "Building the bank");
    EXPECT_EQ(progress.ProgressLabel->text(), "Pages");
    // Position 1 of 4 is a quarter of 328.
    EXPECT_EQ(progress.Bar->width(), 82);

    // -1 and the empty strings each mean "leave as it is", so a caller can bring the window up
    // again without knowing its state.
    progress.showProgress(-1, "", "");
    EXPECT_EQ(progress.windowTitle(), "Building the bank");
    EXPECT_EQ(progress.ProgressLabel->text(), "Pages");
    EXPECT_EQ(progress.Bar->width(), 82) << "-1 keeps the position";
}

TEST(ProgressWindow, StepsWhileHiddenAreDrawnWhenShown)
{
    TovProg progress;
    progress.initProgress(0, 4);
    progress.showProgress(0, "", "Pages");
    progress.hide();
    // The two steps are counted though not drawn: showing the window with -1 then draws 2 × 82 =
    // 164.
    progress.stepProgress();
    progress.stepProgress();
    EXPECT_EQ(progress.Bar->width(), 0) << "nothing is drawn while hidden";
    progress.showProgress(-1, "", "");
    EXPECT_EQ(progress.Bar->width(), 164);
}

TEST(ProgressWindow, LabelTexts)
{
    TovProg progress;
    progress.initProgress(0, 20);
    progress.showProgress(0, "", "Saving");
    progress.setProgressCount(7);
    EXPECT_EQ(progress.ProgressLabel->text(), "Saving: 7 - 20");
    // One step of 20 is 16.4 pixels: 7 give 114.8, cut to 114, and the step below makes it 8, or
    // 131.2, cut to 131.
    EXPECT_EQ(progress.Bar->width(), 114);

    progress.stepProgress();
    EXPECT_EQ(progress.ProgressLabel->text(), "Saving") << "a step puts the plain label back";
    EXPECT_EQ(progress.Bar->width(), 131);

    // Puts a count back into the label, so that the next call has something to remove.
    progress.setProgressCount(9);
    progress.setProgressPosition(10);
    EXPECT_EQ(progress.ProgressLabel->text(), "Saving");
    EXPECT_EQ(progress.Bar->width(), 164);
}

// A screenshot to look at: tovprog.png (keptpictures.h).
TEST(ProgressWindow, Screenshot)
{
    TovProg progress;
    progress.initProgress(0, 10);
    progress.showProgress(6, "Orvandel", "Saving pages");
    EXPECT_TRUE(keepPicture(progress.grab().toImage(), "tovprog.png"));
}

} // namespace
