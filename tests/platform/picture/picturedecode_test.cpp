// Our decoders against Qt's own readers on the same bytes: every format and variant a stored
// page may hold must give the pixels Qt gives (JPEG through the same libjpeg, so also equal).

#include "picture.h"
#include "picturefixtures.h"
#include "qimageconversion.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

using fixtures::BmpKind;

// The ASSERTs leave only this helper, so a caller's loop goes on to its next case after a failure;
// the label tells which case it was. Both readers get the same bytes, so whatever an encoder lost
// before cannot cause a difference.
void expectSameAsQt(const std::string& bytes, const std::string& label, int tolerance = 0)
{
    const picture::Decoded ours = picture::decode(bytes);
    ASSERT_EQ(ours.status, picture::Status::Ok) << label << ": " << ours.error;
    const QImage qt = fixtures::qtRead(bytes);
    // Checked apart from the comparison, so that a badly made fixture is not taken for an error of
    // our decoder.
    ASSERT_FALSE(qt.isNull()) << label << ": Qt cannot read the fixture";
    EXPECT_EQ(fixtures::pixelDifference(ours.image, picture::fromQImage(qt), tolerance), "") << label;
}

// Encodes in memory with Qt. A quality of -1 leaves the choice to the format's writer. Since the
// function returns a value, a failed write can only be noted with EXPECT, not ASSERT; the bytes
// are returned all the same and the decoding check then fails too.
std::string written(const QImage& image, const char* format, int quality = -1, bool progressive = false)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return data.toStdString();
}

TEST(PictureDecode, BitmapsOfEveryDepthBothRowOrders)
{
    // Colour counts of 5 and 7 do not fill the 16 or 256 entries that their depth allows, which
    // covers palettes shorter than the depth suggests. For 16 bits and more the count only sets
    // how many colours the pattern draws on.
    const struct {
        int bits;
        BmpKind kind;
        int colours;
    } cases[] = {
        {1, BmpKind::Indexed, 2},  {4, BmpKind::Indexed, 16}, {4, BmpKind::Indexed, 5},
        {8, BmpKind::Indexed, 256}, {8, BmpKind::Indexed, 7}, {16, BmpKind::Rgb16, 200},
        {24, BmpKind::Rgb24, 200}, {32, BmpKind::Rgb32, 200}, {32, BmpKind::Rgba32BitFields, 200},
    };
    // BMP rows are filled up to a multiple of four bytes. At width 13 a row takes 2 bytes at 1
    // bit, 7 at 4 bits, 13 at 8 bits, 26 at 16 bits and 39 at 24 bits, all of which need filling;
    // at 32 bits it takes 52 and needs none.
    for (const auto& c : cases)
        for (bool topDown : {false, true}) {
            // Odd widths make every row padded.
            const fixtures::Indexed source = fixtures::indexedPattern(13, 7, c.colours);
            const std::string label = std::to_string(c.bits) + " bits, " + std::to_string(c.colours)
                + " colours" + (topDown ? ", top-down" : ", bottom-up");
            expectSameAsQt(fixtures::writeBmp(source, c.bits, c.kind, topDown), label);
        }
}

TEST(PictureDecode, BitmapIgnoresTheFourthByteWithoutAlphaMask)
{
    const fixtures::Indexed source = fixtures::indexedPattern(5, 3, 9);
    const picture::Decoded ours = picture::decode(fixtures::writeBmp(source, 32, BmpKind::Rgb32, false));
    ASSERT_EQ(ours.status, picture::Status::Ok);
    // Compared with the source colours, which are opaque, instead of with Qt: if the fourth byte
    // were read as alpha, the difference would show here whatever another reader makes of it.
    EXPECT_EQ(fixtures::pixelDifference(ours.image, fixtures::rgbaOf(source)), "");
}

