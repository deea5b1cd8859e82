// A finished recording turned into pictures on the active page: which frames become pictures and
// where, their names, layers and steps, the placement on a selected shape, the one undo step, the
// page's animation folder and its clearing, the page's full picture table, and frame files that
// are damaged or missing.
#include "capturefixture.h"

#include "animationfolder.h"
#include "capturepicturetext.h"
#include "filebytes.h"
#include "ovobject.h"
#include "pagecaptureconversion.h"
#include "pagestate.h"
#include "picture.h"
#include "tagtext.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class CaptureConversionTest : public CaptureFixture {
protected:
    void SetUp() override
    {
        CaptureFixture::SetUp();
        page = openSavedPage("Quiz.ovq");
        page->switchToState(pagestate::editing);
        capture->CaptureAnimationDelay->setCurrentIndex(0);
        capture->CaptureTrackMouse->setChecked(true);
        capture->CaptureShowClicks->setChecked(true);
        boxes.answer = MessageBoxes::resultYes;
        conversion = std::make_unique<PageCaptureConversion>(*form);
        conversion->captureStarted(*capture);
    }

    void TearDown() override
    {
        conversion.reset();
        CaptureFixture::TearDown();
    }

    static picture::Image plain(int width, int height, std::uint8_t red)
    {
        picture::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4, 255)};
        for (std::size_t i = 0; i < image.rgba.size(); i += 4)
            image.rgba[i] = red;
        return image;
    }

    static void paint(picture::Image& image, int x, int y, std::uint8_t red)
    {
        image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)] = red;
    }

    // A recording of these frames at these times (ms) with these pointer records, as the window
    // leaves it in its work folder.
    void recordFrames(const std::vector<picture::Image>& frames, const std::vector<std::int32_t>& times,
                      std::vector<capture::MouseRecord> mouse = {{0, 5, 5, true}})
    {
        capture->recording = {};
        capture->recording.left = 300;
        capture->recording.top = 200;
        capture->recording.right = 300 + frames.front().width;
        capture->recording.bottom = 200 + frames.front().height;
        capture->recording.frameTimes = times;
        capture->recording.mouse = std::move(mouse);
        for (std::size_t n = 0; n < frames.size(); ++n)
            ASSERT_TRUE(filebytes::write(framePath(static_cast<int>(n)).string(), picture::encodeBmp(frames[n]).bytes).ok);
    }

    // The frames of a recording of count frames in which only the frames of changedAt differ
    // from the one before (each by one more pixel).
    void recordChanges(int count, const std::vector<int>& changedAt, int width = 40, int height = 30)
    {
        std::vector<picture::Image> frames;
        std::vector<std::int32_t> times;
        picture::Image frame = plain(width, height, 10);
        for (int n = 0; n < count; ++n) {
            if (std::find(changedAt.begin(), changedAt.end(), n) != changedAt.end())
                paint(frame, n, n, 200);
            frames.push_back(frame);
            times.push_back(n * 100);
        }
        recordFrames(frames, times);
    }

    // The page's existing pictures whose name begins with prefix, in slot order.
    std::vector<ovObject*> pictures(const std::string& prefix = "")
    {
        std::vector<ovObject*> found;
        for (const auto& picture : page->table(KindIndex::picture))
            if (picture && picture->history.exists && getTag(picture->props, "PictureName").starts_with(prefix))
                found.push_back(picture.get());
        return found;
    }

    ovObject* picture(const std::string& name)
    {
        for (ovObject* made : pictures())
            if (getTag(made->props, "PictureName") == name)
                return made;
        return nullptr;
    }

    static int tagInt(const ovObject* object, const char* tag) { return getTagInt(object->props, tag, -99999); }

    // A selected shape at (left, top) drawn in pen.
    ovObject* selectedShape(int left, int top, const std::string& pen)
    {
        ovObject* shape = page->createNewObject(KindIndex::shape);
        shape->props = setTag(setTag(setTag(shape->props, "ShapeLeft", std::to_string(left)), "ShapeTop", std::to_string(top)),
                              "ShapePenColour", pen);
        return shape;
    }

    std::string animationFolder() const { return capture::animationFolderOf(page->document().filePath); }

    TMDIChild* page = nullptr;
    std::unique_ptr<PageCaptureConversion> conversion;
};

