// A converted recording plays in the real page window: the first frame is there from the start,
// a later frame's changed part appears at its time, and the pointer moves to the recorded
// places. The pointer and click pictures the build drew open in Qt. Set ORVANDEL_SCREENSHOTS to a
// folder to keep the page at both moments ("capture-playback-start.png", "capture-playback-end.png").
#include "capturefixture.h"

#include "filebytes.h"
#include "ovobject.h"
#include "pagecaptureconversion.h"
#include "pagestate.h"
#include "picture.h"
#include "tagtext.h"

#include <QImage>
#include <QTimer>

#include <cstdlib>

namespace {

// Converts a two-frame recording on a real page, then advances the animation by hand and checks
// single pixels of the grabbed canvas. The frames are plain blue, and the second adds a red block,
// so a pixel's colour tells which picture is on top. Pixel positions are the recording's
// coordinates plus the corner of the shape that places the capture. A separate test loads the
// pointer and click images directly and checks their size and transparency.
class CapturePlayback : public CaptureFixture {
protected:
    static picture::Image frame(bool withBlock)
    {
        // Every byte starts at 255, which leaves alpha opaque; the loop sets only red, green and
        // blue. The block covers columns 20 to 39 and rows 10 to 29.
        picture::Image image{60, 40, std::vector<std::uint8_t>(60 * 40 * 4, 255)};
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>((y * 60 + x) * 4)];
                const bool block = withBlock && x >= 20 && x < 40 && y >= 10 && y < 30;
                pixel[0] = block ? 255 : 0;
                pixel[1] = 0;
                pixel[2] = block ? 0 : 255;
            }
        return image;
    }

    QImage pageShot(TMDIChild& page, const char* name)
    {
        const QImage shot = page.pageCanvas->grab().toImage();
        // Without the variable nothing is saved, and the checks use the returned image either way.
        if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS"))
            shot.save(QString::fromLocal8Bit(folder) + "/" + name);
        return shot;
    }
};

TEST_F(CapturePlayback, FramesAppearAtTheirTimeAndThePointerMoves)
{
    TMDIChild* page = openSavedPage("Played.ovq");
    page->switchToState(pagestate::editing);
    ovObject* shape = page->createNewObject(KindIndex::shape);
    // The capture's corner goes to 40, 50, so a frame pixel x, y appears on the canvas at 40 + x,
    // 50 + y.
    shape->props = setTag(setTag(setTag(shape->props, "ShapeLeft", "40"), "ShapeTop", "50"), "ShapePenColour", "clLime");
    capture->CaptureAnimationDelay->setCurrentIndex(0);
    capture->CaptureTrackMouse->setChecked(true);
    capture->recording = {};
    capture->recording.right = 60;
    capture->recording.bottom = 40;
    capture->recording.frameTimes = {0, 1000};
    // The pointer is recorded at 45, 25 from 500 ms on; the last record keeps that place and adds
    // a click.
    capture->recording.mouse = {{0, 5, 5, true}, {500, 45, 25, false}, {1500, 45, 25, true}};
    for (int n = 0; n < 2; ++n)
        ASSERT_TRUE(filebytes::write(framePath(n).string(), picture::encodeBmp(frame(n == 1)).bytes).ok);
    // The conversion asks before it starts, and declining would leave the page without pictures.
    boxes.answer = MessageBoxes::resultYes;
    PageCaptureConversion conversion(*form);
    conversion.captureStarted(*capture);
    conversion.convertCapture(*capture);
    ASSERT_EQ(page->pageState(), pagestate::preview);
    // The test plays the page tick by tick.
    page->preview().animationTimer().stop();

    // The block's centre, 30, 20 in the frame, lands at 70, 70 on the canvas.
    const QPoint block(40 + 30, 50 + 20);
    // This lands at 88, 84, still inside the 60 by 40 frame but outside the block, so it stays
    // blue until the white arrow covers it.
    const QPoint pointerEnd(40 + 45 + 3, 50 + 25 + 9); // inside the arrow, below its tip
    for (int tick = 0; tick < 10; ++tick)
        page->preview().ovAnimateCall();
    const QImage start = pageShot(*page, "capture-playback-start.png");
    EXPECT_EQ(start.pixelColor(block), QColor(0, 0, 255)) << "the block's frame waits for its time";
    EXPECT_EQ(start.pixelColor(40 + 2, 50 + 2), QColor(0, 0, 255)) << "the first frame is there";
    EXPECT_NE(start.pixelColor(pointerEnd), QColor(255, 255, 255)) << "the pointer is still on its way";

    // Continues from the ten ticks already played, making ninety in all.
    for (int tick = 10; tick < 90; ++tick)
        page->preview().ovAnimateCall();
    const QImage end = pageShot(*page, "capture-playback-end.png");
    EXPECT_EQ(end.pixelColor(block), QColor(255, 0, 0)) << "the block appeared at 1000 ms";
    EXPECT_EQ(end.pixelColor(pointerEnd), QColor(255, 255, 255)) << "the pointer reached the recorded place";
}

TEST_F(CapturePlayback, ThePointerAndClickPicturesOpenInQtAtTheirSizes)
{
    const QImage pointer(QString::fromStdString(programPath("buttons/ovMouse.gif")));
    // A missing or unreadable file gives a null image, whose pixels would say nothing useful.
    ASSERT_FALSE(pointer.isNull());
    EXPECT_EQ(pointer.size(), QSize(12, 21));
    EXPECT_EQ(pointer.pixelColor(11, 0).alpha(), 0) << "transparent beside the arrow";
    // The GIF must keep both kinds of pixel: a transparent corner and an opaque edge.
    EXPECT_EQ(pointer.pixelColor(0, 3).alpha(), 255) << "the arrow's edge below its tip";
    const QImage click(QString::fromStdString(programPath("buttons/ovClick.png")));
    ASSERT_FALSE(click.isNull());
    EXPECT_EQ(click.size(), QSize(9, 10));
    EXPECT_EQ(click.pixelColor(4, 5).alpha(), 0) << "the ring's middle lets the pointer's tip show";
    EXPECT_GT(click.pixelColor(4, 1).red(), 150);
}

} // namespace
