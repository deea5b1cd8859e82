// Pictures come from pages of other authors and from disks: damaged bytes must give an error
// value, never a crash, a hang or a read out of bounds (this runs under the sanitizers).

#include "picture.h"
#include "picturefixtures.h"
#include "qimageconversion.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <random>

namespace {

// Feeds small valid pictures, damaged in three ways, to picture::decode and checks the status and
// error text that come back. allFixtures supplies the same samples to the truncation test, which
// tries each shorter length, and to the mutation test, which alters bytes through mutated. The
// last test instead patches the sizes in two headers by hand.
struct Fixture {
    const char* label;
    std::string bytes;
    std::size_t okFrom; // cuts at this length or longer may still decode
};

std::string qtWritten(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return data.toStdString();
}

std::vector<Fixture> allFixtures()
{
    const fixtures::Indexed pattern = fixtures::indexedPattern(11, 7, 12);
    const QImage photo = picture::toQImage(fixtures::photoLike(24, 16, true));
    fixtures::PngSpec adam7{11, 7, 8, 3, true, std::string(36, '\x40'), "\x10\x20", [](int x, int y, int) {
                                return std::uint32_t(x + y) % 12;
                            }};
    // The zeros stand in okFrom until the loop below knows the byte lengths. A GIF of 100 bytes
    // gets 99, so cuts of 0 to 98 bytes must fail and the cut that loses only the last byte is not
    // tried.
    std::vector<Fixture> list = {
        {"bmp 4-bit", fixtures::writeBmp(pattern, 4, fixtures::BmpKind::Indexed, false), 0},
        {"bmp 32-bit", fixtures::writeBmp(pattern, 32, fixtures::BmpKind::Rgba32BitFields, true), 0},
        {"gif", fixtures::writeGif({11, 7, pattern.palette, false, true, 2, pattern.indices, false}), 0},
        {"gif of ours", picture::encodeGif(fixtures::photoLike(30, 20, true)).bytes, 0},
        {"png of Qt", qtWritten(photo, "png"), 0},
        {"png Adam7", fixtures::writePng(adam7), 0},
        {"jpeg", qtWritten(photo.convertToFormat(QImage::Format_RGB32), "jpeg"), 0},
        {"jpeg progressive", qtWritten(photo.convertToFormat(QImage::Format_RGB32), "jpeg", true), 0},
    };
    // A GIF needs no trailer once its first frame is complete.
    for (Fixture& f : list)
        f.okFrom = f.bytes.starts_with("GIF") ? f.bytes.size() - 1 : f.bytes.size();
    return list;
}

TEST(PictureRobustness, EveryTruncationIsAnError)
{
    for (const Fixture& f : allFixtures()) {
        // The whole picture must decode first, otherwise the failing cuts below would prove
        // nothing.
        ASSERT_EQ(picture::decode(f.bytes).status, picture::Status::Ok) << f.label;
        // Length 0 is included, so empty input has to give an error as well.
        for (std::size_t length = 0; length < f.okFrom; ++length) {
            const picture::Decoded cut = picture::decode(std::string_view(f.bytes).substr(0, length));
            EXPECT_NE(cut.status, picture::Status::Ok) << f.label << " cut to " << length;
            if (cut.status != picture::Status::Ok) {
                EXPECT_NE(cut.error, "") << f.label << " cut to " << length;
            }
        }
    }
}

std::string mutated(const std::string& original, std::mt19937& random)
{
    std::string bytes = original;
    const int changes = 1 + int(random() % 4);
    // Erasing can empty the string; the loop then stops, because a remainder by a size of zero is
    // undefined.
    for (int i = 0; i < changes && !bytes.empty(); ++i) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 5) {
        case 0:
            bytes[at] = char(random());
            break;
        case 1:
            bytes[at] = char(bytes[at] ^ (1 << (random() % 8)));
            break;
        case 2:
            bytes[at] = char(random() % 2 ? 0xFF : 0x00);
            break;
        case 3:
            // A count that runs past the end is fine here: erase stops at the end of the string.
            bytes.erase(at, 1 + random() % 8);
            break;
        default:
            bytes.insert(at, std::string(1 + random() % 8, char(random())));
            break;
        }
    }
    // PNG chunks carry checksums, so most changes would be refused right there. Repairing them in
    // about three of four cases lets the damage reach the later decoding steps, and the rest still
    // exercise the checksum check.
    if (bytes.starts_with("\x89PNG") && random() % 4 != 0)
        fixtures::fixPngChecksums(bytes);
    return bytes;
}

TEST(PictureRobustness, MutatedBytesNeverCrash)
{
    // The fixed seed gives the same sequence of random numbers in each run.
    std::mt19937 random(20240611);
    for (const Fixture& f : allFixtures()) {
        int decoded = 0;
        for (int round = 0; round < 600; ++round) {
            const picture::Decoded result = picture::decode(mutated(f.bytes, random));
            // A mutated picture may still be valid, so Ok is allowed, but the pixel buffer must
            // then match the reported size: 11 x 7 needs 308 bytes.
            if (result.status == picture::Status::Ok) {
                ++decoded;
                EXPECT_EQ(result.image.rgba.size(), std::size_t(result.image.width) * std::size_t(result.image.height) * 4);
            } else {
                EXPECT_NE(result.error, "");
            }
        }
        RecordProperty(f.label, decoded);
    }
}

TEST(PictureRobustness, AbsurdSizesAreRefusedBeforeAllocating)
{
    // A BMP header claiming 100000 x 100000 pixels with no pixel data behind it.
    fixtures::Indexed tiny = fixtures::indexedPattern(1, 1, 2);
    std::string bmp = fixtures::writeBmp(tiny, 24, fixtures::BmpKind::Rgb24, false);
    // BMP keeps width at offset 18 and height at 22, lowest byte first: A0 86 01 reads as
    // 0x0186A0, which is 100000. The fourth byte is already zero from the 1 x 1 picture.
    for (std::size_t at : {18u, 22u}) {
        bmp[at] = '\xA0';
        bmp[at + 1] = '\x86';
        bmp[at + 2] = '\x01';
    }
    EXPECT_EQ(picture::decode(bmp).status, picture::Status::Broken);
    fixtures::GifSpec gif{1, 1, tiny.palette, false, false, -1, tiny.indices, false};
    std::string bytes = fixtures::writeGif(gif);
    // Bytes 6 to 9 are the GIF screen width and height, two bytes each, so both become 65535 while
    // the frame data stays that of one pixel.
    bytes[6] = bytes[7] = bytes[8] = bytes[9] = '\xFF';
    EXPECT_EQ(picture::decode(bytes).status, picture::Status::Broken);
}

} // namespace
