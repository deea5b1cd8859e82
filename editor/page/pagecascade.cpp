#include "pagecascade.h"

#include <algorithm>

namespace pagecascade {

QRect freeArea(const QRect& area, const std::vector<QRect>& toolFrames)
{
    QRect free = area;
    for (const QRect& tool : toolFrames) {
        if (!tool.intersects(free))
            continue;
        QRect narrower = free;
        if (tool.center().x() >= area.center().x())
            narrower.setRight(tool.left() - 1);
        else
            narrower.setLeft(tool.right() + 1);
        if (narrower.width() >= area.width() / 3)
            free = narrower;
    }
    return free;
}

QPoint cascadeSpot(const QRect& free, int n, int step)
{
    const int steps = std::max(1, std::min(free.width(), free.height()) / 2 / std::max(1, step));
    const int k = n % steps;
    return free.topLeft() + QPoint(k * step, k * step);
}

} // namespace pagecascade