TEST(PictureDecode, PngsWrittenByQt)
{
    const fixtures::Indexed pattern = fixtures::indexedPattern(19, 9, 40);
    const QImage rgb = picture::toQImage(fixtures::rgbaOf(pattern));
    const QImage alpha = picture::toQImage(fixtures::photoLike(19, 9, true));
    // The QImage format decides which kind of PNG Qt writes. Conversions that lose colours, such
    // as the one to Mono, do no harm, as the decoded pixels are compared with Qt's reading of the
    // same file and not with the pattern.
    const struct {
        const char* label;
        QImage image;
    } cases[] = {
        {"rgb", rgb.convertToFormat(QImage::Format_RGB888)},
        {"rgba", alpha.convertToFormat(QImage::Format_ARGB32)},
        {"paletted", rgb.convertToFormat(QImage::Format_Indexed8)},
        {"grey", alpha.convertToFormat(QImage::Format_Grayscale8)},
        {"grey 16-bit", alpha.convertToFormat(QImage::Format_Grayscale16)},
        {"rgba 16-bit", alpha.convertToFormat(QImage::Format_RGBA64)},
        {"one bit", rgb.convertToFormat(QImage::Format_Mono)},
    };
    for (const auto& c : cases)
        expectSameAsQt(written(c.image, "png"), c.label);
}

// Qt 6.4 gets the alpha of 16-bit RGB colour keys wrong, so this one is checked against the
// values the key must give.
TEST(PictureDecode, PngSixteenBitColourKey)
{
    fixtures::PngSpec spec;
    spec.width = 3;
    spec.height = 1;
    spec.depth = 16;
    spec.colourType = 2;
    // The middle pixel is 0x1234 in all channels and matches the key; the outer ones are 0x1235,
    // 0x1236, 0x1237. All of these shorten to 0x12 (18), so the key must be compared at 16 bits:
    // after shortening, all three pixels would turn transparent.
    spec.sample = [](int x, int, int channel) { return std::uint32_t(x == 1 ? 0x1234 : 0x1235 + channel); };
    spec.transparency = std::string("\x12\x34\x12\x34\x12\x34", 6);
    const picture::Decoded ours = picture::decode(fixtures::writePng(spec));
    ASSERT_EQ(ours.status, picture::Status::Ok) << ours.error;
    EXPECT_EQ(ours.image.rgba, (std::vector<std::uint8_t>{18, 18, 18, 255, 18, 18, 18, 0, 18, 18, 18, 255}));
}

