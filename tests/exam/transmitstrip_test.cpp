// The transmit strip over the real exam window: made placed and hidden, always on top, its bar
// framed by a border of one pixel in the window-frame colour; placed only when asked; its bar
// kept between minimum and maximum, so the strips that wait for a full bar always come to an
// end. A screenshot of the strip over the exam window is kept to look at.
#include "colourtext.h"
#include "examfixture.h"
#include "keptpictures.h"
#include "qtcolour.h"
#include "stripbarof.h"
#include "tabextprogressbar.h"
#include "tovtransmit.h"

#include <QPainter>

#include <functional>

namespace transmitstriptest {

using examtest::ExamFixture;

class TransmitStrip : public ExamFixture {};

QRect expectedPlace(const TMainForm& form)
{
    const QRect window = form.frameGeometry();
    return {window.left() + 190, window.top() + 7, window.width() - 280, 16};
}

TEST_F(TransmitStrip, StartsPlacedHiddenAndOnTop)
{
    const auto form = start();
    TovTransmit& strip = *form->ovTransmit;
    EXPECT_FALSE(strip.isVisible());
    EXPECT_TRUE(strip.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(strip.windowFlags().testFlag(Qt::FramelessWindowHint));
    strip.PlaceAndShow();
    EXPECT_EQ(strip.geometry(), expectedPlace(*form));
    EXPECT_EQ(barOf(strip).geometry(), QRect(1, 1, strip.width() - 2, 14)) << "a border of one pixel round the bar";
    EXPECT_EQ(barOf(strip).Border(), TABExtProgressBar::TGaugeBorders::gbSingle);
    EXPECT_EQ(barOf(strip).SingleBorderColor(), toQColor(colourOf("clWindowFrame", "clBlack")));
    strip.SetCaption("Receiving \xe9 $p%");
    EXPECT_EQ(barOf(strip).Text(), QStringLiteral("Receiving \u00e9 $p%"));
    strip.HideStrip();
    EXPECT_FALSE(strip.isVisible());
}

TEST_F(TransmitStrip, FollowsTheWindowOnlyAtItsNextPlacement)
{
    const auto form = start();
    TovTransmit& strip = *form->ovTransmit;
    strip.PlaceAndShow();
    const QRect before = strip.geometry();
    form->move(form->x() + 40, form->y() + 30);
    EXPECT_EQ(strip.geometry(), before);
    strip.PlaceAndHide();
    EXPECT_EQ(strip.geometry(), expectedPlace(*form));
    EXPECT_FALSE(strip.isVisible());
}

// Each row starts from the connecting strip (300 steps, none taken) and changes it as a long
// reply or a timer would.
TEST_F(TransmitStrip, BarStaysBetweenItsEndsSoAFullStripIsAlwaysReached)
{
    const auto form = start();
    TovTransmit& strip = *form->ovTransmit;
    const struct {
        const char* what;
        std::function<void()> change;
        std::int64_t maximum, position;
    } rows[] = {
        {"a maximum below the position pulls it down", [&] { strip.UpdateProgress(50, 300); strip.UpdateProgress(50, 20); },
         20, 20},
        {"a position above the maximum is cut", [&] { strip.UpdateProgress(500, 300); }, 300, 300},
        {"stepping stops at the maximum",
         [&] {
             strip.UpdateProgress(299, 300);
             for (int i = 0; i < 3; ++i)
                 barOf(strip).StepIt();
         },
         300, 300},
        {"a long reply's lower estimate still ends the count",
         [&] {
             strip.UpdateProgress(30, 8);
             for (int step = 0; step < 300 && barOf(strip).Progress() < barOf(strip).MaxValue(); ++step)
                 barOf(strip).StepIt();
         },
         8, 8},
    };
    for (const auto& row : rows) {
        strip.UpdateProgress(0, 300);
        row.change();
        EXPECT_EQ(barOf(strip).MaxValue(), row.maximum) << row.what;
        EXPECT_EQ(barOf(strip).Progress(), row.position) << row.what;
    }
}

// The strip as the candidate sees it while a long reply arrives, drawn over the exam window at
// its place: transmitstrip.png where ORVANDEL_SCREENSHOTS names a folder.
TEST_F(TransmitStrip, Screenshot)
{
    const auto form = start();
    TovTransmit& strip = *form->ovTransmit;
    strip.UpdateProgress(120, 300);
    strip.SetCaption(form->messageText(166) + " $p%");
    strip.PlaceAndShow();
    QImage picture = form->grab().toImage();
    {
        QPainter painter(&picture);
        painter.drawPixmap(strip.geometry().topLeft() - form->geometry().topLeft(), strip.grab());
    }
    EXPECT_TRUE(keepPicture(picture, "transmitstrip.png"));
}

} // namespace transmitstriptest
