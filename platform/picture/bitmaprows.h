#pragma once
// What the BMP and icon writers share: little-endian fields and the colour rows of a Windows
// bitmap, bottom-up, blue first, each row padded to 32 bits.

#include "picture.h"

#include <string>

namespace picture {

void put16(std::string& out, std::uint32_t value);
void put32(std::string& out, std::uint32_t value);

enum class RowPixels { Bgr, Bgra };

// The bytes of one row of the picture as appendBitmapRows writes it, padding included.
std::uint32_t bitmapRowSize(int width, RowPixels pixels);

// The picture's rows from the bottom one up, as 24-bit BGR or 32-bit BGRA pixels.
void appendBitmapRows(std::string& out, const Image& image, RowPixels pixels);

} // namespace picture
