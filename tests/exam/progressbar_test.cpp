// The exam program's progress bar: the range and position rules of its setters, the percentage
// cut (never rounded up), the text switched by the fill style, and the painted bar checked pixel
// by pixel on the offscreen platform. The progress strip sets the maximum before the position.
#include "stripbar.h"
#include "stripbarof.h"
#include "tabextprogressbar.h"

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

TEST(ProgressBar, DefaultsOfTheControl)
{
    Bar bar;
    EXPECT_EQ(bar.size(), QSize(150, 20));
    EXPECT_EQ(bar.MinValue(), 0);
    EXPECT_EQ(bar.MaxValue(), 100);
    EXPECT_EQ(bar.Progress(), 0);
    EXPECT_EQ(bar.Step(), 0);
    EXPECT_EQ(bar.Text(), "$p%");
    EXPECT_TRUE(bar.ShowText());
    EXPECT_EQ(bar.Border(), Bar::TGaugeBorders::gbSunken);
    EXPECT_EQ(bar.FillStyle(), Bar::TGaugeStyles::gsSmooth);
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
        {"maximum below the minimum", [](Bar& b) { b.SetMinValue(40); b.SetMaxValue(10); }, 40, 40, 40},
        {"lower maximum pulls the position", [](Bar& b) { b.SetMaxValue(20); }, 0, 20, 20},
        {"minimum above the maximum", [](Bar& b) { b.SetMinValue(500); }, 100, 100, 100},
        {"higher minimum pushes the position", [](Bar& b) { b.SetMinValue(70); }, 70, 100, 70},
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
        std::int64_t min, max, progress;
        QString text, shown;
    } rows[] = {
        {"999 of 1000 is 99 %", 0, 1000, 999, "$p%", "99%"},
        {"an empty range is full", 5, 5, 5, "$p%", "100%"},
        {"a range from below zero", -50, 50, 0, "$p%", "50%"},
        {"two placeholders", 0, 100, 25, "$p of $p", "25 of 25"},
        {"no placeholder", 0, 100, 25, "Opening", "Opening"},
    };
    for (const auto& row : rows) {
        Bar bar;
        bar.SetMaxValue(row.max);
        bar.SetMinValue(row.min);
        bar.SetProgress(row.progress);
        bar.SetText(row.text);
        painted(bar);
        EXPECT_EQ(bar.shownText(), row.shown) << row.what;
    }
}

TEST(ProgressBar, DashedFillHidesTheText)
{
    Bar bar;
    bar.SetFillStyle(Bar::TGaugeStyles::gsDashed);
    EXPECT_FALSE(bar.ShowText());
    bar.SetFillStyle(Bar::TGaugeStyles::gsNone);
    EXPECT_TRUE(bar.ShowText());
}

// At 50 % of a 100-pixel bar the left half has the bar colour and the right half the back
// colour; the dashed style cuts 2-pixel gaps at 10, 20, ... into the filled part only; the text
// over the boundary takes one colour on each side.
TEST(ProgressBar, PaintedBar)
{
    Bar bar;
    bar.resize(100, 20);
    bar.SetBorderStyle(Bar::TGaugeBorders::gbNone);
    bar.SetBarForeColor(Qt::blue);
    bar.SetBarBackColor(Qt::white);
    bar.SetShowText(false);
    bar.SetProgress(50);
    QImage image = painted(bar);
    EXPECT_EQ(image.pixelColor(5, 10), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(49, 10), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(50, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(95, 10), QColor(Qt::white));

    bar.SetFillStyle(Bar::TGaugeStyles::gsDashed);
    image = painted(bar);
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(11, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(12, 10), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(40, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(45, 10), QColor(Qt::blue));

    // A text over the middle, drawn without smoothing: red over the filled part, green over the
    // rest.
    bar.SetFillStyle(Bar::TGaugeStyles::gsSmooth);
    bar.SetShowText(true);
    QFont solid(QStringLiteral("DejaVu Sans"), 12, QFont::Bold);
    solid.setStyleStrategy(QFont::NoAntialias);
    bar.setFont(solid);
    bar.SetText(QStringLiteral("IIIIIIIIII"));
    bar.SetTextBackColor(Qt::red);
    bar.SetTextForeColor(Qt::green);
    image = painted(bar);
    bool redLeft = false, greenRight = false, wrongSide = false;
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 20; ++y) {
            const QColor colour = image.pixelColor(x, y);
            redLeft = redLeft || (colour == QColor(Qt::red) && x < 50);
            greenRight = greenRight || (colour == QColor(Qt::green) && x >= 50);
            wrongSide = wrongSide || (colour == QColor(Qt::red) && x >= 50) || (colour == QColor(Qt::green) && x < 50);
        }
    }
    EXPECT_TRUE(redLeft);
    EXPECT_TRUE(greenRight);
    EXPECT_FALSE(wrongSide) << "each side of the boundary has its own text colour";
    image.save("/tmp/exam-progressbar.png");
}

TEST(ProgressBar, BordersAndInnerFrames)
{
    Bar bar;
    bar.resize(60, 20);
    bar.SetBarBackColor(Qt::white);
    bar.SetShowText(false);
    bar.SetBorderStyle(Bar::TGaugeBorders::gbSingle);
    bar.SetSingleBorderColor(Qt::magenta);
    QImage image = painted(bar);
    EXPECT_EQ(image.pixelColor(0, 10), QColor(Qt::magenta));
    EXPECT_EQ(image.pixelColor(59, 10), QColor(Qt::magenta));
    EXPECT_EQ(image.pixelColor(30, 19), QColor(Qt::magenta));

    // Without a border the inner frames have no effect.
    bar.SetBorderStyle(Bar::TGaugeBorders::gbNone);
    bar.SetBarBackColor(Qt::yellow);
    const QImage plain = painted(bar);
    bar.SetInnerBorderSize(3);
    EXPECT_EQ(painted(bar), plain);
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
