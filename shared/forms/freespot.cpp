/*
 * Finds a frame's place by trying each pairing of candidate lefts and tops, pulled inside the
 * screen, and keeping the one of lowest cost. Costs are arrays compared term by term, so a later
 * term counts only where all the earlier ones are equal.
 */
#include "freespot.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

std::int64_t coveredArea(const QRect& frame, const std::vector<QRect>& rects)
{
    // Where rects overlap one another, the shared part counts once for each of them.
    std::int64_t area = 0;
    for (const QRect& rect : rects)
        area += areaOf(frame.intersected(rect));
    return area;
}

std::int64_t metCount(const QRect& frame, const std::vector<QRect>& rects)
{
    return std::count_if(rects.begin(), rects.end(), [&frame](const QRect& rect) { return frame.intersects(rect); });
}

std::int64_t muchCovered(const QRect& frame, const std::vector<QRect>& rects)
{
    return std::count_if(rects.begin(), rects.end(), [&frame](const QRect& rect) { return coversMuch(frame, rect); });
}

// How many of the frame's own buttons, with its corner at spot, lie over one of rects.
std::int64_t buttonsOver(QPoint spot, const std::vector<QRect>& ownButtons, const std::vector<QRect>& rects)
{
    return std::count_if(ownButtons.begin(), ownButtons.end(),
                         [&](const QRect& button) { return metCount(button.translated(spot), rects) > 0; });
}

// Where a frame of size starts to lie inside [low, high] (at low when it is larger).
int within(int start, int size, int low, int high)
{
    // The outer max lets low win: in 0 to 99, a start of 90 moves to 70 for a size of 30, and a
    // size of 120 starts at 0.
    return std::max(low, std::min(start, high + 1 - size));
}

} // namespace

QPoint freeSpot(QSize frame, const SpotRoom& room, QPoint wanted)
{
    // The spots worth trying: against the screen's edges and every edge of what is there.
    std::vector<int> lefts{wanted.x(), room.screen.left(), room.screen.right() + 1 - frame.width()};
    std::vector<int> tops{wanted.y(), room.screen.top(), room.screen.bottom() + 1 - frame.height()};
    for (const std::vector<QRect>* rects :
         {&room.keepClear, &room.buttons, &room.controls, &room.scrolled, &room.toCome, &room.ratherClear, &room.thenClear, &room.column, &room.kept, &room.work})
        for (const QRect& rect : *rects) {
            // Just left of the rectangle, just right of it, or flush with its left edge. QRect's
            // right() is the last column inside, hence the + 1: for columns 100 to 199 and a frame
            // 50 wide, these are 50, 200 and 100.
            lefts.insert(lefts.end(), {rect.left() - frame.width(), rect.right() + 1, rect.left()});
            tops.insert(tops.end(), {rect.top() - frame.height(), rect.bottom() + 1, rect.top()});
        }
    using Cost = std::array<std::int64_t, 13>;
    QPoint best = wanted;
    // Only the first term is set to the maximum, the rest are zero; that is enough for the first
    // spot tried to replace it.
    Cost lowest{std::numeric_limits<std::int64_t>::max()};
    for (const int x : lefts)
        for (const int y : tops) {
            const QRect spot(QPoint(within(x, frame.width(), room.screen.left(), room.screen.right()),
                                    within(y, frame.height(), room.screen.top(), room.screen.bottom())),
                             frame);
            const std::int64_t dx = spot.x() - wanted.x(), dy = spot.y() - wanted.y();
            // The order of the terms is the order of priority. ratherClear comes twice: how many
            // are much covered weighs before controls, the area covered only after scrolled.
            const Cost cost{coveredArea(spot, room.keepClear),  metCount(spot, room.buttons),
                            coveredArea(spot, room.buttons),
                            muchCovered(spot, room.ratherClear),   coveredArea(spot, room.controls),
                            coveredArea(spot, room.scrolled),    coveredArea(spot, room.ratherClear), coveredArea(spot, room.thenClear),
                            coveredArea(spot, room.column), buttonsOver(spot.topLeft(), room.ownButtons, room.toCome),
                            metCount(spot, room.kept),           coveredArea(spot, room.work),
                            dx * dx + dy * dy};
            // Strictly less, so among equal spots the first tried stays; the wanted coordinates
            // head both lists.
            if (cost < lowest) {
                lowest = cost;
                best = spot.topLeft();
            }
        }
    return best;
}
