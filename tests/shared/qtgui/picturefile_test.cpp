// Pictures named by a page are loaded only when their first bytes fit the extension; a file
// that passes but cannot be decoded leaves the picture as it was and says why.

#include "picturefile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

QImage sample()
{
    QImage image(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, qRgb(x * 40, y * 60, 100));
    return image;
}

std::string encoded(const char* format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(sample());
    return data.toStdString();
}

// Qt writes a JFIF header (FF E0); an Exif header (FF E1) in its place makes a camera's JPEG.
std::string exifJpeg()
{
    const std::string jfif = encoded("jpeg");
    const std::size_t app0Length = std::size_t(std::uint8_t(jfif[4])) << 8 | std::uint8_t(jfif[5]);
    return std::string("\xFF\xD8\xFF\xE1\x00\x08" "Exif\x00\x00", 12) + jfif.substr(4 + app0Length);
}

TEST(PictureFile, LoadsByExtensionAndFirstBytes)
{
    using Status = PictureFileLoad::Status;
    const std::string png = encoded("png");
    const struct {
        const char* name;
        std::string bytes;
        Status status;
    } cases[] = {
        {"a.png", png, Status::Loaded},
        {"upper.PNG", png, Status::Loaded},
        {"a.bmp", encoded("bmp"), Status::Loaded},
        {"jfif.jpg", encoded("jpeg"), Status::Loaded},
        {"exif.jpeg", exifJpeg(), Status::Loaded},
        {"png-named.jpeg", png, Status::Skipped},   // first bytes do not fit
        {"a.tif", png, Status::Skipped},            // not a picture extension
        {"empty.gif", "", Status::Skipped},
        {"cut.png", png.substr(0, png.size() / 2), Status::Undecodable},
        {"bmp-header-only.bmp", "BM\x10\x00\x00\x00", Status::Undecodable},
    };
    QTemporaryDir dir;
    const QImage before(2, 2, QImage::Format_RGB32);
    for (const auto& c : cases) {
        const std::string path = dir.path().toStdString() + "/" + c.name;
        std::ofstream(path, std::ios::binary) << c.bytes;
        QImage picture = before;
        const PictureFileLoad result = loadPictureFile(picture, path);
        EXPECT_EQ(result.status, c.status) << c.name;
        if (c.status == Status::Loaded) {
            ASSERT_EQ(picture.size(), QSize(6, 4)) << c.name;
            // JPEG is lossy; the others must be exact.
            const int tolerance = c.bytes.starts_with("\xFF\xD8") ? 12 : 0;
            const QRgb got = picture.pixel(5, 3), want = sample().pixel(5, 3);
            EXPECT_NEAR(qRed(got), qRed(want), tolerance) << c.name;
            EXPECT_NEAR(qGreen(got), qGreen(want), tolerance) << c.name;
        } else {
            EXPECT_EQ(picture, before) << c.name << ": the picture keeps what it held";
        }
        EXPECT_EQ(result.error.empty(), c.status != Status::Undecodable) << c.name;
    }
    QImage picture = before;
    EXPECT_EQ(loadPictureFile(picture, dir.path().toStdString() + "/missing.png").status, Status::Skipped);
}

} // namespace
