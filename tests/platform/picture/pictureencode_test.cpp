// What we write must open in Qt with the pixels we meant: GIFs exactly when the picture has at
// most 256 colours (transparency kept), close to the source otherwise; JPEGs at any quality.

#include "picture.h"
#include "picturefixtures.h"
#include "qimageconversion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Mean absolute difference over the colour channels.
double meanError(const picture::Image& a, const picture::Image& b)
{
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        if (i % 4 != 3) {
            sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
            ++count;
        }
    return sum / double(count);
}

picture::Image withAlphaCut(picture::Image image)
{
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = image.rgba[i] >= 128 ? 255 : 0;
    return image;
}

TEST(PictureEncode, GifOfFewColoursIsExactInQtAndInOurs)
{
    const struct {
        const char* label;
        int colours;
        int width, height;
    } cases[] = {
        {"one colour", 1, 5, 4},
        {"two colours", 2, 9, 3},
        {"all 256", 256, 40, 30},
        {"odd count", 77, 23, 17},
        // Large enough that the code table fills and the writer must clear it.
        {"table resets", 200, 300, 200},
    };
    for (const auto& c : cases) {
        const picture::Image source = fixtures::rgbaOf(fixtures::indexedPattern(c.width, c.height, c.colours));
        const picture::Encoded gif = picture::encodeGif(source);
        ASSERT_TRUE(gif.ok) << c.label << ": " << gif.error;
        const QImage qt = fixtures::qtRead(gif.bytes, "gif");
        ASSERT_FALSE(qt.isNull()) << c.label;
        EXPECT_EQ(fixtures::pixelDifference(picture::fromQImage(qt), source), "") << c.label;
        const picture::Decoded ours = picture::decode(gif.bytes);
        ASSERT_EQ(ours.status, picture::Status::Ok) << c.label;
        EXPECT_EQ(fixtures::pixelDifference(ours.image, source), "") << c.label;
    }
}

TEST(PictureEncode, GifKeepsTransparency)
{
    // 255 opaque colours plus transparency still fit one palette exactly.
    picture::Image source = fixtures::rgbaOf(fixtures::indexedPattern(31, 19, 255));
    for (std::size_t i = 0; i < source.rgba.size() / 4; i += 3)
        source.rgba[i * 4 + 3] = i % 2 ? 0 : 100; // both below half opaque
    const picture::Encoded gif = picture::encodeGif(source);
    ASSERT_TRUE(gif.ok) << gif.error;
    const QImage qt = fixtures::qtRead(gif.bytes, "gif");
    ASSERT_TRUE(qt.hasAlphaChannel());
    EXPECT_EQ(fixtures::pixelDifference(picture::fromQImage(qt), withAlphaCut(source)), "");
    EXPECT_EQ(fixtures::pixelDifference(picture::decode(gif.bytes).image, withAlphaCut(source)), "");
}

TEST(PictureEncode, GifOfAPhotoIsCloseAndReadsTheSameEverywhere)
{
    for (bool alpha : {false, true}) {
        const picture::Image source = fixtures::photoLike(120, 90, alpha);
        const picture::Encoded gif = picture::encodeGif(source);
        ASSERT_TRUE(gif.ok) << gif.error;
        const picture::Image qt = picture::fromQImage(fixtures::qtRead(gif.bytes, "gif"));
        const picture::Decoded ours = picture::decode(gif.bytes);
        ASSERT_EQ(ours.status, picture::Status::Ok);
        EXPECT_EQ(fixtures::pixelDifference(ours.image, qt), "");
        // Alpha is cut at one half; the colours of what stays visible are near the source.
        const picture::Image cut = withAlphaCut(source);
        EXPECT_EQ(fixtures::pixelDifference(ours.image, cut, 48), "") << (alpha ? "with alpha" : "opaque");
        for (std::size_t i = 3; i < cut.rgba.size(); i += 4)
            EXPECT_EQ(ours.image.rgba[i], cut.rgba[i]);
        if (!alpha) {
            EXPECT_LT(meanError(ours.image, source), 10.0);
        }
    }
}

TEST(PictureEncode, JpegAtQualityFiftyOpensInQt)
{
    const picture::Image source = fixtures::photoLike(64, 48, false);
    const picture::Encoded jpeg = picture::encodeJpeg(source, 50);
    ASSERT_TRUE(jpeg.ok) << jpeg.error;
    const QImage qt = fixtures::qtRead(jpeg.bytes, "jpeg");
    ASSERT_FALSE(qt.isNull());
    const picture::Image qtPixels = picture::fromQImage(qt);
    EXPECT_EQ(fixtures::pixelDifference(picture::decode(jpeg.bytes).image, qtPixels), "");
    EXPECT_LT(meanError(qtPixels, source), 10.0);
}

TEST(PictureEncode, JpegQualityChangesTheSize)
{
    const picture::Image source = fixtures::photoLike(64, 48, false);
    const picture::Encoded low = picture::encodeJpeg(source, 10);
    const picture::Encoded high = picture::encodeJpeg(source, 95);
    ASSERT_TRUE(low.ok && high.ok);
    EXPECT_LT(low.bytes.size(), high.bytes.size());
    EXPECT_LT(meanError(picture::decode(high.bytes).image, source), meanError(picture::decode(low.bytes).image, source));
}