// Every colour type and depth, every filter type, plain and Adam7-interlaced; sizes that leave
// some interlace passes partly or wholly empty.
TEST(PictureDecode, PngsOfEveryColourTypeAndDepth)
{
    // Colour types 4 and 6 carry an alpha channel, and PNG allows them no transparency chunk, so
    // their flag stays false. Type 3 uses the flag for a list of palette alphas, types 0 and 2 for
    // a colour key.
    const struct {
        int colourType;
        int depth;
        bool transparency;
    } cases[] = {
        {0, 1, false}, {0, 2, false}, {0, 4, true},  {0, 8, true},  {0, 16, true}, {2, 8, true},
        {2, 16, false}, {3, 1, false}, {3, 2, true},  {3, 4, false}, {3, 8, true},  {4, 8, false},
        {4, 16, false}, {6, 8, false}, {6, 16, false},
    };
    for (const auto& c : cases)
        for (bool interlaced : {false, true})
            for (auto [width, height] : {std::pair{13, 11}, std::pair{3, 2}, std::pair{1, 1}}) {
                // With Adam7 at 3x2, passes 2, 3 and 5 hold no pixel, and the others hold 1, 1, 1
                // and 3. At 1x1 only the first pass has one. A decoder that expects data for an
                // empty pass would lose its place in the stream.
                fixtures::PngSpec spec;
                spec.width = width;
                spec.height = height;
                spec.depth = c.depth;
                spec.colourType = c.colourType;
                spec.interlaced = interlaced;
                const std::uint32_t top = (1u << c.depth) - 1;
                spec.sample = [&](int x, int y, int channel) {
                    // The unsigned product may wrap, which is well defined, and the remainder
                    // keeps the sample within its depth: at depth 4, x = 1, y = 1, channel 0 gives
                    // (1 + 7) % 16 = 8. The value depends on the arguments alone, so the colour
                    // key below can ask for the same sample again.
                    return std::uint32_t(x * 2654435761u + y * 40503u + std::uint32_t(channel) * 977u) % (top + 1);
                };
                if (c.colourType == 3) {
                    // One entry for each value the depth can hold, so that no index falls outside
                    // the palette. The products wrap at 256: entry 1 is 37, 244, 5, and the red of
                    // entry 7 is 259 - 256 = 3.
                    for (std::uint32_t i = 0; i <= top; ++i)
                        spec.palette += {char(i * 37), char(255 - i * 11), char(i * 5)};
                    // The explicit length is needed because the first byte is zero and would
                    // otherwise end the string at once. The four alphas cover a 2-bit palette
                    // exactly; at 8 bits they are fewer than the 256 entries, and PNG takes the
                    // rest as opaque.
                    if (c.transparency)
                        spec.transparency = std::string("\x00\x80\xFF\x40", 4);
                } else if (c.transparency) {
                    // The colour key of the sample at 0,0 makes that pixel transparent.
                    for (int channel = 0; channel < (c.colourType == 2 ? 3 : 1); ++channel) {
                        const std::uint32_t key = spec.sample(0, 0, channel);
                        // PNG stores a key as two bytes per channel, high byte first, at every
                        // depth. For 8-bit RGB the samples at 0,0 are 0, 209 and 162, so each high
                        // byte is zero.
                        spec.transparency += {char(key >> 8), char(key & 0xFF)};
                    }
                }
                const std::string label = "colour type " + std::to_string(c.colourType) + ", depth "
                    + std::to_string(c.depth) + (interlaced ? ", Adam7 " : ", plain ") + std::to_string(width) + "x"
                    + std::to_string(height);
                expectSameAsQt(fixtures::writePng(spec), label);
            }
}

// Each case is checked against the picture it was made from, and against Qt where Qt reads it
// right: Qt 6.4 misplaces rows of interlaced GIFs less than five rows high.
TEST(PictureDecode, GifFirstFrameWithPalettesInterlaceAndTransparency)
{
    // A transparentIndex of -1 means none. Index 0 is among the cases so that it cannot be
    // mistaken for "not set", and 5, 7, 12 and 30 colours do not fill a GIF palette, whose size is
    // a power of two.
    const struct {
        const char* label;
        int colours;
        bool localPalette;
        bool interlaced;
        int transparentIndex;
        bool secondFrame;
    } cases[] = {
        {"two colours", 2, false, false, -1, false},
        {"sixteen colours", 16, false, false, -1, false},
        {"full palette", 256, false, false, -1, false},
        {"palette not a power of two", 5, false, false, -1, false},
        {"local palette", 12, true, false, -1, false},
        {"interlaced", 7, false, true, -1, false},
        {"transparent", 7, false, false, 3, false},
        {"interlaced and transparent", 30, true, true, 0, false},
        {"animated: first frame only", 4, false, false, -1, true},
    };
    for (const auto& c : cases)
        for (auto [width, height] : {std::pair{17, 13}, std::pair{1, 1}, std::pair{6, 3}, std::pair{4, 9}}) {
            const fixtures::Indexed pattern = fixtures::indexedPattern(width, height, c.colours);
            const fixtures::GifSpec spec{width, height, pattern.palette, c.localPalette, c.interlaced,
                                         c.transparentIndex, pattern.indices, c.secondFrame};
            const std::string bytes = fixtures::writeGif(spec);
            const std::string label = std::string(c.label) + " " + std::to_string(width) + "x" + std::to_string(height);
            const picture::Decoded ours = picture::decode(bytes);
            ASSERT_EQ(ours.status, picture::Status::Ok) << label << ": " << ours.error;
            // Built from the first frame's pattern alone, so a second frame must leave no trace in
            // the result. Transparency clears only the alpha, the fourth byte of a pixel (byte 23
            // for pixel 5); the palette colour beneath it stays.
            picture::Image expected = fixtures::rgbaOf(pattern);
            for (std::size_t i = 0; i < pattern.indices.size(); ++i)
                if (pattern.indices[i] == c.transparentIndex)
                    expected.rgba[i * 4 + 3] = 0;
            EXPECT_EQ(fixtures::pixelDifference(ours.image, expected), "") << label;
            // Of the interlaced cases, 17x13 and 4x9 go to Qt as well; 1x1 and 6x3 rest on the
            // comparison with the source above.
            if (!c.interlaced || height >= 5)
                expectSameAsQt(bytes, label);
        }
}

