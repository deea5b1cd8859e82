// A photograph as a file: its name by number, its stamp, and its bytes as the server's record.
// The stamp is checked on a frame of one colour, where the logo's AND and the white text box
// show against what was there.
#include "photographfile.h"
#include "photographpictures.h"
#include "photographtest.h"
#include "photostamp.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(PhotographFile, NamesHaveAtLeastFourDigits)
{
    const struct {
        int number;
        const char* name;
    } rows[] = {
        {0, "/t/snap_0000.jpg"}, {7, "/t/snap_0007.jpg"}, {123, "/t/snap_0123.jpg"},
        {9999, "/t/snap_9999.jpg"}, {10000, "/t/snap_10000.jpg"}, {123456, "/t/snap_123456.jpg"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(photographFileName("/t/snap", row.number), row.name) << row.number;
}

// The logo must be ANDed (so a white logo pixel leaves the photograph as it is and a dark one
// darkens it), in its rectangle only; the time stands in black on a white box at the bottom
// right and leaves the rest of the picture alone.
TEST(PhotographStamp, LogoIsAndedAndTheTimeStandsOnWhiteAtTheBottomRight)
{
    const int w = 200;
    const int h = 150;
    const QColor background(200, 180, 90);
    const QImage logo = photographLogo();
    ASSERT_EQ(logo.size(), QSize(15, 14));
    const QImage stamped = stampPhotograph(phototest::frame(w, h, background), logo, "2:30 pm, Thursday 5 March, 2026");
    ASSERT_EQ(stamped.size(), QSize(w, h));

    const QRect place = logoPlace(w);
    EXPECT_EQ(place, QRect(QPoint(w - 20, 5), QPoint(w - 6, 18))) << "from (W - 20, 5) to (W - 5, 19)";
    bool darkened = false;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 15; ++x) {
            const QRgb mark = logo.pixel(x, y);
            const QRgb expected = qRgb(qRed(mark) & background.red(), qGreen(mark) & background.green(),
                                       qBlue(mark) & background.blue());
            ASSERT_EQ(stamped.pixel(place.left() + x, place.top() + y), expected) << x << "," << y;
            darkened = darkened || expected != background.rgb();
        }
    EXPECT_TRUE(darkened) << "the logo shows";
    for (const QPoint outside : {QPoint(w - 21, 5), QPoint(w - 5, 5), QPoint(w - 20, 4), QPoint(w - 20, 19)})
        EXPECT_EQ(stamped.pixel(outside), background.rgb()) << outside.x() << "," << outside.y();

    int white = 0;
    int dark = 0;
    int firstChanged = w;
    for (int y = h - 18; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = stamped.pixel(x, y);
            if (pixel == background.rgb())
                continue;
            firstChanged = std::min(firstChanged, x);
            white += pixel == qRgb(255, 255, 255);
            dark += qGray(pixel) < 100;
        }
    EXPECT_GT(white, dark) << "a white box";
    EXPECT_GT(dark, 20) << "with the text in it";
    EXPECT_GT(firstChanged, 0) << "right-aligned, not across the picture";
    for (int x = w - 5; x < w; ++x)
        EXPECT_EQ(stamped.pixel(x, h - 10), background.rgb()) << "5 pixels kept clear on the right";
    for (int x = 0; x < w - 20; ++x)
        ASSERT_EQ(stamped.pixel(x, h - 19), background.rgb()) << "nothing above the box";
}

// The photograph is a JPEG that both our picture module and Qt open, at the frame's size, and
// nobody but its owner may read it.
TEST(PhotographFile, SavedPhotographsAreJpegsPrivateToTheirOwner)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("snap_0000.jpg").toStdString();
    const SavedPhotograph saved = savePhotograph(phototest::frame(64, 48, QColor(30, 120, 220)), path);
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(filebytes::read(path), saved.jpeg);
    const picture::Decoded decoded = picture::decode(saved.jpeg);
    ASSERT_EQ(decoded.status, picture::Status::Ok) << decoded.error;
    EXPECT_EQ(decoded.image.width, 64);
    EXPECT_EQ(decoded.image.height, 48);
    const QImage inQt = QImage::fromData(QByteArray::fromStdString(saved.jpeg), "JPG");
    ASSERT_FALSE(inQt.isNull());
    EXPECT_NEAR(qBlue(inQt.pixel(32, 24)), 220, 12);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_EQ(photographRecord(saved.jpeg), "<fdata>" + saved.jpeg + "</fdata><ext>.jpg</ext>");
}

TEST(PhotographFile, AFolderThatIsNotThereGivesAnErrorAndNoFile)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("gone/snap_0000.jpg").toStdString();
    const SavedPhotograph saved = savePhotograph(phototest::frame(8, 8, Qt::red), path);
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.error.empty());
    EXPECT_TRUE(saved.jpeg.empty());
}

} // namespace
