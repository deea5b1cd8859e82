// The capture window around its recordings: picking the area with two clicks, the red frames,
// stepping through the frame pictures of a page, its two sizes and its menu command.
#include "capturefixture.h"

#include "desktopservices.h"
#include "ovpicture.h"
#include "picturefiles.h"
#include "tagtext.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

namespace {

using CaptureWindow = CaptureFixture;

// The corners may come in any order: the rectangle lies between them. The label leads through
// the clicks ("Click corner 1", "Click corner 2") and then reads the first browse step.
TEST_F(CaptureWindow, TwoClicksPickTheAreaInAnyOrder)
{
    const std::pair<platform::ScreenPoint, platform::ScreenPoint> rows[] = {
        {{100, 50}, {300, 250}}, {{300, 250}, {100, 50}}, {{300, 50}, {100, 250}}};
    for (const auto& [first, second] : rows) {
        capture->capAreaSet->click();
        EXPECT_TRUE(capture->selectingArea);
        EXPECT_TRUE(desktop.attached());
        EXPECT_FALSE(capture->CaptureStartCapB->isEnabled());
        EXPECT_FALSE(capture->capAreaSet->isEnabled());
        EXPECT_EQ(label(), form->messageText(549) + " 1");
        desktop.click(first);
        EXPECT_EQ(label(), form->messageText(549) + " 2");
        desktop.click(second);
        EXPECT_EQ(label(), form->messageText(548) + " 1");
        EXPECT_FALSE(capture->selectingArea);
        EXPECT_FALSE(desktop.attached());
        EXPECT_TRUE(capture->CaptureStartCapB->isEnabled());
        EXPECT_TRUE(capture->capAreaSet->isEnabled());
        const std::array<QString, 4> edits{capture->CaptureRL->text(), capture->CaptureRT->text(),
                                          capture->CaptureRW->text(), capture->CaptureRB->text()};
        EXPECT_EQ(edits, (std::array<QString, 4>{"100", "50", "200", "200"}));
        EXPECT_EQ(desktop.framesShown, (platform::ScreenRect{100, 50, 200, 200}));
        capture->RestoreCall();
    }
    EXPECT_EQ(form->messageText(548), "Step") << "the word heads the browse steps too";
}

// Show frames the edited area in red while the editor waits minimised; the restore timer brings
// the editor back and takes the frames away.
TEST_F(CaptureWindow, TheRedFramesGoWithTheRestore)
{
    for (const bool minimise : {true, false}) {
        capture->CaptureMinimizeCB->setChecked(minimise);
        desktop.minimised = 0;
        capture->CaptureShowRect->click();
        EXPECT_EQ(desktop.framesShown, (platform::ScreenRect{0, 0, 300, 200}));
        EXPECT_EQ(desktop.minimised, minimise ? 1 : 0);
        EXPECT_TRUE(capture->RestoreTimer->isActive());
        EXPECT_EQ(capture->RestoreTimer->interval(), 3000);
        capture->RestoreCall();
        EXPECT_FALSE(capture->RestoreTimer->isActive());
        EXPECT_FALSE(desktop.framesShown);
    }
}

// Nothing starts while another step holds the clicks: no recording during the area selection,
// no area selection during a recording.
TEST_F(CaptureWindow, RecordingAndPickingTheAreaExcludeEachOther)
{
    openSavedPage();
    capture->CaptureStartDelayCB->setCurrentIndex(0);
    capture->capAreaSet->click();
    capture->StartCapture();
    EXPECT_FALSE(capture->capturing);
    capture->EndCapture();
    EXPECT_TRUE(capture->selectingArea) << "the end button does not end the selection";
    desktop.click({1, 1});
    desktop.click({50, 60});
    capture->StartCapture();
    ASSERT_TRUE(capture->capturing);
    capture->StartAreaCapture();
    EXPECT_FALSE(capture->selectingArea);
    EXPECT_EQ(capture->recording.mouse.size(), 1U);
}

class CaptureBrowse : public CaptureFixture {
protected:
    void SetUp() override
    {
        CaptureFixture::SetUp();
        page = openSavedPage();
        const std::string file = pictures.writeGif("frame.gif", PictureFiles::filled(8, 8, Qt::blue));
        for (const std::string name : {"Frame 1", "Frame 2", "Frame 3", "Frame 4", "Frame 5", "Mouse", "Mouse Click"}) {
            std::string props = ovPicture::defaultProps("0");
            props = setTag(props, "PictureName", name);
            props = setTag(props, "picFilePathAbs", file);
            page->createStoredObject(KindIndex::picture, props, false, "0");
        }
        page->refreshPageView();
    }

    ovPicture* picture(const std::string& name)
    {
        for (const auto& slot : page->table(KindIndex::picture))
            if (slot && getTag(slot->props, "PictureName") == name)
                return static_cast<ovPicture*>(slot.get());
        return nullptr;
    }

    // The names of the pictures seen, and of those selected.
    std::string seen()
    {
        std::string names;
        for (const char* name : {"Frame 1", "Frame 2", "Frame 3", "Frame 4", "Frame 5", "Mouse", "Mouse Click"})
            if (!picture(name)->mainImage()->isHidden())
                names += std::string(names.empty() ? "" : ",") + name;
        return names;
    }
    std::string selected()
    {
        std::string names;
        for (const char* name : {"Frame 1", "Frame 2", "Frame 3", "Frame 4", "Frame 5", "Mouse", "Mouse Click"})
            if (picture(name)->selected)
                names += std::string(names.empty() ? "" : ",") + name;
        return names;
    }