// Only frames 3 and 7 differ from the frame before: three frame pictures, named and layered in
// order, each with its own bitmap; the unchanged frames' files go from the work folder.
TEST_F(CaptureConversionTest, OnlyChangedFramesBecomePicturesAndTheUnchangedFilesGo)
{
    recordChanges(10, {3, 7});
    conversion->convertCapture(*capture);

    const std::vector<ovObject*> frames = pictures(form->messageText(547));
    ASSERT_EQ(frames.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const ovObject* frame = frames[static_cast<std::size_t>(n)];
        EXPECT_EQ(getTag(frame->props, "PictureName"), form->messageText(547) + " " + std::to_string(n + 1));
        EXPECT_EQ(tagInt(frame, "PictureLayer"), 9 - n);
        const std::string file = getTag(frame->props, "picFilePathAbs");
        EXPECT_EQ(file, animationFolder() + "Animation" + std::to_string(n) + ".bmp");
        EXPECT_TRUE(fs::exists(file));
    }
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(fs::exists(framePath(n)), n == 0 || n == 3 || n == 7) << "frame file " << n;
    EXPECT_EQ(getTag(frames[1]->props, "ovA0"), "<act>20</act><csec>30</csec>") << "frame 3 waits its 300 ms";
    EXPECT_NE(picture("Mouse"), nullptr);
    EXPECT_NE(picture("Mouse Click"), nullptr);
    EXPECT_EQ(page->pageState(), pagestate::preview) << "the page plays what it got";
}

// Without a selected shape the capture stands in the middle of the page above its tab bar; a
// change of one pixel at column 10, row 20 is a 2 x 2 picture from one up and left of it.
TEST_F(CaptureConversionTest, OnePixelChangedIsATwoByTwoPictureInTheCentredCapture)
{
    picture::Image changed = plain(200, 100, 10);
    paint(changed, 10, 20, 99);
    recordFrames({plain(200, 100, 10), changed}, {0, 500});
    conversion->convertCapture(*capture);

    const int left = (page->width() - 200) / 2;
    const int top = (page->height() - 100 - page->tabBasePanel->height()) / 2;
    const ovObject* first = picture(form->messageText(547) + " 1");
    const ovObject* second = picture(form->messageText(547) + " 2");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(std::vector<int>({tagInt(first, "PictureLeft"), tagInt(first, "PictureTop"), tagInt(first, "PictureWidth"),
                                tagInt(first, "PictureHeight")}),
              std::vector<int>({left, top, 200, 100}));
    EXPECT_EQ(std::vector<int>({tagInt(second, "PictureLeft"), tagInt(second, "PictureTop"), tagInt(second, "PictureWidth"),
                                tagInt(second, "PictureHeight")}),
              std::vector<int>({left + 9, top + 19, 2, 2}));
    const std::optional<std::string> bitmap = filebytes::read(getTag(second->props, "picFilePathAbs"));
    ASSERT_TRUE(bitmap);
    const picture::Decoded cut = picture::decode(*bitmap);
    ASSERT_EQ(cut.status, picture::Status::Ok);
    EXPECT_EQ(cut.image.rgba[(1 * 2 + 1) * 4], 99) << "the changed pixel at the cut's bottom right";
    EXPECT_EQ(getTag(first->props, "picturebg"), "") << "no shape, no background";
}

// A frame at 1234 ms with animation delay index 2: hidden for 123, waiting 200, then shown.
// Pointer records 5 ms apart add nothing, and a click 100 ms after a record makes no negative step.
TEST_F(CaptureConversionTest, StepsFollowTheTimesAndTheDelay)
{
    capture->CaptureAnimationDelay->setCurrentIndex(2);
    picture::Image changed = plain(40, 30, 10);
    paint(changed, 1, 1, 99);
    recordFrames({plain(40, 30, 10), changed}, {0, 1234},
                 {{0, 5, 5, true}, {5, 6, 6, false}, {1005, 20, 10, false}, {1105, 20, 10, true}});
    conversion->convertCapture(*capture);

    const ovObject* second = picture(form->messageText(547) + " 2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(capture::stepsText({{20, 123}, {11, 200}, {21, 1000}}),
              second->props.substr(second->props.find("<ovA0>")));
    const ovObject* pointer = picture("Mouse");
    ASSERT_NE(pointer, nullptr);
    const int left = tagInt(pointer, "PictureLeft") - 5;
    const int top = tagInt(pointer, "PictureTop") - 5;
    EXPECT_EQ(pointer->props.substr(pointer->props.find("<ovA0>")),
              capture::stepsText({{11, 200}, {0, 100, true, left + 20, top + 10}, {0, 10, true, left + 20, top + 10}}));
    const ovObject* click = picture("Mouse Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->props.substr(click->props.find("<ovA0>")),
              capture::stepsText({{20, 1}, {11, 199}, {20, 90}, {10, 20, true, left + 16, top + 5}, {20, 0}}));
}

