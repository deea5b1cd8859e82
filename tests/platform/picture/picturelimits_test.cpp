// Pictures come from other people's pages and from the web. A file that claims a size it does not
// hold, or whose data unpacks to far more than the picture shows, must be refused or decoded in
// memory bounded by the canvas and the pixel limit, never by what a header claims. The heap a
// decode holds is measured through the sanitizer's hooks (without them only the results count).

#include "peakheap.h"
#include "picture.h"
#include "picturefixtures.h"

#include <gtest/gtest.h>

#include <cstdio> // jpeglib.h needs FILE
#include <cstdlib>
#include <jpeglib.h>

namespace {

constexpr std::size_t megabyte = std::size_t(1) << 20;

struct Measured {
    picture::Decoded decoded;
    std::optional<std::size_t> peak;
};

Measured decodeMeasured(const std::string& bytes)
{
    Measured measured;
    measured.peak = testsupport::peakHeapDuring([&] { measured.decoded = picture::decode(bytes); });
    return measured;
}

void expectHeldLessThan(const Measured& measured, std::size_t bound, const char* label)
{
    if (measured.peak) {
        EXPECT_LT(*measured.peak, bound) << label;
    }
}

picture::Image expectedCanvas(const fixtures::GifSpec& gif)
{
    picture::Image canvas{gif.width, gif.height, std::vector<std::uint8_t>(std::size_t(gif.width * gif.height) * 4, 0)};
    for (int y = 0; y < gif.height; ++y) {
        for (int x = 0; x < gif.width; ++x) {
            const int fx = x - gif.frameLeft;
            const int fy = y - gif.frameTop;
            if (fx < 0 || fy < 0 || fx >= gif.frameWidth || fy >= gif.frameHeight)
                continue;
            const fixtures::Rgb& colour = gif.palette[gif.indices[std::size_t(fy * gif.frameWidth + fx)]];
            std::uint8_t* out = canvas.rgba.data() + std::size_t(y * gif.width + x) * 4;
            out[0] = colour[0];
            out[1] = colour[1];
            out[2] = colour[2];
            out[3] = 255;
        }
    }
    return canvas;
}

fixtures::GifSpec gifFrame(int canvasWidth, int canvasHeight, int left, int top, int width, int height,
                           std::vector<std::uint8_t> indices, bool interlaced = false)
{
    fixtures::GifSpec gif;
    gif.width = canvasWidth;
    gif.height = canvasHeight;
    gif.palette = {{0, 0, 0}, {200, 30, 40}, {10, 220, 30}, {20, 40, 250}};
    gif.interlaced = interlaced;
    gif.indices = std::move(indices);
    gif.frameLeft = left;
    gif.frameTop = top;
    gif.frameWidth = width;
    gif.frameHeight = height;
    return gif;
}

std::vector<std::uint8_t> stripes(std::size_t count, int width)
{
    std::vector<std::uint8_t> indices(count);
    for (std::size_t i = 0; i < count; ++i)
        indices[i] = std::uint8_t(1 + (i % std::size_t(width) + i / std::size_t(width)) % 3);
    return indices;
}

// The decoder once reserved the frame's claimed width × height before reading any data, and
// decoded every row of a frame however little of it the canvas showed.
TEST(PictureLimits, GifFrameLargerThanTheCanvasIsClippedOrRefused)
{
    const struct {
        const char* label;
        fixtures::GifSpec gif;
        bool decodes;
    } cases[] = {
        {"65535 x 65535 frame on a 1 x 1 canvas", gifFrame(1, 1, 0, 0, 65535, 65535, {1}), false},
        {"frame at the pixel limit on a 1 x 1 canvas, only its first row given",
         gifFrame(1, 1, 0, 0, 8192, 8192, stripes(8192, 8192)), true},
        {"frame wider and taller than the canvas, placed inside it", gifFrame(3, 3, 1, 1, 4, 3, stripes(12, 4)), true},
        {"interlaced frame taller than the canvas", gifFrame(2, 3, 0, 0, 2, 9, stripes(18, 2), true), true},
        {"frame entirely off the canvas", gifFrame(2, 2, 5, 0, 2, 2, stripes(4, 2)), true},
    };
    for (const auto& c : cases) {
        const Measured measured = decodeMeasured(fixtures::writeGif(c.gif));
        expectHeldLessThan(measured, megabyte, c.label);
        if (!c.decodes) {
            EXPECT_EQ(measured.decoded.status, picture::Status::Broken) << c.label;
            continue;
        }
        ASSERT_EQ(measured.decoded.status, picture::Status::Ok) << c.label << ": " << measured.decoded.error;
        EXPECT_EQ(fixtures::pixelDifference(measured.decoded.image, expectedCanvas(c.gif)), "") << c.label;
    }
}

// A 35-byte GIF declaring an 8000 x 7000 canvas for its 1 x 1 frame took seconds and 224 MB to
// decode. A canvas no frame of the file's size could fill is refused before it is allocated;
// one its data does fill, however well it packs, is kept.
TEST(PictureLimits, GifCanvasBeyondWhatItsDataCouldFillIsRefused)
{
    const picture::Image plain{2048, 1024, std::vector<std::uint8_t>(std::size_t(2048) * 1024 * 4, 255)};
    const struct {
        const char* label;
        std::string bytes;
        bool decodes;
    } cases[] = {
        {"1 x 1 frame on an 8000 x 7000 canvas", fixtures::writeGif(gifFrame(8000, 7000, 0, 0, 1, 1, {1})), false},
        {"2 x 2 frame in the middle of a 4000 x 3000 canvas",
         fixtures::writeGif(gifFrame(4000, 3000, 2000, 1500, 2, 2, stripes(4, 2))), false},
        {"1 x 1 frame on a 1024 x 1024 canvas", fixtures::writeGif(gifFrame(1024, 1024, 0, 0, 1, 1, {1})), true},
        {"one colour over 2048 x 1024, packed as tightly as the encoder can", picture::encodeGif(plain).bytes, true},
    };
    for (const auto& c : cases) {
        const Measured measured = decodeMeasured(c.bytes);
        if (!c.decodes) {
            EXPECT_EQ(measured.decoded.status, picture::Status::Broken) << c.label;
            expectHeldLessThan(measured, megabyte, c.label);
            continue;
        }
        ASSERT_EQ(measured.decoded.status, picture::Status::Ok) << c.label << ": " << measured.decoded.error;
    }
}

// A progressive JPEG in YCCK (four components, as Adobe writes CMYK) of a smooth picture.
std::string progressiveYcck(int width, int height)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_YCCK);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t(width) * 4);
    while (info.next_scanline < info.image_height) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = JSAMPLE((i * 13 + info.next_scanline * 7) & 0xFF);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// The bytes with the frame header claiming another size; its scans stay those of the old size.