    PictureFiles pictures;
    TMDIChild* page = nullptr;
};

// "<<" leaves frame 1 the only frame seen (pointer and click pictures untouched); each ">"
// shows and selects the next frame; "<" at step 3 hides frame 3 and reads step 2; ">>" shows
// frames 2 to 99 and reads step 100.
TEST_F(CaptureBrowse, TheBrowseButtonsStepThroughTheFramePictures)
{
    struct Row {
        QPushButton* TovCapture::*button;
        std::string seen, selected, step;
    };
    const Row rows[] = {
        {&TovCapture::capRewind, "Frame 1,Mouse,Mouse Click", "", "1"},
        {&TovCapture::CapNext, "Frame 1,Frame 2,Mouse,Mouse Click", "Frame 2", "2"},
        {&TovCapture::CapNext, "Frame 1,Frame 2,Frame 3,Mouse,Mouse Click", "Frame 3", "3"},
        {&TovCapture::CapBack, "Frame 1,Frame 2,Mouse,Mouse Click", "", "2"},
        {&TovCapture::capFF, "Frame 1,Frame 2,Frame 3,Frame 4,Frame 5,Mouse,Mouse Click", "", "100"},
        {&TovCapture::CapNext, "Frame 1,Frame 2,Frame 3,Frame 4,Frame 5,Mouse,Mouse Click", "", "100"},
        {&TovCapture::CapBack, "Frame 1,Frame 2,Frame 3,Frame 4,Frame 5,Mouse,Mouse Click", "", "99"},
    };
    int n = 0;
    for (const Row& row : rows) {
        (capture->*row.button)->click();
        EXPECT_EQ(seen(), row.seen) << "step " << n;
        EXPECT_EQ(selected(), row.selected) << "step " << n;
        EXPECT_EQ(label(), "Step " + row.step) << "step " << n;
        ++n;
    }
}

// Browsing needs a saved page out of its preview, and no recording under way.
TEST_F(CaptureBrowse, NothingMovesOnAPageThatCannotBeCaptured)
{
    page->switchToState(3);
    capture->capRewind->click();
    page->switchToState(2);
    EXPECT_EQ(seen(), "Frame 1,Frame 2,Frame 3,Frame 4,Frame 5,Mouse,Mouse Click");
    EXPECT_EQ(label(), "");
}

// The compact and the expanded size, switched by a double-click; the start makes the window
// compact unless it was stored expanded.
TEST_F(CaptureWindow, ExpandContractSwitchesBetweenTheTwoSizes)
{
    EXPECT_EQ(capture->height(), TovCapture::compactHeight) << "compact at start without a stored size";
    capture->ExpandContract();
    EXPECT_EQ(capture->height(), TovCapture::expandedHeight);
    capture->show();
    QTest::mouseDClick(capture->Capturefpslabel, Qt::LeftButton);
    EXPECT_EQ(capture->height(), TovCapture::compactHeight);
    EXPECT_EQ(capture->width(), 238);
}

// What the author left is there at the next start: the area, the choices and the expanded size
// (a compact window stays compact, as the previous test shows).
TEST_F(CaptureWindow, TheNextStartKeepsTheAreaTheChoicesAndTheSize)
{
    setArea("12", "34", "56", "78");
    capture->CaptureFPS->setCurrentIndex(2);
    capture->CaptureTrackMouse->setChecked(true);
    capture->ExpandContract();
    form->FormClose();
    form.reset();
    form = std::make_unique<TMainForm>();
    form->setTestListCalls(&lists);
    capture = installCaptureWindow(*form, desktop.services());
    form->show();
    EXPECT_GT(capture->height(), TovCapture::compactLimit);
    EXPECT_EQ(capture->CaptureRW->text(), "56");
    EXPECT_EQ(capture->CaptureRB->text(), "78");
    EXPECT_EQ(capture->CaptureFPS->currentIndex(), 2);
    EXPECT_TRUE(capture->CaptureTrackMouse->isChecked());
}

TEST_F(CaptureWindow, TheMenuCommandShowsWhereClicksCanBeHeard)
{
    EXPECT_TRUE(form->resource.action("CaptureMI")->isVisible());
    // Here (offscreen) the real services cannot hear clicks: the command hides.
    form.reset();
    form = std::make_unique<TMainForm>();
    form->setTestListCalls(&lists);
    capture = installCaptureWindow(*form, platform::desktopServices());
    form->show();
    EXPECT_FALSE(capture->captureAvailable());
    EXPECT_FALSE(form->resource.action("CaptureMI")->isVisible());
}

// The window as the author sees it, compact and expanded. Set ORVANDEL_SCREENSHOTS to a folder
// to keep the pictures ("capture-compact.png", "capture-expanded.png").
TEST_F(CaptureWindow, Screenshots)
{
    capture->show();
    const QImage compact = capture->grab().toImage();
    capture->ExpandContract();
    const QImage expanded = capture->grab().toImage();
    EXPECT_EQ(compact.height(), TovCapture::compactHeight);
    EXPECT_EQ(expanded.height(), TovCapture::expandedHeight);
    EXPECT_EQ(capture->CaptureFPS->currentText().toStdString(), "15 per second");
    EXPECT_EQ(capture->CaptureStartDelayCB->currentText().toStdString(), "1 second");
    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        compact.save(QString::fromLocal8Bit(folder) + "/capture-compact.png");
        expanded.save(QString::fromLocal8Bit(folder) + "/capture-expanded.png");
    }
}

} // namespace
