#pragma once
// Two-colour cursor pictures, as both Qt and the X server take them: a shape and a mask of one
// bit per pixel, rows of (width + 7) / 8 bytes, the lowest bit of a byte its leftmost pixel. A
// pixel shows where its mask bit is set: black where its shape bit is set too, else white.

#include <cstdint>
#include <vector>

namespace platform {

struct CursorPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> shape;
    std::vector<std::uint8_t> mask;
    int hotX = 0; // the pixel that points
    int hotY = 0;
};

// The eye dropper ("EYEDROP"): a pipette from its tip at the bottom left, which points, to its
// bulb at the top right, black with a white rim so that it shows on any colour.
CursorPicture eyeDropperCursor();

} // namespace platform
