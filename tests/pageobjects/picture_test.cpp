// The picture: the red placeholder of a new picture and the size it takes from its first file, the
// sizing modes, the GIF transparency rule, the style pictures and where they may be looked for,
// the box around it, the over and down pictures and the click sound in the preview, the double
// press that opens the chooser, and the edits with their undo steps. A wrong rule here shows
// another picture, a wrong size or a picture that cannot be replaced.
#include "fakemediabackend.h"
#include "pageobjectstest.h"
#include "picturefiles.h"
#include "steppedclock.h"
#include "tagtext.h"

#include <QTest>

namespace {

using Fit = ImageWidget::Fit;

class PictureTest : public PageObjectsTest {
protected:
    void SetUp() override
    {
        PageObjectsTest::SetUp();
        host->document().filePath = files.path("pages/page.ovq");
        mainWindow.styles = files.path("Styles");
    }

    // The sound player closes its file while the fake media backend still takes commands.
    void TearDown() override
    {
        mainWindow.soundPlayer().closeMedia();
        PageObjectsTest::TearDown();
    }

    // A stored picture at (left, top) of width × height with the main file and sizing mode given.
    static std::string pictureText(const std::string& file, int sizing, QRect box = {50, 40, 200, 150})
    {
        std::string text = ovPicture::defaultProps("0") + "<id>Ptest</id><PictureName>pic</PictureName>";
        text = setTag(text, "picFilePathAbs", file.empty() ? "0" : file);
        text = setTag(text, "picPosition", std::to_string(sizing));
        text = setTag(text, "PictureLeft", std::to_string(box.x()));
        text = setTag(text, "PictureTop", std::to_string(box.y()));
        text = setTag(text, "PictureWidth", std::to_string(box.width()));
        return setTag(text, "PictureHeight", std::to_string(box.height()));
    }

    ovPicture* loadPicture(const std::string& text)
    {
        ovPicture* picture = host->CreatePicture(text);
        host->refreshPageView();
        return picture;
    }

    // A loaded picture made the only selection, as a press on it would.
    ovPicture* selectedPicture(const std::string& text)
    {
        ovPicture* picture = loadPicture(text);
        picture->SetSelected(true);
        host->selection().setCurrentObject(picture);
        return picture;
    }

    static ShapeWidget* frameOf(const ovPicture* picture) { return qobject_cast<ShapeWidget*>(picture->frame.data()); }
    static std::string tag(const ovObject* object, const char* name) { return getTag(object->props, name); }

    std::string jpeg(const std::string& relative, int width, int height, const QColor& colour = Qt::blue)
    {
        return files.writeJpeg(relative, PictureFiles::filled(width, height, colour));
    }

