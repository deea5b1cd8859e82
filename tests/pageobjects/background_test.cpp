// The page's background: where its picture is found (beside the page, else only inside the Styles
// folder), where it is painted on the page, and what an edit stores and undoes. A wrong lookup
// shows another file or none; a wrong placement shifts every page's design.
#include "keptpictures.h"
#include "pageobjectstest.h"
#include "tagtext.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

// The absolute path holds "0" while the relative path is empty. The difference matters: a change
// to a tag that is empty here is ignored, but one to bgFilePathAbs is stored.
const std::string defaultText = "<bgFilePathAbs>0</bgFilePathAbs><bgFilePathRel></bgFilePathRel><bgPosition>0</bgPosition>"
                                "<bgHeight>0</bgHeight><bgWidth>0</bgWidth>";

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor white(255, 255, 255);

// Lays out a temporary folder with the page in pages and the styles in lib/Styles, so that a test
// can put a picture beside the page, inside the Styles folder or outside both.
class Background : public PageObjectsTest {
protected:
    void SetUp() override
    {
        // This override replaces the base class's SetUp, which runs only because it is called
        // here.
        PageObjectsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        root = folder.path().toStdString();
        host->document().filePath = root + "/pages/page.ovq";
        QDir(folder.path()).mkpath("pages");
        mainWindow.styles = root + "/lib/Styles";
        // The expected pixels in the tests follow from this size: a picture of 100 × 80 leaves 540
        // × 354 free.
        host->resize(640, 434);
    }

    // A red picture of 100 × 80 whose top-left pixel is blue, at root/relative.
    std::string writePicture(const std::string& relative)
    {
        const std::string path = root + "/" + relative;
        // QImage::save does not create missing folders, so the folder part of the path is made
        // first.
        QDir().mkpath(QString::fromStdString(path.substr(0, path.rfind('/'))));
        QImage picture(100, 80, QImage::Format_RGB32);
        picture.fill(red);
        // The one blue pixel tells exactly where the picture's top-left corner was painted. PNG is
        // lossless, so the colours can be compared for equality.
        picture.setPixelColor(0, 0, blue);
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "PNG"));
        return path;
    }

    // Leaves bgWidth and bgHeight at 0, so a test can see the picture's real size being written
    // into them.
    ovBackground& backgroundOf(const std::string& absolute, const std::string& relative, int position)
    {
        std::string text = setTag(defaultText, "bgPosition", std::to_string(position));
        text = setTag(text, "bgFilePathRel", relative);
        return host->createBackground(setTag(text, "bgFilePathAbs", absolute));
    }

    QImage page() { return host->page().pageArea()->grab().toImage(); }

    QTemporaryDir folder;
    std::string root;
};

TEST_F(Background, ANewPageSavesTheDefaultElementFirstAfterItsSettings)
{
    host->createBackground();
    host->CreateNewShape();
    const std::string text = host->savedText();
    const std::string element = "<ovBackground>" + defaultText + "</ovBackground>\r\n";
    EXPECT_NE(text.find("</qSettings>" + element), std::string::npos) << text;
}

TEST_F(Background, TheCentredPictureLiesAtTheHalvesOfTheFreeSpace)
{
    ovBackground& background = backgroundOf(writePicture("pages/bg.png"), "bg.png", 0);
    ASSERT_NE(background.picture(), nullptr);
    // Counted after the background is made, so that only steps added from here on would make the
    // last check fail.
    const std::size_t rows = host->undoSteps().size();

    const QImage shown = page();
    EXPECT_EQ(shown.pixelColor(270, 177), blue) << "(640 - 100) / 2, (434 - 80) / 2";
    // The picture's last pixel: 270 + 99 = 369 and 177 + 79 = 256. The two white pixels checked
    // next lie one column outside it on either side.
    EXPECT_EQ(shown.pixelColor(369, 256), red);
    EXPECT_EQ(shown.pixelColor(269, 177), white);
    EXPECT_EQ(shown.pixelColor(370, 256), white);
    EXPECT_EQ(getTag(background.props, "bgWidth"), "100");
    EXPECT_EQ(getTag(background.props, "bgHeight"), "80");
    EXPECT_EQ(host->undoSteps().size(), rows) << "the size is written without an undo step";
}

