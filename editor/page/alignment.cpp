/*
 * Computes new left or top edges from rectangles alone and moves nothing itself. arrange takes the
 * bounds of all boxes, sorts their indices by left and by top edge, derives a step and a gap for
 * each axis, and then places the boxes in one loop according to the mode. Each result is stored
 * under the box's own index, so it matches the input whatever order the loop walks in.
 */
#include "alignment.h"

#include <algorithm>
#include <numeric>

namespace alignment {

namespace {

// The order gives the mode numbers 1 to 10, and arrange's range check needs left to stay first and
// gapsDown last.
enum Mode { left = 1, top, right, bottom, centre, middle, spreadLeft, spreadTop, gapsAcross, gapsDown };

struct Bounds {
    int minLeft, minTop, maxRight, maxBottom, maxLeft, maxTop;
};

// boxes must not be empty, since the first one seeds every bound.
Bounds boundsOf(const std::vector<Box>& boxes)
{
    Bounds b{boxes[0].left, boxes[0].top, boxes[0].left + boxes[0].width, boxes[0].top + boxes[0].height,
             boxes[0].left, boxes[0].top};
    for (const Box& box : boxes) {
        b.minLeft = std::min(b.minLeft, box.left);
        b.minTop = std::min(b.minTop, box.top);
        b.maxRight = std::max(b.maxRight, box.left + box.width);
        b.maxBottom = std::max(b.maxBottom, box.top + box.height);
        b.maxLeft = std::max(b.maxLeft, box.left);
        b.maxTop = std::max(b.maxTop, box.top);
    }
    return b;
}

// Entry numbers ordered by the key, equal keys in the order given.
template <typename Key>
std::vector<std::size_t> orderedBy(const std::vector<Box>& boxes, Key key)
{
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(boxes[a]) < key(boxes[b]); });
    return order;
}

// Equal steps from the first edge to the last (remainder dropped), or equal gaps between
// neighbours, along one axis.
struct Spread {
    int step = 1;
    double gap = 1;
};

// first and last are both leading edges, so the last box's size is left out of the sum. Lefts 0,
// 50 and 101 with widths 20, 30 and 40 give the step 101 / 2 = 50 and the gap (101 - 50) / 2 =
// 25.5. Boxes that overlap enough make the gap negative.
Spread spreadOf(const std::vector<Box>& boxes, const std::vector<std::size_t>& order, int first, int last,
                int Box::*size)
{
    const auto n = static_cast<int>(boxes.size());
    if (n < 2)
        return {};
    int sizes = 0;
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        sizes += boxes[order[i]].*size;
    return {(last - first) / (n - 1), static_cast<double>((last - first) - sizes) / (n - 1)};
}

} // namespace

bool movesLeft(int mode)
{
    return mode == left || mode == right || mode == centre || mode == spreadLeft || mode == gapsAcross;
}

std::vector<std::optional<int>> arrange(int mode, const std::vector<Box>& boxes)
{
    std::vector<std::optional<int>> placed(boxes.size());
    if (boxes.empty() || mode < left || mode > gapsDown)
        return placed;
    const Bounds b = boundsOf(boxes);
    const int centreX = b.minLeft + (b.maxRight - b.minLeft) / 2;
    const int centreY = b.minTop + (b.maxBottom - b.minTop) / 2;
    const auto byLeft = orderedBy(boxes, [](const Box& box) { return box.left; });
    const auto byTop = orderedBy(boxes, [](const Box& box) { return box.top; });
    const Spread across = spreadOf(boxes, byLeft, b.minLeft, b.maxLeft, &Box::width);
    const Spread down = spreadOf(boxes, byTop, b.minTop, b.maxTop, &Box::height);
    double x = b.minLeft;
    double y = b.minTop;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int step = static_cast<int>(i);
        // The spreading modes walk the boxes in sorted order, where i is the place in the row and
        // k the box standing there; the other modes take them as given.
        const std::size_t k = mode == spreadLeft || mode == gapsAcross ? byLeft[i]
                              : mode == spreadTop || mode == gapsDown  ? byTop[i]
                                                                       : i;
        const Box& box = boxes[k];
        switch (mode) {
        case left: placed[k] = b.minLeft; break;
        case top: placed[k] = b.minTop; break;
        case right: placed[k] = b.maxRight - box.width; break;
        case bottom: placed[k] = b.maxBottom - box.height; break;
        case centre:
            if (box.width >= 1 || box.centredWhenEmpty)
                placed[k] = centreX - box.width / 2;
            break;
        case middle:
            if (box.height >= 1 || box.centredWhenEmpty)
                placed[k] = centreY - box.height / 2;
            break;
        // Lefts 0, 50 and 101 become 0, 50 and 100: the dropped remainder shifts the last box.
        case spreadLeft: placed[k] = b.minLeft + step * across.step; break;
        case spreadTop: placed[k] = b.minTop + step * down.step; break;
        case gapsAcross:
            // Only the stored edge is truncated while x keeps its fraction, so rounding does not
            // add up: with a gap of 25.5 and widths 20, 30 and 40, x runs 0, 45.5, 101 and the
            // edges are 0, 45, 101.
            placed[k] = static_cast<int>(x);
            x += box.width + across.gap;
            break;
        case gapsDown:
            placed[k] = static_cast<int>(y);
            y += box.height + down.gap;
            break;
        }
    }
    return placed;
}

} // namespace alignment