// A selected shape places the capture at its corner and is deleted; its pen colour becomes the
// first frame's background, except clLime. Undoing the conversion's one step takes every new
// picture away and brings the shape back.
TEST_F(CaptureConversionTest, ASelectedShapePlacesTheCaptureAndOneUndoTakesItAllBack)
{
    for (const char* pen : {"clRed", "clLime"}) {
        SCOPED_TRACE(pen);
        ovObject* shape = selectedShape(30, 40, pen);
        ASSERT_TRUE(shape->selected);
        const std::int32_t before = page->document().numbers.current();
        const std::size_t picturesBefore = pictures().size();
        recordChanges(4, {2});
        conversion->convertCapture(*capture);

        EXPECT_FALSE(shape->history.exists) << "the shape gave its place";
        const std::vector<ovObject*> made = pictures();
        EXPECT_EQ(made.size(), picturesBefore + 4) << "two frames, the pointer and its click mark";
        const ovObject* first = made[picturesBefore];
        EXPECT_EQ(tagInt(first, "PictureLeft"), 30);
        EXPECT_EQ(tagInt(first, "PictureTop"), 40);
        EXPECT_EQ(getTag(first->props, "picturebg"), std::string(pen) == "clRed" ? "2" : "");
        EXPECT_EQ(getTag(first->props, "picturebgColour"), std::string(pen) == "clRed" ? "clRed" : "");
        EXPECT_EQ(page->document().numbers.current(), before + 1) << "one step for the whole conversion";
        EXPECT_EQ(page->document().rows.row(page->document().rows.rowOf(before + 1)).caption, form->messageText(545));

        page->UndoClick();
        EXPECT_EQ(pictures().size(), picturesBefore) << "the new pictures go";
        EXPECT_TRUE(shape->history.exists) << "the shape is back";
        page->selection().deselectAll();
        conversion->captureStarted(*capture);
    }
}

// A page with 95 pictures takes 5 more. The folder's clearing keeps what a picture of the page
// names, removes the rest and takes a link away without touching what it points at.
TEST_F(CaptureConversionTest, AFullPageTakesWhatFitsAndTheFolderKeepsWhatThePageUses)
{
    fs::create_directories(animationFolder());
    const std::string used = animationFolder() + "Animation0.bmp";
    filebytes::write(used, picture::encodeBmp(plain(4, 4, 1)).bytes);
    filebytes::write(animationFolder() + "Animation1.bmp", "stale");
    const std::string outside = documents.path().toStdString() + "/precious.bmp";
    filebytes::write(outside, "keep");
    fs::create_symlink(outside, animationFolder() + "Animation2.bmp");
    for (int n = 0; n < 95; ++n) {
        capture::CapturePicture old;
        old.name = "Old " + std::to_string(n);
        old.width = old.height = 4;
        old.file = n == 0 ? used : "elsewhere.bmp";
        old.id = "Pold" + std::to_string(n);
        ASSERT_NE(page->createStoredObject(KindIndex::picture, capture::fillTemplate(capture::pictureTemplate(), old), false, "0"),
                  nullptr);
    }
    recordChanges(10, {1, 2, 3, 4, 5, 6, 7, 8});
    conversion->convertCapture(*capture);

    EXPECT_EQ(pictures().size(), 100u);
    EXPECT_EQ(pictures(form->messageText(547)).size(), 5u);
    EXPECT_TRUE(fs::exists(used));
    EXPECT_EQ(filebytes::read(outside), "keep");
    EXPECT_EQ(getTag(picture(form->messageText(547) + " 1")->props, "picFilePathAbs"), animationFolder() + "Animation1.bmp")
        << "the stale bitmap's name was free again";
    EXPECT_EQ(picture::sniffFormat(*filebytes::read(animationFolder() + "Animation2.bmp")), picture::Format::Bmp)
        << "the link's name too, now a file of its own";
}