TEST_F(Background, CornersAndTilesArePlacedExactly)
{
    const std::string file = writePicture("pages/bg.png");
    struct Row {
        int position;
        QPoint blueCorner;
    };
    // The far corners are 640 - 100 = 540 and 434 - 80 = 354. Checking the pixel 99, 79 further on
    // as well shows that the whole picture fits on the page.
    for (const Row& row : {Row{1, {0, 0}}, Row{2, {540, 0}}, Row{3, {0, 354}}, Row{4, {540, 354}}}) {
        backgroundOf(file, "bg.png", row.position);
        const QImage shown = page();
        EXPECT_EQ(shown.pixelColor(row.blueCorner), blue) << "position " << row.position;
        EXPECT_EQ(shown.pixelColor(row.blueCorner + QPoint(99, 79)), red) << "position " << row.position;
    }

    backgroundOf(file, "bg.png", 5);
    const QImage tiled = page();
    keepPicture(tiled, "background-tiled.png"); // look at it: 7 × 6 tiles, the last cut off
    // Tiles start at x 0 to 600 and y 0 to 400. The last column shows 40 of its 100 pixels and the
    // last row 34 of its 80.
    for (int i = 0; i <= 6; ++i) {
        for (int j = 0; j <= 5; ++j)
            EXPECT_EQ(tiled.pixelColor(i * 100, j * 80), blue) << "tile " << i << ", " << j;
    }
    EXPECT_EQ(tiled.pixelColor(639, 433), red) << "the last tiles are cut off by the edge";
}

TEST_F(Background, APictureMissingBesideThePageIsTakenFromTheStylesFolder)
{
    const std::string file = writePicture("lib/Styles/Blue/bg.png");
    // Neither the absolute path nor Blue/bg.png beside the page exists, so only the Styles folder
    // can supply the picture. The path where it was found then replaces the one in bgFilePathAbs.
    ovBackground& background = backgroundOf("/nowhere/bg.png", "Blue/bg.png", 1);
    ASSERT_NE(background.picture(), nullptr);
    EXPECT_EQ(getTag(background.props, "bgFilePathAbs"), file);
}

TEST_F(Background, ThroughTheStylesFolderAPageReachesNothingOutsideIt)
{
    // The file really exists where "../secret.png" leads from lib/Styles. A null picture therefore
    // means that the path was refused, not that the file was missing.
    writePicture("lib/secret.png");
    const std::string text = setTag(setTag(defaultText, "bgFilePathAbs", "/nowhere/secret.png"), "bgFilePathRel", "../secret.png");
    ovBackground& background = host->createBackground(text);
    EXPECT_EQ(background.picture(), nullptr);
    EXPECT_EQ(background.props, text) << "the path tags stay as the page gave them";
}

TEST_F(Background, APictureFoundNowhereLeavesThePagePlain)
{
    ovBackground& background = backgroundOf("/nowhere/bg.png", "bg.png", 0);
    EXPECT_EQ(background.picture(), nullptr);
    EXPECT_EQ(page().pixelColor(320, 217), white);
}

TEST_F(Background, TheTextListLoadsNoPictureAndTheOtherStatesLoadItAgain)
{
    ovBackground& background = backgroundOf(writePicture("pages/bg.png"), "bg.png", 0);
    // State 0 drops the loaded picture but not the path tags, from which state 1 can load it
    // again.
    host->setState(0);
    EXPECT_EQ(background.picture(), nullptr);
    host->setState(1);
    EXPECT_NE(background.picture(), nullptr);
}

TEST_F(Background, AnEditLeavesThePageStyleAndUndoesThoughTheBackgroundIsNeverSelected)
{
    ovBackground& background = host->createBackground();
    // Gives the page a style with a name and a text first, so that the edit has something to reset
    // to "1" and "".
    host->setPageStyle("Blue", "<ovShape></ovShape>");
    host->changeSetting("bgPosition", "5");

    EXPECT_EQ(getTag(background.props, "bgPosition"), "5");
    EXPECT_EQ(background.position, 5) << "rebuilt";
    EXPECT_EQ(host->undoSteps().back().second, "text 82");
    EXPECT_EQ(host->page().pageStyle(), "1");
    EXPECT_EQ(host->page().pageStyleText(), "");
    EXPECT_EQ(getTag(host->page().pageSettingsText(), "QuestionStyle"), "1");
    EXPECT_TRUE(inspectorFake.called("showPageSettings <QuestionStyle>1</QuestionStyle>"));

    host->undo();
    EXPECT_EQ(getTag(background.props, "bgPosition"), "0");
    host->redo();
    EXPECT_EQ(getTag(background.props, "bgPosition"), "5");
}

TEST_F(Background, ChoosingAPictureStoresItsRelativePathAndAnEmptyOrMissingTagIsIgnored)
{
    ovBackground& background = host->createBackground();
    host->changeSetting("bgFilePathRel", "other.png");
    host->changeSetting("ShapeColor", "clRed");
    EXPECT_EQ(background.props, defaultText) << "empty in a new page, so not held; not a background tag";
    EXPECT_TRUE(host->undoSteps().empty());

    const std::string file = writePicture("pages/art/bg.png");
    // The relative path is taken from the page's own folder: root/pages/art/bg.png seen from
    // root/pages is art/bg.png.
    host->changeSetting("bgFilePathAbs", file);
    EXPECT_EQ(getTag(background.props, "bgFilePathRel"), "art/bg.png");
    EXPECT_EQ(host->undoSteps().back().second, "text 80");
    EXPECT_NE(background.picture(), nullptr);
}

} // namespace