std::string claimingSize(std::string bytes, int width, int height)
{
    for (std::size_t at = 0; at + 9 < bytes.size(); ++at) {
        const auto marker = std::uint8_t(bytes[at + 1]);
        if (bytes[at] == '\xFF' && marker >= 0xC0 && marker <= 0xC2) {
            bytes[at + 5] = char(height >> 8);
            bytes[at + 6] = char(height);
            bytes[at + 7] = char(width >> 8);
            bytes[at + 8] = char(width);
            break;
        }
    }
    return bytes;
}

// A baseline JPEG whose scan breaks off after a few bytes, followed by the end marker.
std::string baselineWithScanCut()
{
    std::string bytes = picture::encodeJpeg(fixtures::photoLike(64, 64, false), 90).bytes;
    const std::size_t scan = bytes.find("\xFF\xDA");
    const std::size_t headerLength = std::size_t(std::uint8_t(bytes[scan + 2])) << 8 | std::uint8_t(bytes[scan + 3]);
    return bytes.substr(0, scan + 2 + headerLength + 20) + "\xFF\xD9";
}

// Such files came back as Ok, their missing scans filled with grey.
TEST(PictureLimits, JpegWhoseScansEndEarlyIsDamaged)
{
    ASSERT_EQ(picture::decode(progressiveYcck(16, 16)).status, picture::Status::Ok) << "the whole file decodes";
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"progressive YCCK of 16 x 16 claiming 64 x 64", claimingSize(progressiveYcck(16, 16), 64, 64)},
        {"baseline whose scan breaks off before its end marker", baselineWithScanCut()},
    };
    for (const auto& c : cases) {
        const picture::Decoded decoded = picture::decode(c.bytes);
        EXPECT_EQ(decoded.status, picture::Status::Broken) << c.label;
        EXPECT_NE(decoded.error, "") << c.label;
    }
}

