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

// An image of the size with every pixel transparent black, or false when the size is not one we
// accept (not positive, or more than maxPixels).
bool allocate(Image& image, std::int64_t width, std::int64_t height);

} // namespace picture