TEST(PictureEncode, RefusesWhatCannotBeWritten)
{
    const picture::Image empty;
    const picture::Image inconsistent{4, 4, std::vector<std::uint8_t>(10)};
    const picture::Image tooWide{70000, 1, std::vector<std::uint8_t>(70000 * 4)};
    EXPECT_FALSE(picture::encodeGif(empty).ok);
    EXPECT_FALSE(picture::encodeGif(inconsistent).ok);
    EXPECT_FALSE(picture::encodeGif(tooWide).ok);
    EXPECT_FALSE(picture::encodeJpeg(empty, 50).ok);
    EXPECT_FALSE(picture::encodeJpeg(inconsistent, 50).ok);
    EXPECT_FALSE(picture::encodeJpeg(fixtures::photoLike(4, 4, false), 0).ok);
    const picture::Encoded wide = picture::encodeJpeg(tooWide, 50);
    EXPECT_FALSE(wide.ok);
    EXPECT_NE(wide.error, "") << "libjpeg's own error comes back as a value";
}

} // namespace

namespace {

// An icon opens in Qt's own icon reader with every pixel as it was, alpha included, whatever
// the width (mask rows are padded to 32 bits) and for the largest size, whose directory says 0.
// Qt keeps the colours premultiplied, so they are compared as such.
TEST(PictureEncode, IconOpensInQtWithEveryPixelAndItsAlpha)
{
    for (const auto& [width, height] : {std::pair{32, 32}, {13, 7}, {256, 256}}) {
        const picture::Image image = fixtures::photoLike(width, height, true);
        const picture::Encoded icon = picture::encodeIcon(image);
        ASSERT_TRUE(icon.ok) << icon.error;
        const QImage read = QImage::fromData(QByteArray::fromStdString(icon.bytes), "ICO");
        ASSERT_FALSE(read.isNull()) << width << "x" << height;
        const picture::Image back = picture::fromQImage(read);
        EXPECT_EQ(back.width, width);
        EXPECT_EQ(back.height, height);
        ASSERT_EQ(back.rgba.size(), image.rgba.size());
        int wrong = 0;
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            const int alpha = image.rgba[i + 3];
            wrong += back.rgba[i + 3] != alpha;
            for (std::size_t c = 0; c < 3; ++c)
                wrong += std::abs(back.rgba[i + c] * alpha - image.rgba[i + c] * alpha) > 2 * 255;
        }
        EXPECT_EQ(wrong, 0) << width << "x" << height;
    }
}

TEST(PictureEncode, AnIconRefusesSizesItsDirectoryCannotHold)
{
    for (const auto& [width, height] : {std::pair{257, 16}, {16, 0}})
        EXPECT_FALSE(picture::encodeIcon(picture::Image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)}).ok);
    EXPECT_FALSE(picture::encodeIcon(picture::Image{4, 4, std::vector<std::uint8_t>(10)}).ok) << "pixels missing";
}

} // namespace

namespace {

// A bitmap reads back pixel-equal through our reader and through Qt's, for widths whose 24-bit
// rows need each amount of padding (1, 2, 3 bytes and none): a row written without its padding,
// or top-down, shifts or flips every later row. Alpha is dropped, so the pixels come back opaque.
TEST(PictureEncode, BitmapReadsBackPixelEqualInOursAndInQt)
{
    for (const auto& [width, height] : {std::pair{1, 1}, {2, 3}, {3, 5}, {4, 2}, {201, 100}}) {
        picture::Image image = fixtures::photoLike(width, height, true);
        const picture::Encoded bmp = picture::encodeBmp(image);
        ASSERT_TRUE(bmp.ok) << bmp.error;
        for (std::size_t i = 3; i < image.rgba.size(); i += 4)
            image.rgba[i] = 255;

        const picture::Decoded ours = picture::decode(bmp.bytes);
        ASSERT_EQ(ours.status, picture::Status::Ok) << ours.error;
        EXPECT_EQ(ours.image.width, width);
        EXPECT_EQ(ours.image.height, height);
        EXPECT_TRUE(ours.image.rgba == image.rgba) << width << "x" << height << " in our reader";

        const QImage read = QImage::fromData(QByteArray::fromStdString(bmp.bytes), "BMP");
        ASSERT_FALSE(read.isNull()) << width << "x" << height;
        EXPECT_TRUE(picture::fromQImage(read).rgba == image.rgba) << width << "x" << height << " in Qt";
    }
}

TEST(PictureEncode, ABitmapRefusesAPictureWithoutItsPixels)
{
    EXPECT_FALSE(picture::encodeBmp(picture::Image{}).ok);
    EXPECT_FALSE(picture::encodeBmp(picture::Image{4, 4, std::vector<std::uint8_t>(10)}).ok);
}

// A PNG keeps every pixel and its alpha, in our reader and in Qt's (which checks the chunks'
// checksums and the compressed rows as strictly as any browser).
TEST(PictureEncode, PngReadsBackPixelAndAlphaEqualInOursAndInQt)
{
    for (const auto& [width, height] : {std::pair{1, 1}, {9, 10}, {201, 100}}) {
        const picture::Image image = fixtures::photoLike(width, height, true);
        const picture::Encoded png = picture::encodePng(image);
        ASSERT_TRUE(png.ok) << png.error;
        EXPECT_EQ(picture::sniffFormat(png.bytes), picture::Format::Png);

        const picture::Decoded ours = picture::decode(png.bytes);
        ASSERT_EQ(ours.status, picture::Status::Ok) << ours.error;
        EXPECT_EQ(ours.image.width, width);
        EXPECT_EQ(ours.image.height, height);
        EXPECT_TRUE(ours.image.rgba == image.rgba) << width << "x" << height << " in our reader";

        const QImage read = QImage::fromData(QByteArray::fromStdString(png.bytes), "PNG");
        ASSERT_FALSE(read.isNull()) << width << "x" << height;
        EXPECT_TRUE(picture::fromQImage(read).rgba == image.rgba) << width << "x" << height << " in Qt";
    }
    EXPECT_FALSE(picture::encodePng(picture::Image{}).ok);
    EXPECT_FALSE(picture::encodePng(picture::Image{4, 4, std::vector<std::uint8_t>(10)}).ok);
}

} // namespace
