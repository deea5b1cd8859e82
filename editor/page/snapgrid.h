#pragma once
// Where the snap grid's rectangles stand on a page window of a given outer size: each rectangle
// draws two grid lines with its opposite edges, one pixel above (or left of) every multiple of the
// step. A step below 10 draws nothing in that direction. Each direction keeps its own cap of
// 200 rectangles, so a large page with small steps still gets both.

#include <QRect>
#include <QSize>

#include <vector>

namespace snapgrid {

constexpr int smallestStep = 10;
constexpr int mostPerDirection = 200;

// The horizontal rectangles first, then the vertical ones.
std::vector<QRect> rectangles(QSize window, int xSnap, int ySnap);

} // namespace snapgrid
