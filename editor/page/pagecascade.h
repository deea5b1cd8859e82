#pragma once
// Where a new page window opens in the main window's page area: cascading down from the top left
// of the largest part of the area that no tool window covers.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace pagecascade {

// The largest rectangle of the area (any coordinates) that none of the tool frames covers, among
// those a window of size fits in when there are any; the area itself when the frames leave no
// part of it free.
QRect freeArea(const QRect& area, const std::vector<QRect>& toolFrames, QSize window);

// The top left corner of the window of size that has n windows before it: each one step further
// down and right from the free area's top left, the cascade starting over before a window would
// start in the lower or right half of the free area; moved back inside the free area where it
// would reach past it, along each way the window fits in it, else inside the area (over a tool
// window, then).
QPoint cascadeSpot(const QRect& free, const QRect& area, QSize window, int n, int step);

} // namespace pagecascade
