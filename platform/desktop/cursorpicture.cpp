#include "cursorpicture.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int side = 16;

struct Point {
    double x, y;
};

// How far the pixel's centre lies from the segment from a to b.
double distanceToSegment(Point p, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double along = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + along * dx), p.y - (a.y + along * dy));
}

void setBit(std::vector<std::uint8_t>& bits, int x, int y)
{
    bits[static_cast<std::size_t>(y * ((side + 7) / 8) + x / 8)] |= static_cast<std::uint8_t>(1U << (x % 8));
}

} // namespace

CursorPicture eyeDropperCursor()
{
    CursorPicture cursor{side, side, {}, {}, 0, side - 1};
    const std::size_t bytes = static_cast<std::size_t>(side * ((side + 7) / 8));
    cursor.shape.assign(bytes, 0);
    cursor.mask.assign(bytes, 0);
    const Point tip{0.5, side - 0.5}, neck{10.5, 5.5}, bulb{12.5, 3.5};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Point centre{x + 0.5, y + 0.5};
            const double tube = distanceToSegment(centre, tip, neck);
            const double round = std::hypot(centre.x - bulb.x, centre.y - bulb.y);
            if (tube < 1.1 || round < 2.6)
                setBit(cursor.shape, x, y);
            if (tube < 2.1 || round < 3.6)
                setBit(cursor.mask, x, y);
        }
    // The tip itself is black, so the pixel picked is the one the author sees pointed at.
    setBit(cursor.shape, cursor.hotX, cursor.hotY);
    setBit(cursor.mask, cursor.hotX, cursor.hotY);
    return cursor;
}

} // namespace platform
