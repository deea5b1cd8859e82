// A whole page as the exam window shows it: framed, scrolling, linked and subtitle texts, shapes
// of every outline and fill, and a tiled background with the logo. Set ORVANDEL_SCREENSHOTS to a
// folder to keep the painted page there as displaypage.png.
#include "filebytes.h"
#include "picturefiles.h"
#include "programfolder.h"
#include "runtimetest.h"
#include "shapewidget.h"
#include "testenvironment.h"
#include "textlabel.h"

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdlib>

namespace {

class RuntimePage : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        host->mediaFolder = files.root() + "/media/";
        platform::setProgramFolder(files.root() + "/program/");
        picture::Image tile = PictureFiles::filled(120, 90, QColor(235, 242, 250));
        for (int x = 0; x < 120; ++x) // a darker line along the tile's top edge shows the tiling
            std::fill_n(tile.rgba.begin() + 4 * x, 3, 200);
        files.writeGif("media/tile.gif", tile);
        files.writeGif("program/ovResources/logo.gif", PictureFiles::filled(48, 32, QColor(30, 90, 160)));
    }

    void TearDown() override
    {
        platform::setProgramFolder(testenv::programFolder());
        RuntimeTest::TearDown();
    }

    PictureFiles files;
};

TEST_F(RuntimePage, TheFixturePageShowsAsTheCandidateSeesIt)
{
    host->subtitlesOn = true;
    host->validLinks = {"https://example.org/lines"};
    const std::optional<std::string> page = filebytes::read(testenv::testsFolder() + "exam/runtime/fixtures/displaypage.txt");
    ASSERT_TRUE(page);
    host->buildPage(*page);
    ASSERT_EQ(host->texts.size(), 6u);
    ASSERT_EQ(host->shapes.size(), 9u);
    EXPECT_EQ(host->texts[0]->label()->text(), "Which of these shapes is drawn with a dotted line?");
    ASSERT_TRUE(host->texts[1]->scrollBox());
    EXPECT_EQ(host->texts[2]->label()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(host->texts[3]->label()) << "the subtitle, with Subtitles on";
    EXPECT_FALSE(host->texts[5]->label()) << "the feedback box's text waits for its box";
    EXPECT_TRUE(host->shapes[8]->shape()->isHidden()) << "hidden until its animation shows it";

    const QImage painted = host->paintedPage();
    EXPECT_TRUE(host->texts[1]->scrollBox()->verticalScrollBar()->isVisible()) << "the notes scroll";
    EXPECT_EQ(painted.pixelColor(790, 560), QColor(30, 90, 160)) << "the logo";
    EXPECT_EQ(painted.pixelColor(125, 5), QColor(235, 242, 250)) << "the second tile";
    EXPECT_EQ(painted.pixelColor(125, 0), QColor(200, 200, 200)) << "the second tile's top edge";
    EXPECT_EQ(painted.pixelColor(730, 400), QColor(235, 242, 250)) << "through the shape without fill";

    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        QDir().mkpath(folder);
        painted.save(QString::fromLocal8Bit(folder) + "/displaypage.png");
    }
}

} // namespace
