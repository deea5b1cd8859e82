#pragma once
// Where the page's background picture is painted on the page area, by the background's
// bgPosition: 1 top left, 2 top right, 3 bottom left, 4 bottom right, 5 tiled from the top left
// corner, any other value centred.

namespace background {

constexpr int topLeft = 1;
constexpr int topRight = 2;
constexpr int bottomLeft = 3;
constexpr int bottomRight = 4;
constexpr int tiled = 5;

// The picture is drawn columns × rows times, side by side from (left, top).
struct Layout {
    int left = 0;
    int top = 0;
    int columns = 0;
    int rows = 0;
};

// The layout of a picture of pictureWidth × pictureHeight on an area of areaWidth × areaHeight;
// nothing is drawn (0 columns) when the picture has no size. Tiling covers the area with whole
// pictures, the last column and row cut off by its edge; a centred picture larger than the area
// starts left of or above it.
Layout layoutOf(int position, int pictureWidth, int pictureHeight, int areaWidth, int areaHeight);

} // namespace background
