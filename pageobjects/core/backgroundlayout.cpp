/*
 * Computes the picture's first corner and repeat counts from the sizes alone.
 */
#include "backgroundlayout.h"

namespace background {

Layout layoutOf(int position, int pictureWidth, int pictureHeight, int areaWidth, int areaHeight)
{
    // Also keeps the tiling divisions from dividing by zero.
    if (pictureWidth < 1 || pictureHeight < 1)
        return {};
    const int right = areaWidth - pictureWidth;
    const int bottom = areaHeight - pictureHeight;
    switch (position) {
    case topLeft: return {0, 0, 1, 1};
    case topRight: return {right, 0, 1, 1};
    case bottomLeft: return {0, bottom, 1, 1};
    case bottomRight: return {right, bottom, 1, 1};
    // An area 800 wide with a picture 300 wide gives 800 / 300 + 1 = 3 columns.
    case tiled: return {0, 0, areaWidth / pictureWidth + 1, areaHeight / pictureHeight + 1};
    default: return {right / 2, bottom / 2, 1, 1};
    }
}

} // namespace background