    PictureFiles files;
    FakeMediaBackend media;
};

// The new picture must be visibly empty, and choosing its file must give it that file's size and
// keep it stretched from then on; undo must bring the placeholder back.
TEST_F(PictureTest, ANewPictureIsARedPlaceholderUntilItsFileGivesItItsSize)
{
    ovPicture* picture = host->CreateNewPicture();
    ASSERT_NE(picture, nullptr);
    const std::string defaults = ovPicture::defaultProps("0");
    EXPECT_EQ(picture->props.substr(0, defaults.size()), defaults);
    EXPECT_EQ(tag(picture, "PictureName"), "text 195 1");
    EXPECT_EQ(host->undoSteps().back().second, "text 10");
    EXPECT_EQ(picture->mainImage(), nullptr);
    EXPECT_EQ(frameOf(picture)->geometry(), QRect(10, 80, 200, 200));
    EXPECT_EQ(frameOf(picture)->brushStyle(), ShapeWidget::BrushStyle::Solid);
    EXPECT_EQ(frameOf(picture)->brushColour(), QColor(Qt::red));

    const std::string file = jpeg("pages/pics/sea.jpg", 120, 90);
    const std::size_t rows = host->undoSteps().size();
    host->changeSetting("picFilePathAbs", file);
    ASSERT_EQ(host->undoSteps().size(), rows + 1) << "one step for the file";
    EXPECT_EQ(host->undoSteps().back().second, "text 199");
    ASSERT_NE(picture->mainImage(), nullptr);
    EXPECT_EQ(picture->mainImage()->geometry(), QRect(10, 80, 120, 90));
    EXPECT_EQ(frameOf(picture)->geometry(), QRect(10, 80, 120, 90));
    EXPECT_EQ(frameOf(picture)->brushStyle(), ShapeWidget::BrushStyle::Clear);
    EXPECT_EQ(tag(picture, "PictureWidth"), "120");
    EXPECT_EQ(tag(picture, "PictureHeight"), "90");
    EXPECT_EQ(tag(picture, "picPosition"), "2") << "stretched from now on";
    EXPECT_EQ(tag(picture, "picFilePathRel"), "pics/sea.jpg");
    EXPECT_TRUE(inspectorFake.called("setControlText PictureFileName sea.jpg"));

    host->undo();
    EXPECT_EQ(picture->mainImage(), nullptr);
    EXPECT_EQ(frameOf(picture)->geometry(), QRect(10, 80, 200, 200));
    EXPECT_EQ(frameOf(picture)->brushStyle(), ShapeWidget::BrushStyle::Solid);
    host->redo();
    ASSERT_NE(picture->mainImage(), nullptr);
    EXPECT_EQ(picture->mainImage()->picture().size(), QSize(120, 90)) << "the file is loaded again";
}

TEST_F(PictureTest, EachSizingModeFillsTheBoxItsOwnWay)
{
    const std::string file = jpeg("pages/sea.jpg", 120, 90);
    struct Row {
        int sizing;
        QRect image;
        Fit fit;
        std::string storedWidth;
        std::string storedSizing;
    };
    const Row rows[] = {
        {0, {50, 40, 200, 150}, Fit::TopLeft, "200", "0"},
        {1, {50, 40, 120, 90}, Fit::TopLeft, "120", "1"},
        {2, {50, 40, 200, 150}, Fit::Stretched, "200", "2"},
        {3, {50, 40, 200, 150}, Fit::Centred, "200", "3"},
        {9, {50, 40, 120, 90}, Fit::Stretched, "120", "2"},
    };
    for (const Row& row : rows) {
        newHost();
        host->document().filePath = files.path("pages/page.ovq");
        ovPicture* picture = loadPicture(pictureText(file, row.sizing));
        ASSERT_NE(picture->mainImage(), nullptr) << "mode " << row.sizing;
        EXPECT_EQ(picture->mainImage()->geometry(), row.image) << "mode " << row.sizing;
        EXPECT_EQ(picture->mainImage()->fit(), row.fit) << "mode " << row.sizing;
        EXPECT_EQ(frameOf(picture)->geometry(), row.image) << "the frame covers the box; mode " << row.sizing;
        EXPECT_EQ(tag(picture, "PictureWidth"), row.storedWidth) << "mode " << row.sizing;
        EXPECT_EQ(tag(picture, "picPosition"), row.storedSizing) << "mode " << row.sizing;
    }
    EXPECT_TRUE(host->undoSteps().empty()) << "sizing writes the text without undo steps";
}

TEST_F(PictureTest, WithItsOwnSizeThePictureEndsWithTheSizeOfTheDownPicture)
{
    std::string text = pictureText(jpeg("pages/main.jpg", 120, 90), 1);
    text = setTag(text, "picOverFilePathAbs", jpeg("pages/over.jpg", 60, 50));
    text = setTag(text, "picDownFilePathAbs", jpeg("pages/down.jpg", 80, 40));
    ovPicture* picture = loadPicture(text);
    ASSERT_NE(picture->downImage(), nullptr);
    EXPECT_EQ(tag(picture, "PictureWidth"), "80");
    EXPECT_EQ(tag(picture, "PictureHeight"), "40");
    EXPECT_EQ(frameOf(picture)->geometry(), QRect(50, 40, 80, 40));
    EXPECT_FALSE(picture->overImage()->isVisible()) << "hidden after every build";
    EXPECT_FALSE(picture->downImage()->isVisible());
}

// Only a name ending in ".gif" exactly lets the page show through a GIF's transparent pixels; the
// same bytes named ".GIF" show them white.
TEST_F(PictureTest, AGifIsTransparentOnlyWhenItsExtensionIsLowerCase)
{
    const picture::Image halfClear = PictureFiles::filled(40, 40, Qt::red, true);
    struct Row {
        const char* name;
        QColor leftHalf;
    };
    for (const Row& row : {Row{"pages/a.gif", Qt::blue}, Row{"pages/b.GIF", Qt::white}}) {
        newHost();
        host->document().filePath = files.path("pages/page.ovq");
        host->changeSetting("bgColour", "clBlue");
        host->setState(3);
        loadPicture(pictureText(files.writeGif(row.name, halfClear), 0, {0, 0, 40, 40}));
        const QImage page = host->page().pageArea()->grab().toImage();
        EXPECT_EQ(page.pixelColor(5, 20), row.leftHalf) << row.name;
        EXPECT_EQ(page.pixelColor(30, 20), QColor(Qt::red)) << row.name;
    }
}

// The style picture is looked for under the five extensions in a fixed order, in the folder of
// the page's style, and nowhere outside the Styles folder.
TEST_F(PictureTest, TheStylePictureIsFoundInOrderAndOnlyInsideTheStylesFolder)
{
    const std::string own = jpeg("pages/own.jpg", 30, 30, Qt::green);
    struct Row {
        const char* name;
        std::vector<std::string> styleFiles; // under Styles/<style>/
        std::string pageStyle;
        std::string picStyle;
        std::string found; // relative to the Styles folder; "" for the own file
    };
    const Row rows[] = {
        {"jpg before png", {"Blue/star.png", "Blue/star.jpg"}, "Blue", "star", "Blue/star.jpg"},
        {"gif before jpg", {"Blue/star.jpg", "Blue/star.gif"}, "Blue", "star", "Blue/star.gif"},
        {"only jpeg", {"Blue/star.jpeg"}, "Blue", "star", "Blue/star.jpeg"},
        {"master style", {"Master/star.jpg"}, "0", "star", "Master/star.jpg"},
        {"no style", {"Blue/star.jpg"}, "1", "star", ""},
        {"none entry", {"Blue/text 44.jpg"}, "Blue", "text 44", ""},
        {"name leading out", {"secret.jpg"}, "Blue", "../secret", ""},
        {"style leading out", {"secret.jpg"}, "..", "Styles/secret", ""},
    };
    for (const Row& row : rows) {
        PictureFiles styles;
        mainWindow.styles = styles.path("Styles");
        for (const std::string& file : row.styleFiles) {
            const picture::Image image = PictureFiles::filled(64, 48, Qt::red);
            file.ends_with(".gif") ? styles.writeGif("Styles/" + file, image) : styles.writeJpeg("Styles/" + file, image);
        }
        styles.writeJpeg("secret.jpg", PictureFiles::filled(64, 48, Qt::red));
        newHost();
        host->document().filePath = files.path("pages/page.ovq");
        host->setPageStyle(row.pageStyle, "");
        std::string text = pictureText(own, 0);
        text = setTag(text, "picOverFilePathAbs", own);
        ovPicture* picture = loadPicture(setTag(text, "PicStyle", row.picStyle));
        ASSERT_NE(picture->mainImage(), nullptr) << row.name;
        if (row.found.empty()) {
            EXPECT_EQ(tag(picture, "picFilePathAbs"), own) << row.name;
            EXPECT_EQ(picture->mainImage()->picture().size(), QSize(30, 30)) << row.name;
            continue;
        }
        EXPECT_EQ(tag(picture, "picFilePathAbs"), styles.path("Styles/" + row.found)) << row.name;
        EXPECT_EQ(picture->mainImage()->picture().size(), QSize(64, 48)) << row.name;
        EXPECT_EQ(tag(picture, "picPosition"), "1") << row.name;
        EXPECT_EQ(tag(picture, "PictureWidth"), "64") << row.name;
        EXPECT_EQ(tag(picture, "picOverFilePathAbs"), "0") << row.name;
        EXPECT_EQ(picture->overImage(), nullptr) << row.name;
    }
}

// Choosing a file of its own drops the style picture in the same step, so one undo brings the
// style picture back; choosing "none" afterwards keeps showing the picture the style had written.
TEST_F(PictureTest, AChosenFileReplacesTheStylePictureInOneUndoStep)
{
    host->setPageStyle("Blue", "");
    const std::string star = files.writeJpeg("Styles/Blue/star.jpg", PictureFiles::filled(64, 48, Qt::red));
    ovPicture* picture = selectedPicture(setTag(pictureText("", 0), "PicStyle", "star"));
    ASSERT_EQ(tag(picture, "picFilePathAbs"), star);

    const std::size_t rows = host->undoSteps().size();
    host->changeSetting("picFilePathAbs", jpeg("pages/own.jpg", 30, 20));
    EXPECT_EQ(host->undoSteps().size(), rows + 1);
    EXPECT_EQ(tag(picture, "PicStyle"), "0");
    EXPECT_EQ(picture->mainImage()->picture().size(), QSize(30, 20));

    host->undo();
    EXPECT_EQ(tag(picture, "PicStyle"), "star");
    EXPECT_EQ(picture->mainImage()->picture().size(), QSize(64, 48));

    picture->SetSelected(true);
    host->changeSetting("PicStyle", "text 44");
    EXPECT_EQ(host->undoSteps().back().second, "text 486");
    EXPECT_EQ(tag(picture, "picFilePathAbs"), star);
    ASSERT_NE(picture->mainImage(), nullptr);
    EXPECT_EQ(picture->mainImage()->picture().size(), QSize(64, 48));
}

// Two presses 0.2 seconds apart open the chooser and leave the selection as the first press made
// it; 0.3 seconds apart they are two single presses.
TEST_F(PictureTest, ASecondPressSoonAfterTheFirstOpensThePictureChooser)
{
    SteppedClock clock;
    struct Row {
        int gapMs;
        bool opens;
    };
    for (const Row& row : {Row{200, true}, Row{259, true}, Row{300, false}}) {
        newHost();
        inspectorFake.calls.clear();
        ovPicture* picture = loadPicture(pictureText("", 0));
        ShapeWidget* frame = frameOf(picture);
        QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        clock.elapsed += row.gapMs;
        QTest::mousePress(frame, Qt::LeftButton, Qt::ShiftModifier, QPoint(20, 20));
        QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        clock.elapsed += 1000;
        EXPECT_EQ(inspectorFake.called("AddPicture picFilePathAbsAdd"), row.opens) << row.gapMs << " ms";
        // A Shift press that counted as a single press would have deselected the picture.
        EXPECT_EQ(picture->selected, row.opens) << row.gapMs << " ms";
    }
}

// In the preview the over picture shows while the mouse is over the picture, the down picture
// while a button is held, and a click plays the sound; the bare page ends the hover.
TEST_F(PictureTest, InThePreviewTheOverAndDownPicturesFollowTheMouseAndAClickPlaysTheSound)
{
    host->setState(3);
    std::string text = pictureText(jpeg("pages/main.jpg", 100, 80), 0, {50, 40, 100, 80});
    text = setTag(text, "picOverFilePathAbs", jpeg("pages/over.jpg", 100, 80, Qt::green));
    text = setTag(text, "picDownFilePathAbs", jpeg("pages/down.jpg", 100, 80, Qt::red));
    const std::string sound = files.writeBytes("pages/click.wav", "RIFF....WAVEfmt ");
    ovPicture* picture = loadPicture(setTag(text, "picAudioAbs", sound));
    ASSERT_NE(picture->downImage(), nullptr);
    EXPECT_EQ(picture->soundFile, sound);

    QTest::mouseMove(picture->mainImage(), QPoint(10, 10));
    EXPECT_TRUE(picture->overImage()->isVisible());
    QTest::mousePress(picture->overImage(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(picture->downImage()->isVisible());
    QTest::mouseRelease(picture->overImage(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(picture->downImage()->isVisible());
    EXPECT_TRUE(picture->overImage()->isVisible());
    EXPECT_EQ(media.commands, (std::vector<std::string>{"open " + sound, "seek 0", "play"}));

    QTest::mouseMove(host->page().pageArea(), QPoint(400, 400));
    EXPECT_FALSE(picture->overImage()->isVisible()) << "bare page ends the hover";
}

TEST_F(PictureTest, RemovingTheSoundEmptiesItsLabelAndAClickPlaysNothing)
{
    std::string text = pictureText(jpeg("pages/main.jpg", 100, 80), 0);
    text = setTag(text, "picAudioAbs", files.writeBytes("pages/click.wav", "RIFF....WAVEfmt "));
    ovPicture* picture = selectedPicture(text);
    host->changeSetting("picAudioAbs", "0");
    EXPECT_EQ(host->undoSteps().back().second, "text 203");
    EXPECT_TRUE(inspectorFake.called("setControlText PictureSoundFile "));
    EXPECT_EQ(tag(picture, "picAudioRel"), "0");
    EXPECT_EQ(picture->soundFile, "0");
    host->setState(3);
    picture->ImageClick();
    EXPECT_TRUE(media.commands.empty());
}

// The box appears through a new layout, grows in place, and goes at 0.
TEST_F(PictureTest, TheBoxAroundThePictureFollowsItsWidthAndColour)
{
    ovPicture* picture = selectedPicture(pictureText(jpeg("pages/main.jpg", 100, 60), 0, {50, 50, 100, 60}));
    EXPECT_EQ(picture->backBox(), nullptr);

    const auto layouts = [this] { return host->pageViewsBuilt; };
    const auto before = layouts();
    host->changeSetting("picturebg", "4");
    EXPECT_EQ(layouts(), before + 1) << "a new box comes with a new layout";
    ASSERT_NE(picture->backBox(), nullptr);
    EXPECT_EQ(picture->backBox()->geometry(), QRect(46, 46, 108, 68));
    EXPECT_EQ(host->undoSteps().back().second, "text 18");

    host->changeSetting("picturebg", "6");
    EXPECT_EQ(layouts(), before + 1);
    EXPECT_EQ(picture->backBox()->geometry(), QRect(44, 44, 112, 72));
    host->changeSetting("picturebgColour", "clRed");
    EXPECT_EQ(picture->backBox()->brushColour(), QColor(Qt::red));
    EXPECT_EQ(picture->backBox()->penColour(), QColor(Qt::red));

    host->changeSetting("picturebg", "0");
    EXPECT_EQ(picture->backBox(), nullptr);
    host->undo();
    EXPECT_EQ(picture->backBox()->geometry(), QRect(44, 44, 112, 72));
    loadPicture(setTag(pictureText("", 0), "picturebg", "-3"));
    EXPECT_EQ(host->pictures[1]->backBox(), nullptr) << "a negative width shows no box";
}

TEST_F(PictureTest, AnimationMovesAndHidesAllThreePicturesWithTheBox)
{
    std::string text = setTag(pictureText(jpeg("pages/main.jpg", 100, 80), 0, {50, 40, 100, 80}), "picturebg", "3");
    text = setTag(text, "picOverFilePathAbs", jpeg("pages/over.jpg", 100, 80));
    ovPicture* picture = loadPicture(setTag(text, "picDownFilePathAbs", jpeg("pages/down.jpg", 100, 80)));
    picture->SetContentPosition(true, 200, 150, true);
    for (ImageWidget* image : {picture->mainImage(), picture->overImage(), picture->downImage()}) {
        EXPECT_EQ(image->pos(), QPoint(200, 150));
        EXPECT_TRUE(image->isVisible());
    }
    EXPECT_EQ(picture->backBox()->pos(), QPoint(197, 147));
    std::int32_t left = 0;
    std::int32_t top = 0;
    picture->GetContentPosition(left, top);
    EXPECT_EQ(QPoint(left, top), QPoint(200, 150));
    picture->SetContentPosition(false, 0, 0, false);
    EXPECT_FALSE(picture->downImage()->isVisible());
    EXPECT_FALSE(picture->backBox()->isVisible());
}

TEST_F(PictureTest, EachEditIsCaptionedByItsTag)
{
    ovPicture* picture = loadPicture(pictureText("", 0));
    const std::pair<const char*, std::string> rows[] = {
        {"PictureLeft", "text 196"},   {"PictureHeight", "text 197"}, {"PictureName", "text 198"},
        {"picOverFilePathAbs", "text 200"}, {"picDownFilePathAbs", "text 201"}, {"picPosition", "text 202"},
        {"PictureLockPosition", "text 204"}, {"PictureLayer", "text 205"}, {"PictureLink", "text 149"},
        {"PictureLinkNewWindow", "text 149"}, {"ovA1", "text 519"},       {"mystery", "Picture undefined"},
    };
    for (const auto& [name, caption] : rows) {
        picture->SetProperty(name, "8");
        EXPECT_EQ(host->undoSteps().back().second, caption) << name;
    }
}

TEST_F(PictureTest, AStoredPictureWithoutFilesSavesTheTextItWasLoadedFrom)
{
    const std::string text = pictureText("", 9);
    ovPicture* picture = loadPicture(text);
    EXPECT_EQ(picture->SaveToText(), "<ovPicture>" + text + "</ovPicture>\r\n");
    EXPECT_TRUE(inspectorFake.called("fillStylePictureList"));
}

// An undo steps and lays out only the objects it changes: every object used to take the step, and
// every picture of the page freed its images and read its files again, though only a shape's
// colour came back. The picture keeps the image widget it had; the shape shows its colour.
TEST_F(PictureTest, UndoingAnotherObjectsChangeLeavesThePictureAsItIs)
{
    const ovPicture* picture = loadPicture(pictureText(jpeg("pages/main.jpg", 100, 60), 0));
    ovShape* shape = host->placeShape(setTag(ovShape::defaultProps(), "ShapeColor", "clYellow"));
    const QPointer<ImageWidget> image = picture->mainImage();
    ASSERT_NE(image, nullptr);
    host->page().broadcastHistoryNumber();
    shape->SetProperty("ShapeColor", "clRed");
    const int viewsBuilt = host->pageViewsBuilt;

    host->undo();
    EXPECT_EQ(shape->shapeControl()->brushColour(), QColor(Qt::yellow));
    host->redo();
    EXPECT_EQ(shape->shapeControl()->brushColour(), QColor(Qt::red));
    EXPECT_EQ(picture->mainImage(), image.data()) << "the picture's image is neither freed nor read again";
    EXPECT_EQ(host->pageViewsBuilt, viewsBuilt) << "the page is not built again";
}

} // namespace
