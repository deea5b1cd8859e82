#pragma once
// Reduces a picture to a palette of at most 256 colours for the GIF writer: exact when the
// picture has few enough colours, else by median cut. Pixels less than half opaque share one
// transparent entry at the end of the palette.

#include "picture.h"

#include <array>

namespace picture {

struct Quantised {
    std::vector<std::array<std::uint8_t, 3>> palette;
    std::vector<std::uint8_t> indices; // one per pixel, row by row
    int transparentIndex = -1;         // -1 when every pixel is opaque
};

Quantised quantise(const Image& image);

} // namespace picture
