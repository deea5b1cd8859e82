// The photograph viewer over real folders: which files it takes and in what order, the limit
// of 100, stacking at each picture's own size, and files that are no pictures. Photographs
// shown after a results file was opened come from that file, so damaged JPEGs must leave an
// empty image and never crash (the sanitizers watch the decoder here).
#include "tovpicdisplay.h"

#include "keptpictures.h"
#include "photographfile.h"
#include "photographpictures.h"
#include "photographtest.h"
#include "photostamp.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PhotographViewer : public testing::Test {
protected:
    std::string first() const { return paths::withTrailingSeparator(firstFolder.path().toStdString()); }
    std::string second() const { return paths::withTrailingSeparator(secondFolder.path().toStdString()); }

    static void write(const std::string& folder, const std::string& name, const std::string& bytes)
    {
        ASSERT_TRUE(filebytes::write(folder + name, bytes).ok);
    }

    // The images the viewer holds, in slot order.
    std::vector<QLabel*> images() const
    {
        std::vector<QLabel*> held;
        for (QLabel* image : viewer.photoImages)
            if (image)
                held.push_back(image);
        return held;
    }

    QTemporaryDir firstFolder, secondFolder;
    TovPicDisplay viewer{nullptr};
};

TEST_F(PhotographViewer, NoPhotographsGiveFalseAndKeepTheSize)
{
    write(first(), "notes.txt", "not a photograph");
    write(first(), "pic.png", phototest::jpegBytes(10, 10, 1));
    const QSize before = viewer.size();
    EXPECT_FALSE(viewer.ShowPhotos(first(), second()));
    EXPECT_TRUE(images().empty());
    EXPECT_EQ(viewer.size(), before);
    EXPECT_EQ(viewer.windowTitle(), "Photographs");
}

// Pictures stack at their own sizes; a file that does not load leaves an empty image, so the
// next picture starts at the same top. The form takes the first picture's size + (20, 50).
TEST_F(PhotographViewer, PicturesStackAndADamagedOneLeavesAnEmptyImage)
{
    write(first(), "pic_0000.jpg", phototest::jpegBytes(40, 30, 10));
    write(first(), "pic_0001.JPG", "this is no JPEG at all");
    write(second(), "snap_0000.jpg", phototest::jpegBytes(50, 20, 200));
    ASSERT_TRUE(viewer.ShowPhotos(first(), second()));
    const std::vector<QLabel*> shown = images();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->geometry(), QRect(0, 0, 40, 30));
    EXPECT_EQ(shown[1]->size(), QSize(0, 0));
    EXPECT_EQ(shown[1]->y(), 30);
    EXPECT_EQ(shown[2]->geometry(), QRect(0, 30, 50, 20));
    EXPECT_EQ(viewer.size(), QSize(60, 80));

    // Shown again, the images are replaced, not added to.
    ASSERT_TRUE(viewer.ShowPhotos(first(), second()));
    EXPECT_EQ(images().size(), 3u);
    EXPECT_EQ(viewer.ScrollBoxG->widget()->findChildren<QLabel*>().size(), 3);
}

// At most 99 from the first folder, and the second always adds its first: 100 in all.
TEST_F(PhotographViewer, TakesAtMostNinetyNineFromTheFirstFolderAndOneFromTheSecond)
{
    const std::string small = phototest::jpegBytes(2, 3, 50);
    const std::string wide = phototest::jpegBytes(7, 3, 50);
    for (int i = 0; i < 120; ++i)
        write(first(), "pic_" + std::to_string(1000 + i) + ".jpg", small);
    for (int i = 0; i < 3; ++i)
        write(second(), "snap_000" + std::to_string(i) + ".jpg", wide);
    ASSERT_TRUE(viewer.ShowPhotos(first(), second()));
    const std::vector<QLabel*> shown = images();
    ASSERT_EQ(shown.size(), 100u);
    EXPECT_EQ(shown[98]->width(), 2);
    EXPECT_EQ(shown[99]->width(), 7);
    EXPECT_EQ(shown[99]->y(), 99 * 3);

    ASSERT_TRUE(viewer.ShowPhotos(second(), first()));
    EXPECT_EQ(images().size(), 99u) << "3 + 96";
}

TEST_F(PhotographViewer, TruncatedAndMutatedJpegsNeverCrashIt)
{
    const std::string good = phototest::jpegBytes(48, 32, 120);
    int n = 0;
    const auto name = [&n] { return "pic_" + std::to_string(1000 + n++) + ".jpg"; };
    for (const std::size_t length : {std::size_t(0), std::size_t(2), std::size_t(20), good.size() / 3,
                                     good.size() / 2, good.size() - 2})
        write(first(), name(), good.substr(0, length));
    for (std::size_t step = 3; step < 40; step += 4) {
        std::string mutated = good;
        for (std::size_t at = step; at < mutated.size(); at += step * 7)
            mutated[at] = static_cast<char>(mutated[at] ^ (0x5A + step));
        write(first(), name(), mutated);
    }
    std::string hugeClaim = good;
    for (std::size_t at = 0; at + 8 < hugeClaim.size(); ++at)
        if (static_cast<unsigned char>(hugeClaim[at]) == 0xFF && static_cast<unsigned char>(hugeClaim[at + 1]) == 0xC0) {
            hugeClaim[at + 5] = hugeClaim[at + 7] = '\xFF';
            break;
        }
    write(first(), name(), hugeClaim);
    ASSERT_TRUE(viewer.ShowPhotos(first(), second()));
    EXPECT_EQ(images().size(), static_cast<std::size_t>(n));
    for (QLabel* image : images())
        EXPECT_TRUE(image->size() == QSize(0, 0) || image->size() == QSize(48, 32)) << image->width();
}

// Screenshot to look at: photograph-viewer.png, three photographs of two sizes.
TEST_F(PhotographViewer, Screenshot)
{
    const auto photograph = [](int width, int height, QColor background, const char* when) {
        return stampPhotograph(phototest::portrait(width, height, background), photographLogo(), when);
    };
    savePhotograph(photograph(160, 120, QColor(120, 170, 210), "9:05 am, Thursday 5 March, 2026"), second() + "snap_0000.jpg");
    savePhotograph(photograph(160, 120, QColor(150, 200, 160), "9:07 am, Thursday 5 March, 2026"), second() + "snap_0001.jpg");
    savePhotograph(photograph(120, 90, QColor(220, 200, 140), "9:09 am, Thursday 5 March, 2026"), first() + "pic_0000.jpg");
    ASSERT_TRUE(viewer.ShowPhotos(second(), first()));
    viewer.show();
    QApplication::processEvents();
    ASSERT_TRUE(keepPicture(viewer.grab(), "photograph-viewer.png"));
}

} // namespace
