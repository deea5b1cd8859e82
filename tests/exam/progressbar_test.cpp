// The exam program's progress bar: the range and position rules of its setters, the percentage
// cut (never rounded up), and the painted bar checked pixel by pixel on the offscreen platform.
// The progress strip sets the maximum before the position.
#include "stripbar.h"
#include "stripbarof.h"
#include "tabextprogressbar.h"

#include "colourtext.h"
#include "qtcolour.h"

#include "keptpictures.h"
#include "testmainwindow.h"
#include "tovtransmit.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

namespace {

using Bar = TABExtProgressBar;

QImage painted(Bar& bar)
{
    return bar.grab().toImage();
}

QColor systemColour(const char* name)
{
    return toQColor(colourOf(name, "clBlack"));
}

TEST(ProgressBar, DefaultsOfTheControl)
{
    Bar bar;
    EXPECT_EQ(bar.size(), QSize(150, 20));
    EXPECT_EQ(bar.MinValue(), 0);
    EXPECT_EQ(bar.MaxValue(), 100);
    EXPECT_EQ(bar.Progress(), 0);
    EXPECT_EQ(bar.Step(), 0);
    EXPECT_EQ(bar.Text(), "$p%");
    EXPECT_EQ(bar.Border(), Bar::TGaugeBorders::gbSunken);
}

// Each row starts from a bar of range 0-100 at 50 and applies one change.
TEST(ProgressBar, RangeAndPositionStayInOrder)
{
    static constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    const struct {
        const char* what;
        std::function<void(Bar&)> change;
        std::int64_t min, max, progress;
    } rows[] = {
        {"position above the maximum", [](Bar& b) { b.SetProgress(150); }, 0, 100, 100},
        {"position below the minimum", [](Bar& b) { b.SetProgress(-3); }, 0, 100, 0},
        {"step at the maximum stays", [](Bar& b) { b.SetProgress(100); b.SetStepValue(1); b.StepIt(); }, 0, 100, 100},
        {"step by a negative amount", [](Bar& b) { b.StepBy(-20); }, 0, 100, 30},
        {"maximum below the minimum", [](Bar& b) { b.SetMaxValue(-10); }, 0, 0, 0},
        {"lower maximum pulls the position", [](Bar& b) { b.SetMaxValue(20); }, 0, 20, 20},
        {"64-bit range", [](Bar& b) { b.SetMaxValue(top); b.SetProgress(top - 1); }, 0, top, top - 1},
        {"step past 64 bits saturates", [](Bar& b) { b.SetMaxValue(top); b.SetProgress(top - 1); b.StepBy(top); },
         0, top, top},
    };
    for (const auto& row : rows) {
        Bar bar;
        bar.SetProgress(50);
        row.change(bar);
        EXPECT_EQ(bar.MinValue(), row.min) << row.what;
        EXPECT_EQ(bar.MaxValue(), row.max) << row.what;
        EXPECT_EQ(bar.Progress(), row.progress) << row.what;
    }
}

TEST(ProgressBar, PercentageIsCutAndTextShowsIt)
{
    const struct {
        const char* what;
        std::int64_t max, progress;
        QString text, shown;
    } rows[] = {
        {"999 of 1000 is 99 %", 1000, 999, "$p%", "99%"},
        {"an empty range is full", 0, 0, "$p%", "100%"},
        {"two placeholders", 100, 25, "$p of $p", "25 of 25"},
        {"no placeholder", 100, 25, "Opening", "Opening"},
    };
    for (const auto& row : rows) {
        Bar bar;
        bar.SetMaxValue(row.max);
        bar.SetProgress(row.progress);
        bar.SetText(row.text);
        painted(bar);
        EXPECT_EQ(bar.shownText(), row.shown) << row.what;
    }
}

// At 50 % of a 100-pixel bar the left half has the bar colour and the right half the back
// colour; the text over the boundary takes the other part's colour on each side, so that it shows
// over both.
TEST(ProgressBar, PaintedBar)
{
    const QColor filled = systemColour("clHighlight");
    const QColor rest = systemColour("clBtnFace");
    ASSERT_NE(filled, rest);
    Bar bar;
    bar.resize(100, 20);
    bar.SetBorderStyle(Bar::TGaugeBorders::gbNone);
    bar.SetText(QString());
    bar.SetProgress(50);
    QImage image = painted(bar);
    EXPECT_EQ(image.pixelColor(5, 10), filled);
    EXPECT_EQ(image.pixelColor(49, 10), filled);
    EXPECT_EQ(image.pixelColor(50, 10), rest);
    EXPECT_EQ(image.pixelColor(95, 10), rest);

    // A text over the middle, drawn without smoothing.
    QFont solid(QStringLiteral("DejaVu Sans"), 12, QFont::Bold);
    solid.setStyleStrategy(QFont::NoAntialias);
    bar.setFont(solid);
    bar.SetText(QStringLiteral("IIIIIIIIII"));
    image = painted(bar);
    bool textLeft = false, textRight = false;
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 20; ++y) {
            const QColor colour = image.pixelColor(x, y);
            textLeft = textLeft || (colour == rest && x < 50);
            textRight = textRight || (colour == filled && x >= 50);
        }
    }
    EXPECT_TRUE(textLeft);
    EXPECT_TRUE(textRight);
    keepPicture(image, "exam-progressbar.png");
}

TEST(ProgressBar, SingleBorder)
{
    Bar bar;
    bar.resize(60, 20);
    bar.SetText(QString());
    bar.SetBorderStyle(Bar::TGaugeBorders::gbSingle);
    bar.SetSingleBorderColor(Qt::magenta);
    const QImage image = painted(bar);
    EXPECT_EQ(image.pixelColor(0, 10), QColor(Qt::magenta));
    EXPECT_EQ(image.pixelColor(59, 10), QColor(Qt::magenta));
    EXPECT_EQ(image.pixelColor(30, 19), QColor(Qt::magenta));
    EXPECT_EQ(image.pixelColor(30, 10), systemColour("clBtnFace"));
}

// The strip sets the maximum first: a position beyond the old maximum is kept.
TEST(ProgressStrip, MaximumBeforePosition)
{
    TestMainWindow host;
    host.texts[82] = "Opening the question bank...";
    QWidget window;
    TovTransmit strip(&window, stripBar(*new TABExtProgressBar));
    strip.UpdateProgress(0, 10);
    strip.UpdateProgress(500, 1000);
    EXPECT_EQ(barOf(strip).MaxValue(), 1000);
    EXPECT_EQ(barOf(strip).Progress(), 500);
    strip.SetCaptionFromTable(82);
    EXPECT_EQ(barOf(strip).Text(), "Opening the question bank...");
}

} // namespace
