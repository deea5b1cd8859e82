// A recording with the capture window on fake desktop services: when it starts and ends, what
// frames and pointer records it takes and when, and what it leaves behind (the Escape key, the
// clicks, the program's windows).
#include "capturefixture.h"

#include "filebytes.h"
#include "picture.h"

#include <array>

#include <QCheckBox>
#include <QPushButton>

namespace {

class CaptureSession : public CaptureFixture {
protected:
    void SetUp() override
    {
        CaptureFixture::SetUp();
        page = openSavedPage();
        setArea("40", "30", "20", "10");
        capture->CaptureStartDelayCB->setCurrentIndex(0);
        capture->CaptureTrackMouse->setChecked(true);
    }

    // The author presses Record.
    void record() { capture->CaptureStartCapB->click(); }

    TMDIChild* page = nullptr;
};

// Refused without a saved page in a page window, or with the page in its preview: the message
// says so and nothing listens to clicks or takes Escape.
TEST_F(CaptureSession, RefusedWithoutASavedPageOutOfItsPreview)
{
    const auto expectRefused = [this](const char* what) {
        boxes.shown.clear();
        record();
        EXPECT_EQ(boxes.shown, std::vector<std::string>{form->messageText(546)}) << what;
        EXPECT_FALSE(capture->capturing) << what;
        EXPECT_FALSE(desktop.attached()) << what;
        EXPECT_FALSE(desktop.escapeGrabbed()) << what;
        EXPECT_TRUE(desktop.grabs.empty()) << what;
    };
    boxes.answer = MessageBoxes::resultNo; // a question on closing leaves a page unsaved
    for (TMDIChild* open : form->pageWindows().windows())
        open->parentWidget()->close();
    boxes.answer = MessageBoxes::resultOk;
    ASSERT_EQ(form->pageWindows().count(), 0);
    expectRefused("no page window");
    page = openSavedPage();
    page->document().filePath.clear();
    expectRefused("a page never saved");
    page = openSavedPage("Other.ovq");
    page->switchToState(3);
    expectRefused("a page in its preview");
}

// With no delay the first frame and a first pointer record come at once; frames are bitmaps of
// the rectangle read from the screen, and records stand relative to its corner.
TEST_F(CaptureSession, FramesAreBitmapsOfTheRectangleAndRecordsStandRelativeToIt)
{
    desktop.pointer = {45, 37};
    record();
    ASSERT_TRUE(capture->capturing);
    EXPECT_TRUE(desktop.attached());
    EXPECT_TRUE(desktop.escapeGrabbed());
    EXPECT_EQ(desktop.minimised, 1);
    EXPECT_FALSE(capture->CaptureStartCapB->isEnabled());
    EXPECT_TRUE(capture->CaptureEndCapB->isEnabled());
    EXPECT_FALSE(capture->capAreaSet->isEnabled());
    EXPECT_EQ(desktop.grabs, (std::vector<platform::ScreenRect>{{40, 30, 20, 10}}));
    EXPECT_EQ(capture->recording.mouse, (std::vector<capture::MouseRecord>{{0, 5, 7, true}}));

    clock.elapsed += 70;
    capture->CopyScreen();
    clock.elapsed += 10;
    desktop.click({100, 20});
    EXPECT_EQ(capture->recording.frameTimes, (std::vector<std::int32_t>{0, 70}));
    EXPECT_EQ(capture->recording.mouse.back(), (capture::MouseRecord{80, 60, -10, true}));

    const std::optional<std::string> bytes = filebytes::read(framePath(1).string());
    ASSERT_TRUE(bytes);
    const picture::Decoded frame = picture::decode(*bytes);
    ASSERT_EQ(frame.status, picture::Status::Ok);
    ASSERT_EQ(frame.image.width, 20);
    ASSERT_EQ(frame.image.height, 10);
    // The fake screen's red is x mod 256 and its green y mod 256: pixel (3, 2) lies at (43, 32).
    EXPECT_EQ(frame.image.rgba[(2 * 20 + 3) * 4], 43);
    EXPECT_EQ(frame.image.rgba[(2 * 20 + 3) * 4 + 1], 32);
}

// Start delay index 3: a beep and the first frame 3000 ms after the press; clicks during the
// delay are not recorded.
TEST_F(CaptureSession, AStartDelayBeepsAndTakesTheFirstFrameAfterIt)
{
    capture->CaptureStartDelayCB->setCurrentIndex(3);
    const std::int64_t pressed = clock.elapsed;
    record();
    EXPECT_TRUE(capture->StartDelay->isActive());
    EXPECT_EQ(capture->StartDelay->interval(), 3000);
    desktop.click({50, 35});
    capture->MouseCapture(capture->MouseTimer);
    EXPECT_TRUE(desktop.grabs.empty());
    EXPECT_TRUE(capture->recording.mouse.empty());
    EXPECT_EQ(desktop.beeps, 0);

    clock.elapsed += 3000;
    capture->DelayedStart();
    EXPECT_FALSE(capture->StartDelay->isActive());
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(capture->recording.startTick, pressed + 3000);
    EXPECT_EQ(capture->recording.frameTimes, std::vector<std::int32_t>{0});
    EXPECT_EQ(capture->recording.mouseCount(), 1);
    EXPECT_TRUE(capture->ScreenCaptureTimer->isActive());
}

// A recording ended during its delay never starts afterwards: the delay stops with it.
TEST_F(CaptureSession, EndedDuringTheDelayItTakesNoFrameLater)
{
    capture->CaptureStartDelayCB->setCurrentIndex(2);
    record();
    capture->CaptureEndCapB->click();
    EXPECT_FALSE(capture->StartDelay->isActive());
    capture->DelayedStart(); // a tick already queued
    capture->CopyScreen();
    EXPECT_TRUE(desktop.grabs.empty());
    EXPECT_FALSE(capture->ScreenCaptureTimer->isActive());
    EXPECT_EQ(desktop.beeps, 0);
}

// The frame timer's interval is 1000 div the rate item's number; an item of 0 or without a
// number counts as 15 frames a second.
TEST_F(CaptureSession, TheFrameTimerFollowsTheRateItem)
{
    const std::pair<const char*, int> rows[] = {{"15 per second", 66}, {"4 per second", 250},
                                                {"0 fps", 66}, {"fast", 66}};
    for (const auto& [item, interval] : rows) {
        capture->CaptureFPS->clear();
        capture->CaptureFPS->addItem(QString::fromLatin1(item));
        record();
        EXPECT_EQ(capture->ScreenCaptureTimer->interval(), interval) << item;
        capture->EndCapture();
    }
}

TEST_F(CaptureSession, ThousandFramesEndTheRecordingByThemselves)
{
    setArea("0", "0", "2", "2");
    record();
    for (int i = 1; i < capture::maxFrames; ++i) {
        clock.elapsed += 66;
        capture->CopyScreen();
    }
    EXPECT_FALSE(capture->capturing);
    EXPECT_EQ(capture->recording.frameCount(), 1000);
    EXPECT_EQ(framesOnDisk(), 1000);
    EXPECT_FALSE(capture->ScreenCaptureTimer->isActive());
    EXPECT_FALSE(desktop.attached());
    EXPECT_FALSE(desktop.escapeGrabbed());
    EXPECT_EQ(desktop.restored, 1);
    capture->CopyScreen();
    EXPECT_EQ(capture->recording.frameCount(), 1000) << "no frame after the end";
}

TEST_F(CaptureSession, ThousandPointerRecordsEndTheRecording)
{
    record();
    while (capture->capturing && capture->recording.mouseCount() < 2000)
        desktop.click({41, 31});
    EXPECT_EQ(capture->recording.mouseCount(), 1000);
    EXPECT_FALSE(capture->capturing);
}

// With pointer tracking off no timer samples the pointer: only clicks follow the first record.
TEST_F(CaptureSession, TrackingDecidesWhetherTheTimerSamplesThePointer)
{
    for (const bool tracking : {true, false}) {
        capture->CaptureTrackMouse->setChecked(tracking);
        record();
        EXPECT_EQ(capture->MouseTimer->isActive(), tracking);
        EXPECT_EQ(capture->MouseTimer->interval(), 350);
        if (tracking)
            capture->MouseCapture(capture->MouseTimer);
        desktop.click({42, 32});
        std::vector<bool> clicks;
        for (const capture::MouseRecord& record : capture->recording.mouse)
            clicks.push_back(record.click);
        const std::vector<bool> expected = tracking ? std::vector<bool>{true, false, true} : std::vector<bool>{true, true};
        EXPECT_EQ(clicks, expected);
        capture->EndCapture();
    }
}

// Escape pressed anywhere ends the recording; afterwards the key is the other programs' again.
TEST_F(CaptureSession, EscapeEndsTheRecordingAndIsReleased)
{
    record();
    ASSERT_TRUE(desktop.escapeGrabbed());
    desktop.pressEscape();
    EXPECT_FALSE(capture->capturing);
    EXPECT_FALSE(desktop.escapeGrabbed());
    EXPECT_FALSE(desktop.attached());
    EXPECT_TRUE(capture->CaptureStartCapB->isEnabled());
    EXPECT_FALSE(capture->CaptureEndCapB->isEnabled());
    EXPECT_TRUE(capture->capAreaSet->isEnabled());
    EXPECT_EQ(desktop.restored, 1);
}

// Unreadable edits record 0, 0, 100, 100; a width past the screen is cut at its edge.
TEST_F(CaptureSession, TheRecordedRectangleIsReadableAndOnTheScreen)
{
    const std::pair<std::array<const char*, 4>, platform::ScreenRect> rows[] = {
        {{"left", "", "?", "x"}, {0, 0, 100, 100}},
        {{"1000", "24", "100000", "8"}, {1000, 24, 280, 8}},
    };
    for (const auto& [edits, expected] : rows) {
        setArea(edits[0], edits[1], edits[2], edits[3]);
        desktop.grabs.clear();
        record();
        ASSERT_FALSE(desktop.grabs.empty());
        EXPECT_EQ(desktop.grabs.front(), expected);
        capture->EndCapture();
    }
}

// A new recording starts from an empty work folder: the frames of the last one are gone.
TEST_F(CaptureSession, ANewRecordingEmptiesTheWorkFolder)
{
    record();
    for (int i = 0; i < 4; ++i)
        capture->CopyScreen();
    capture->EndCapture();
    ASSERT_EQ(framesOnDisk(), 5);
    record();
    EXPECT_EQ(framesOnDisk(), 1);
    EXPECT_EQ(capture->recording.frameCount(), 1);
}

} // namespace