TEST(PictureDecode, GifTransparentPixelsAreTransparent)
{
    const fixtures::Indexed pattern = fixtures::indexedPattern(6, 4, 3);
    const picture::Decoded ours = picture::decode(fixtures::writeGif({6, 4, pattern.palette, false, false, 1, pattern.indices, false}));
    ASSERT_EQ(ours.status, picture::Status::Ok);
    // Looks at the alpha of each pixel both ways: index 1 must give 0 and the other two indices
    // 255, so a decoder that made the whole picture transparent would fail too.
    for (std::size_t i = 0; i < pattern.indices.size(); ++i)
        EXPECT_EQ(ours.image.rgba[i * 4 + 3], pattern.indices[i] == 1 ? 0 : 255) << i;
}

TEST(PictureDecode, JpegsWrittenByQt)
{
    // Made without alpha, which JPEG cannot hold. Neither side is a multiple of 8 (37 = 4 * 8 + 5,
    // 21 = 2 * 8 + 5), so the blocks at the right and bottom edges are only partly used and must
    // be cut off.
    const QImage photo = picture::toQImage(fixtures::photoLike(37, 21, false));
    const struct {
        const char* label;
        QImage image;
        int quality;
        bool progressive;
    } cases[] = {
        {"colour", photo.convertToFormat(QImage::Format_RGB32), 90, false},
        {"low quality", photo.convertToFormat(QImage::Format_RGB32), 10, false},
        {"grey", photo.convertToFormat(QImage::Format_Grayscale8), 75, false},
        {"progressive", photo.convertToFormat(QImage::Format_RGB32), 80, true},
    };
    for (const auto& c : cases)
        expectSameAsQt(written(c.image, "jpeg", c.quality, c.progressive), c.label);
}

TEST(PictureDecode, FormatIsSniffedFromTheBytesNotTheName)
{
    // A signature must be there in full: "GIF90a" differs in its version and the second PNG case
    // lacks its last two bytes, so both are Unknown. The JPEG rows vary the fourth byte, which
    // must not matter. "BM...." is no valid bitmap, so sniffing a format does not promise that
    // decoding works.
    const struct {
        std::string bytes;
        picture::Format format;
    } cases[] = {
        {"BM....", picture::Format::Bmp},
        {"GIF87a", picture::Format::Gif},
        {"GIF89a", picture::Format::Gif},
        {"GIF90a", picture::Format::Unknown},
        {"\x89PNG\r\n\x1A\n", picture::Format::Png},
        {"\x89PNG\r\n", picture::Format::Unknown},
        {"\xFF\xD8\xFF\xE0", picture::Format::Jpeg},
        {"\xFF\xD8\xFF\xE1", picture::Format::Jpeg},
        {"\xFF\xD8\xFF\xDB", picture::Format::Jpeg},
        {"", picture::Format::Unknown},
        {"B", picture::Format::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(picture::sniffFormat(c.bytes), c.format) << c.bytes;
    // Bytes without a known signature get a status of their own, so a caller can tell them from a
    // picture that decodes.
    EXPECT_EQ(picture::decode("plain text").status, picture::Status::NotAPicture);
}

} // namespace
