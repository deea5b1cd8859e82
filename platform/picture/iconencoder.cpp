// The icon file: a directory of one entry, then the picture as a bitmap without its file header
// (BITMAPINFOHEADER of twice the height, the colour rows bottom-up in BGRA, then the AND mask,
// one bit per pixel, rows padded to 32 bits).

#include "bitmaprows.h"

namespace picture {
namespace {

constexpr int largestIcon = 256;
constexpr std::uint32_t directorySize = 6 + 16;
constexpr std::uint32_t bitmapHeaderSize = 40;

} // namespace

Encoded encodeIcon(const Image& image)
{
    if (image.width < 1 || image.height < 1 || image.width > largestIcon || image.height > largestIcon
        || image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return {false, "an icon holds a picture of 1 to 256 pixels each way", {}};
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    const std::uint32_t maskRow = (width + 31) / 32 * 4;
    const std::uint32_t bitmapSize = bitmapHeaderSize + width * height * 4 + maskRow * height;

    std::string out;
    put16(out, 0);
    put16(out, 1); // an icon, not a cursor
    put16(out, 1);
    out += static_cast<char>(width == 256 ? 0 : width); // 0 stands for 256
    out += static_cast<char>(height == 256 ? 0 : height);
    out += '\0'; // no palette
    out += '\0';
    put16(out, 1); // planes
    put16(out, 32);
    put32(out, bitmapSize);
    put32(out, directorySize);

    put32(out, bitmapHeaderSize);
    put32(out, width);
    put32(out, height * 2); // colour rows and mask rows
    put16(out, 1);
    put16(out, 32);
    for (int i = 0; i < 6; ++i)
        put32(out, 0); // uncompressed; sizes and palette left to the reader
    appendBitmapRows(out, image, RowPixels::Bgra);
    for (std::uint32_t y = height; y-- > 0;) {
        std::string row(maskRow, '\0');
        for (std::uint32_t x = 0; x < width; ++x)
            if (image.rgba[(y * width + x) * 4 + 3] < 128)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out += row;
    }
    return {true, {}, std::move(out)};
}

} // namespace picture