// libjpeg keeps every coefficient of a progressive picture: 790 bytes claiming 8192 x 8192 in
// four components made it take about 600 MB and seconds before the pixels were checked. Such a
// file is too short for the blocks it claims; with enough bytes behind it, libjpeg's own memory
// is bounded instead.
TEST(PictureLimits, JpegClaimingAHugeProgressivePictureIsRefusedBeforeLibjpegAllocates)
{
    const std::string claiming = claimingSize(progressiveYcck(16, 16), 8192, 8192);
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"progressive YCCK claiming 8192 x 8192", claiming},
        {"the same with 330 KB behind it", claiming + std::string(330 * 1024, '\0')},
    };
    for (const auto& c : cases) {
        const Measured measured = decodeMeasured(c.bytes);
        EXPECT_EQ(measured.decoded.status, picture::Status::Broken) << c.label;
        expectHeldLessThan(measured, 16 * megabyte, c.label);
    }
}

// Pictures that claim a size within the pixel limit that their data cannot fill: an 82-byte
// bitmap claiming 8,388,617 x 5 pixels made the decoder allocate 167 MB (and seconds) before
// finding its pixel data missing; a JPEG too short for its blocks and a GIF whose frame data
// breaks off likewise.
TEST(PictureLimits, ClaimedSizesAreBackedByDataBeforeAllocating)
{
    std::string bmp = fixtures::writeBmp(fixtures::indexedPattern(9, 5, 2), 1, fixtures::BmpKind::Indexed, false);
    const std::uint32_t wide = 8388617;
    for (int i = 0; i < 4; ++i)
        bmp[std::size_t(18 + i)] = char(wide >> (8 * i));
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"1-bit bitmap claiming 8388617 x 5", bmp},
        {"baseline JPEG of 24 x 16 claiming 8192 x 8192",
         claimingSize(picture::encodeJpeg(fixtures::photoLike(24, 16, false), 90).bytes, 8192, 8192)},
        {"GIF of a 4096 x 4096 canvas whose 2 x 2 frame holds one row",
         fixtures::writeGif(gifFrame(4096, 4096, 0, 0, 2, 2, stripes(2, 2)))},
    };
    for (const auto& c : cases) {
        const Measured measured = decodeMeasured(c.bytes);
        EXPECT_EQ(measured.decoded.status, picture::Status::Broken) << c.label;
        expectHeldLessThan(measured, megabyte, c.label);
    }
}

std::string pngClaiming(std::uint32_t width, std::uint32_t height)
{
    std::string bytes = fixtures::writePng({1, 1, 8, 2, false, {}, {}, [](int, int, int) { return 7u; }});
    // The IHDR data follows the signature, the chunk length and the chunk type.
    for (int i = 0; i < 4; ++i) {
        bytes[std::size_t(16 + i)] = char(width >> (24 - 8 * i));
        bytes[std::size_t(20 + i)] = char(height >> (24 - 8 * i));
    }
    fixtures::fixPngChecksums(bytes);
    return bytes;
}

// The width × height check overflowed a signed 64-bit product for the largest sizes (undefined
// behaviour, which the sanitizer stops at).
TEST(PictureLimits, PngClaimingTheLargestSizesIsRefused)
{
    const std::pair<std::uint32_t, std::uint32_t> sizes[] = {
        {0xFFFFFFFF, 0xFFFFFFFF}, {0x80000000, 0x80000000}, {0xFFFFFFFF, 1}, {8193, 8193}, {0, 5},
    };
    for (const auto& [width, height] : sizes) {
        const picture::Decoded decoded = picture::decode(pngClaiming(width, height));
        EXPECT_EQ(decoded.status, picture::Status::Broken) << width << " x " << height;
        EXPECT_EQ(decoded.error, "PNG: unusable size") << width << " x " << height;
    }
}

// The whole inflated image data was held beside the picture: for 16-bit RGBA twice its size, so
// a picture at the pixel limit took over 800 MB.
TEST(PictureLimits, PngIsInflatedARowAtATime)
{
    const int side = 512;
    const std::string bytes = fixtures::writePng({side, side, 16, 6, false, {}, {}, [](int x, int y, int c) {
                                                      return std::uint32_t(x * x + y * 3 + c * 1000) & 0xFFFF;
                                                  }});
    const Measured measured = decodeMeasured(bytes);
    ASSERT_EQ(measured.decoded.status, picture::Status::Ok) << measured.decoded.error;
    const std::size_t pictureSize = std::size_t(side) * side * 4;
    expectHeldLessThan(measured, pictureSize + bytes.size() + megabyte, "16-bit RGBA 512 x 512");
}

} // namespace
