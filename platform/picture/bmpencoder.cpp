// The bitmap file: file header, BITMAPINFOHEADER, then 24-bit rows bottom-up with no palette.

#include "bitmaprows.h"

namespace picture {
namespace {

constexpr std::uint32_t bmpFileHeaderSize = 14;
constexpr std::uint32_t bmpInfoHeaderSize = 40;
// 72 dots per inch, as pixels per metre.
constexpr std::uint32_t pixelsPerMetre = 2835;

} // namespace

Encoded encodeBmp(const Image& image)
{
    if (image.width < 1 || image.height < 1
        || static_cast<std::int64_t>(image.width) * image.height > maxPixels
        || image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return {false, "a bitmap needs a picture of at least one pixel and its pixels", {}};
    const std::uint32_t pixelBytes = bitmapRowSize(image.width, RowPixels::Bgr) * static_cast<std::uint32_t>(image.height);
    const std::uint32_t offset = bmpFileHeaderSize + bmpInfoHeaderSize;

    std::string out;
    out += "BM";
    put32(out, offset + pixelBytes);
    put32(out, 0); // reserved
    put32(out, offset);

    put32(out, bmpInfoHeaderSize);
    put32(out, static_cast<std::uint32_t>(image.width));
    put32(out, static_cast<std::uint32_t>(image.height)); // positive: rows bottom-up
    put16(out, 1);                                        // planes
    put16(out, 24);
    put32(out, 0); // uncompressed
    put32(out, pixelBytes);
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, 0); // no palette
    put32(out, 0);
    appendBitmapRows(out, image, RowPixels::Bgr);
    return {true, {}, std::move(out)};
}

} // namespace picture