// A new recording forgets the last conversion's background, and without click marks only the
// pointer follows the recording.
TEST_F(CaptureConversionTest, ANewRecordingForgetsTheBackgroundAndClickMarksCanBeLeftOut)
{
    selectedShape(30, 40, "clRed");
    recordChanges(2, {});
    conversion->convertCapture(*capture);
    ASSERT_EQ(getTag(picture(form->messageText(547) + " 1")->props, "picturebgColour"), "clRed");

    page->switchToState(pagestate::editing);
    page->selection().deselectAll();
    conversion->captureStarted(*capture);
    capture->CaptureShowClicks->setChecked(false);
    const std::size_t before = pictures().size();
    recordChanges(2, {});
    conversion->convertCapture(*capture);
    const std::vector<ovObject*> made = pictures();
    ASSERT_EQ(made.size(), before + 2) << "the first frame and the pointer";
    EXPECT_EQ(getTag(made[before]->props, "picturebg"), "");
    EXPECT_EQ(getTag(made[before + 1]->props, "PictureName"), "Mouse");
}

// Refused without a saved page, and on No nothing changes: no step, no picture, the frames stay.
TEST_F(CaptureConversionTest, RefusedOrDeclinedItChangesNothing)
{
    recordChanges(3, {1});
    boxes.answer = MessageBoxes::resultNo;
    const std::int32_t before = page->document().numbers.current();
    conversion->convertCapture(*capture);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{form->messageText(544)});
    EXPECT_EQ(page->document().numbers.current(), before);
    EXPECT_TRUE(pictures().empty());
    EXPECT_TRUE(fs::exists(framePath(2)) && fs::exists(framePath(1)));
    EXPECT_FALSE(fs::exists(animationFolder()));

    boxes.shown.clear();
    boxes.answer = MessageBoxes::resultYes;
    page->document().filePath.clear();
    conversion->convertCapture(*capture);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{form->messageText(546)});
    EXPECT_TRUE(pictures().empty());
}

// When the bitmaps cannot be made durable the conversion fails, said so, and the page stays as it
// was: no step, no picture naming a bitmap that may be lost, the selected shape still there.
TEST_F(CaptureConversionTest, BitmapsThatCannotBeKeptLeaveThePageAsItWas)
{
    ASSERT_TRUE(filebytes::write(animationFolder().substr(0, animationFolder().size() - 1), "in the folder's place").ok);
    const ovObject* shape = selectedShape(30, 40, "clRed");
    recordChanges(3, {1});
    const std::int32_t before = page->document().numbers.current();
    conversion->convertCapture(*capture);

    EXPECT_EQ(page->document().numbers.current(), before);
    EXPECT_TRUE(pictures().empty());
    EXPECT_TRUE(shape->history.exists && shape->selected);
    EXPECT_EQ(page->pageState(), pagestate::editing);
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports.back().find(animationFolder()), std::string::npos) << reports.back();
}

// Frame files are read back as outside input: a truncated, a mutated and a resized frame, and a
// missing one, are passed over; the frames after them are still compared with the last good one.
TEST_F(CaptureConversionTest, DamagedResizedOrMissingFramesArePassedOver)
{
    recordChanges(7, {1, 6});
    const std::string good = *filebytes::read(framePath(2).string());
    ASSERT_TRUE(filebytes::write(framePath(2).string(), good.substr(0, good.size() / 2)).ok);
    std::string mutated = good;
    for (std::size_t i = 2; i < 60; i += 3)
        mutated[i] = static_cast<char>(0xFF);
    ASSERT_TRUE(filebytes::write(framePath(3).string(), mutated).ok);
    ASSERT_TRUE(filebytes::write(framePath(4).string(), picture::encodeBmp(plain(41, 30, 10)).bytes).ok);
    fs::remove(framePath(5));
    conversion->convertCapture(*capture);

    EXPECT_EQ(pictures(form->messageText(547)).size(), 3u) << "frames 0, 1 and 6";
    for (int n : {2, 3, 4})
        EXPECT_TRUE(fs::exists(framePath(n))) << "a frame passed over is not taken for unchanged: " << n;
}

// Through the window: a recording ended by the author is converted by the installed conversion,
// asked first.
TEST_F(CaptureConversionTest, TheEndOfARecordingConvertsIt)
{
    setArea("40", "30", "20", "10");
    capture->CaptureStartDelayCB->setCurrentIndex(0);
    capture->CaptureStartCapB->click();
    ASSERT_TRUE(capture->capturing);
    clock.elapsed += 100;
    capture->CopyScreen();
    capture->CaptureEndCapB->click();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{form->messageText(544)});
    EXPECT_EQ(pictures(form->messageText(547)).size(), 2u) << "the fake screen differs in every grab";
    EXPECT_EQ(page->pageState(), pagestate::preview);
}

} // namespace
