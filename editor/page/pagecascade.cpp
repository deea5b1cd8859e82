#include "pagecascade.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace pagecascade {
namespace {

// The edges a free rectangle can have: the area's own, and each frame's far side.
struct Edges {
    std::vector<int> lefts, rights, tops, bottoms;
};

Edges edgesOf(const QRect& area, const std::vector<QRect>& toolFrames)
{
    Edges edges{{area.left()}, {area.right()}, {area.top()}, {area.bottom()}};
    for (const QRect& tool : toolFrames) {
        edges.lefts.push_back(tool.right() + 1);
        edges.rights.push_back(tool.left() - 1);
        edges.tops.push_back(tool.bottom() + 1);
        edges.bottoms.push_back(tool.top() - 1);
    }
    return edges;
}

bool coversNone(const QRect& free, const std::vector<QRect>& toolFrames)
{
    return std::none_of(toolFrames.begin(), toolFrames.end(), [&free](const QRect& tool) { return tool.intersects(free); });
}

} // namespace

QRect freeArea(const QRect& area, const std::vector<QRect>& toolFrames, QSize window)
{
    const Edges edges = edgesOf(area, toolFrames);
    QRect best;
    std::tuple<bool, std::int64_t> bestRank{false, 0}; // the window fits, the size
    for (const int left : edges.lefts)
        for (const int right : edges.rights)
            for (const int top : edges.tops)
                for (const int bottom : edges.bottoms) {
                    const QRect free = QRect(QPoint(left, top), QPoint(right, bottom)) & area;
                    if (free.isEmpty() || !coversNone(free, toolFrames))
                        continue;
                    const std::tuple<bool, std::int64_t> rank{
                        free.width() >= window.width() && free.height() >= window.height(),
                        std::int64_t{free.width()} * free.height()};
                    if (rank > bestRank) {
                        bestRank = rank;
                        best = free;
                    }
                }
    return best.isEmpty() ? area : best;
}

QPoint cascadeSpot(const QRect& free, const QRect& area, QSize window, int n, int step)
{
    const int steps = std::max(1, std::min(free.width(), free.height()) / 2 / std::max(1, step));
    const int k = n % steps;
    const QPoint spot = free.topLeft() + QPoint(k * step, k * step);
    // Inside the free part along each way the window fits in it, else inside the area: over a tool
    // window rather than past the area's edge.
    const QRect x = window.width() <= free.width() ? free : area;
    const QRect y = window.height() <= free.height() ? free : area;
    return {std::max(x.left(), std::min(spot.x(), x.right() + 1 - window.width())),
            std::max(y.top(), std::min(spot.y(), y.bottom() + 1 - window.height()))};
}

} // namespace pagecascade
