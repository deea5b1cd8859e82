#pragma once
// The decoder of each format; decode() in picture.cpp picks one by the first bytes.

#include "picture.h"

namespace picture {

Decoded decodeBmp(std::string_view bytes);
Decoded decodeGif(std::string_view bytes);
Decoded decodePng(std::string_view bytes);
Decoded decodeJpeg(std::string_view bytes);

// A Decoded that carries only an error.
Decoded broken(std::string error);

// Whether a picture of the size is one we accept: both sides positive, at most maxPixels in all.
// Safe for any two 64-bit values: nothing is multiplied before both sides are known to be small.
bool withinPixelLimit(std::int64_t width, std::int64_t height);

// An image of the size with every pixel transparent black, or false when withinPixelLimit refuses
// the size.
bool allocate(Image& image, std::int64_t width, std::int64_t height);

} // namespace picture
