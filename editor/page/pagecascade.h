#pragma once
// Where a new page window opens in the main window's page area: cascading down from the top left
// of the part of the area that the tool windows beside it leave free.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace pagecascade {

// The area (any coordinates) less the strips that the frames of tool windows over it take at its
// left or right side, each on the side of the area's middle where it stands; a strip that would
// leave less than a third of the area's width is not taken.
QRect freeArea(const QRect& area, const std::vector<QRect>& toolFrames);

// The top left corner of the window that has n windows before it: each one step further down and
// right from the free area's top left; the cascade starts over before a window would start in the
// lower or right half of the free area.
QPoint cascadeSpot(const QRect& free, int n, int step);

} // namespace pagecascade
