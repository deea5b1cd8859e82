// The capture window on a real X server: clicks anywhere are heard through the input extension,
// the frames are copies of the screen, Escape (from xdotool, as from any keyboard) ends the
// recording and is free again afterwards, and the red frames stand around the area. Runs under
// xvfb-run, without a window manager.
#include "editorfixture.h"

#include "capturewindow.h"
#include "desktopservices.h"
#include "filebytes.h"
#include "ovfile.h"
#include "picture.h"
#include "questionpage.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "tovcapture.h"
#include "x11desktop.h"
#include "x11input.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

using x11test::xdotool;

// Both tests need the capture window installed on a shown main window with a page open, and a
// patch of known colour inside the area they capture. Screen positions are fixed: the main window
// fills 0 to 699 by 0 to 499, and the area starts at (900, 700), clear of it.
class CaptureOnX11 : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        form = std::make_unique<TMainForm>();
        capture = installCaptureWindow(*form, platform::desktopServices());
        form->setGeometry(0, 0, 700, 500);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        const std::string path = (documents.path() + "/captured.ovq").toStdString();
        ASSERT_TRUE(saveOvFile(questionpage::pageText(questionpage::newPageSettings, ""), path));
        form->openPageFile(path, false);
        ASSERT_NE(form->pageWindows().activePage(), nullptr);
        // Something to see in the area: a green square in a window of its own.
        ASSERT_TRUE(x11test::showColourPatch(marker, "#00ff00", {910, 710, 40, 40}));
    }

    void TearDown() override
    {
        // The main window goes before the base fixture is torn down; capture is not to be used
        // after this.
        form.reset();
        EditorFixture::TearDown();
    }

    std::unique_ptr<TMainForm> form;
    // Set by SetUp and never deleted here.
    TovCapture* capture = nullptr;
    QWidget marker;
};

TEST_F(CaptureOnX11, ARecordingHearsClicksCopiesTheScreenAndEndsOnEscape)
{
    ASSERT_TRUE(capture->captureAvailable()) << "Xvfb has the input extension";
    EXPECT_TRUE(form->resource.action("CaptureMI")->isVisible());
    // Left 900, top 700, width 200 and, in CaptureRB, the height 100, as the size of the decoded
    // frame confirms below.
    capture->CaptureRL->setText("900");
    capture->CaptureRT->setText("700");
    capture->CaptureRW->setText("200");
    capture->CaptureRB->setText("100");
    capture->CaptureFPS->setCurrentIndex(7);
    ASSERT_EQ(capture->CaptureFPS->currentText(), "15 per second");
    // The recording has to begin within the click on the start button, since capturing is asserted
    // straight after it.
    capture->CaptureStartDelayCB->setCurrentIndex(0);
    capture->CaptureTrackMouse->setChecked(true);
    capture->CaptureStartCapB->click();
    ASSERT_TRUE(capture->capturing);
    // 1000 ms / 15 is 66.67, cut down to whole milliseconds.
    EXPECT_EQ(capture->ScreenCaptureTimer->interval(), 66);
    EXPECT_FALSE(platform::x11EscapeKey()->grab([] {})) << "Escape is the editor's while it records";

    const capture::CaptureRecording& recording = capture->recording;
    // Looks through the live recording at each poll, so records added meanwhile are found.
    // Positions count from the area's top left corner.
    const auto recorded = [&recording](int x, int y, bool click) {
        return std::any_of(recording.mouse.begin(), recording.mouse.end(), [=](const capture::MouseRecord& record) {
            return record.click == click && record.x == x && record.y == y && record.time > 0;
        });
    };
    // (950, 760) less the corner (900, 700) gives (50, 60).
    xdotool({"mousemove", "--sync", "950", "760"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorded(50, 60, false); }, 10000)) << "the pointer followed at (950, 760)";
    xdotool({"mousemove", "--sync", "1000", "750", "click", "1"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorded(100, 50, true); }, 10000))
        << "a click record at (1000, 750), 100 and 50 into the area";
    EXPECT_TRUE(QTest::qWaitFor([&] { return recording.frameCount() >= 5; }, 10000)) << "frames were recorded";
    xdotool({"key", "Escape"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !capture->capturing; }, 10000)) << "Escape ends the recording";
    EXPECT_TRUE(platform::x11EscapeKey()->grab([] {})) << "Escape is free again";

    // Read only once the recording has ended, with at least five frames counted.
    const std::optional<std::string> bytes = filebytes::read(capture->workFolder + "im1.bmp");
    ASSERT_TRUE(bytes);
    const picture::Decoded frame = picture::decode(*bytes);
    ASSERT_EQ(frame.status, picture::Status::Ok);
    EXPECT_EQ(frame.image.width, 200);
    EXPECT_EQ(frame.image.height, 100);
    // Four bytes a pixel in rows of 200: (30, 30) starts at byte (30 * 200 + 30) * 4 = 24120. The
    // alpha byte is left out.
    const auto pixel = [&frame](int x, int y) {
        const std::uint8_t* at = &frame.image.rgba[static_cast<std::size_t>((y * 200 + x) * 4)];
        return QColor(at[0], at[1], at[2]);
    };
    // Frame (30, 30) is screen (930, 730), within the square's 910 to 949 by 710 to 749.
    EXPECT_EQ(pixel(30, 30), QColor(0, 255, 0)) << "the green square, seen from the screen";
    // Screen (1050, 780) lies outside the square, so a frame that is green all over would fail.
    EXPECT_NE(pixel(150, 80), QColor(0, 255, 0));
}

// Show draws two red one-pixel frames just outside the area, over every window, and they go
// with the restore.
TEST_F(CaptureOnX11, TheRedFramesStandAroundTheArea)
{
    capture->CaptureRL->setText("900");
    capture->CaptureRT->setText("700");
    capture->CaptureRW->setText("200");
    capture->CaptureRB->setText("100");
    capture->CaptureMinimizeCB->setChecked(false);
    capture->CaptureShowRect->click();
    QImage shown;
    // Each poll stores its picture in shown, so the checks below read the same screen that ended
    // the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (shown = x11test::screen()).pixelColor(899, 699) == QColor(Qt::red); }, 30000))
        << "the frames show";
    x11test::keep(shown, "capture-frames.png");
    // The area covers x 900 to 1099 and y 700 to 799. The inner frame therefore runs through 899,
    // 699, 1100 and 800, the outer one through 898, 698, 1101 and 801.
    for (const QPoint& ring : {QPoint(899, 699), QPoint(898, 698), QPoint(1100, 800), QPoint(1101, 750), QPoint(950, 801)})
        EXPECT_EQ(shown.pixelColor(ring), QColor(Qt::red)) << ring.x() << "," << ring.y();
    EXPECT_EQ(shown.pixelColor(930, 730), QColor(0, 255, 0)) << "the area itself stays seen";
    // One pixel beyond the outer frame's corner: there is no third ring.
    EXPECT_NE(shown.pixelColor(897, 697), QColor(Qt::red));
    capture->RestoreCall();
    EXPECT_TRUE(QTest::qWaitFor([] { return x11test::screen().pixelColor(899, 699) != QColor(Qt::red); }, 30000))
        << "the frames go with the restore";
}

} // namespace
