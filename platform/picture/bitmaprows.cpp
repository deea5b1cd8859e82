/*
 * Appends little-endian numbers and padded pixel rows to a string the caller owns. The row size
 * function gives both the padding and the space reserved, so a caller can use it to state the size
 * of the pixel data before the rows are written.
 */
#include "bitmaprows.h"

namespace picture {

void put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

std::uint32_t bitmapRowSize(int width, RowPixels pixels)
{
    const std::uint32_t bytes = static_cast<std::uint32_t>(width) * (pixels == RowPixels::Bgra ? 4 : 3);
    // Rounds up to a multiple of 4: three Bgr pixels are 9 bytes and take 12, so appendBitmapRows
    // adds 3 zeros.
    return (bytes + 3) / 4 * 4;
}

void appendBitmapRows(std::string& out, const Image& image, RowPixels pixels)
{
    const auto width = static_cast<std::size_t>(image.width);
    const std::size_t padding = bitmapRowSize(image.width, pixels) - width * (pixels == RowPixels::Bgra ? 4 : 3);
    out.reserve(out.size() + bitmapRowSize(image.width, pixels) * static_cast<std::size_t>(image.height));
    // The test reads y before the decrement, so the unsigned counter gives height - 1 down to 0
    // and a height of 0 writes nothing.
    for (std::size_t y = static_cast<std::size_t>(image.height); y-- > 0;) {
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t* pixel = &image.rgba[(y * width + x) * 4];
            out += static_cast<char>(pixel[2]);
            out += static_cast<char>(pixel[1]);
            out += static_cast<char>(pixel[0]);
            if (pixels == RowPixels::Bgra)
                out += static_cast<char>(pixel[3]);
        }
        out.append(padding, '\0');
    }
}

} // namespace picture
