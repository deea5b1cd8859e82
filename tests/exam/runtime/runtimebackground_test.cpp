// The page background painted on the exam window: where the picture goes for each position, the
// tiling, the program's logo at the bottom right of the page area, and nothing at all for a
// picture without size.
#include "picturefiles.h"
#include "programfolder.h"
#include "runtimetest.h"
#include "testenvironment.h"

namespace {

class RuntimeBackground : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        host->mediaFolder = files.root() + "/media/";
        platform::setProgramFolder(files.root() + "/program/");
    }

    void TearDown() override
    {
        platform::setProgramFolder(testenv::programFolder());
        RuntimeTest::TearDown();
    }

    // The page painted with a background block naming file at position.
    QImage paintedWith(const std::string& file, int position)
    {
        host->buildPage("<ovBackground><bgFilePathAbs>" + file + "</bgFilePathAbs><bgPosition>" +
                        std::to_string(position) + "</bgPosition></ovBackground>");
        return host->paintedPage();
    }

    // A picture of one colour whose top-left pixel is black, to find where each copy was drawn.
    picture::Image marked(int width, int height, const QColor& colour)
    {
        picture::Image image = PictureFiles::filled(width, height, colour);
        std::fill_n(image.rgba.begin(), 3, 0);
        return image;
    }

    PictureFiles files;
};

bool isBlack(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::black);
}

// The area is the window less the control panel's 27 pixels: 800 × 573.
TEST_F(RuntimeBackground, PositionsPlaceThePictureOnTheArea)
{
    files.writeGif("media/bg.gif", marked(100, 50, Qt::blue));
    const std::pair<int, QPoint> rows[] = {
        {1, {0, 0}}, {2, {700, 0}}, {3, {0, 523}}, {4, {700, 523}}, {0, {350, 261}}, {7, {350, 261}},
    };
    for (const auto& [position, corner] : rows) {
        const QImage page = paintedWith("bg.gif", position);
        EXPECT_TRUE(isBlack(page, corner.x(), corner.y())) << "position " << position;
        EXPECT_EQ(page.pixelColor(corner.x() + 50, corner.y() + 25), QColor(Qt::blue)) << "position " << position;
    }
}

TEST_F(RuntimeBackground, APictureTilesThreeByThreeOnTheArea)
{
    files.writeGif("media/tile.gif", marked(300, 200, Qt::blue));
    const QImage page = paintedWith("tile.gif", 5);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(isBlack(page, 300 * i, 200 * j)) << i << ", " << j;
    }
    EXPECT_EQ(page.pixelColor(799, 599), QColor(Qt::blue)) << "the last row is drawn whole, under the panel's strip";
}

TEST_F(RuntimeBackground, TheLogoSitsAtTheBottomRightOfTheArea)
{
    files.writeGif("media/bg.gif", marked(100, 50, Qt::blue));
    files.writeGif("program/ovResources/logo.png", marked(40, 30, Qt::red));
    files.writeJpeg("program/ovResources/logo.jpg", marked(40, 30, Qt::green));
    // The logo is found when the background is created: the .gif is missing, the .png comes next.
    const QImage page = paintedWith("bg.gif", 1);
    EXPECT_TRUE(isBlack(page, 760, 543));
    EXPECT_EQ(page.pixelColor(780, 560), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(780, 580), QColor(Qt::white)) << "below the area";
}

TEST_F(RuntimeBackground, NothingIsPaintedWithoutAPictureWithASize)
{
    files.writeGif("program/ovResources/logo.gif", marked(40, 30, Qt::red));
    files.writeBytes("media/broken.gif", "not a picture at all");
    const std::string files[] = {"broken.gif", "0", "missing.gif", ""};
    for (const std::string& file : files) {
        const QImage page = paintedWith(file, 4);
        EXPECT_EQ(page.pixelColor(780, 560), QColor(Qt::white)) << "'" << file << "': no logo either";
    }
    host->buildPage("");
    EXPECT_EQ(host->paintedPage().pixelColor(780, 560), QColor(Qt::white)) << "a page without a background block";
}

} // namespace
