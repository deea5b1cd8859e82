#include "firstplaceplan.h"

#include "freespot.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <tuple>
#include <utility>

namespace {

// How many spots are tried for each window before its predecessor is moved, and how many spots in
// all for each order of the windows: the search is bounded, it runs as a window opens.
constexpr std::size_t spotsTried = 4;
constexpr int budget = 2000;

std::int64_t areaOf(QSize size)
{
    return std::int64_t{size.width()} * size.height();
}

using Measure = std::int64_t (*)(QSize);

// As QRect::intersects, inline: the search meets it for every spot it tries.
bool meets(const QRect& a, const QRect& b)
{
    return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom()
           && b.top() <= a.bottom();
}

class Planner {
public:
    Planner(const PlanRoom& room, const std::vector<PlannedWindow>& windows) : room(room), windows(windows) {}

    // The larger first by area, by height, then by width: where one order runs out of tries,
    // another often fills the corners at once.
    std::optional<std::vector<QRect>> plan(Overlap rule)
    {
        this->rule = rule;
        if (!enoughArea())
            return std::nullopt;
        for (const Measure larger : {+[](QSize size) { return areaOf(size); }, +[](QSize size) { return std::int64_t{size.height()}; },
                                     +[](QSize size) { return std::int64_t{size.width()}; }})
            if (placeInOrder(larger))
                return frames;
        return std::nullopt;
    }

private:
    // The windows' frames cannot fit, the part of each allowed under others, where the screen's
    // area left by what is there is smaller.
    bool enoughArea() const
    {
        std::int64_t needed = 0;
        for (const PlannedWindow& window : windows)
            needed += areaOf(window.frame) * (partCovered(rule) - 1) / partCovered(rule);
        std::int64_t free = areaOf(room.screen.size());
        for (const QRect& window : room.windows)
            free -= areaOf(window.intersected(room.screen).size());
        return needed <= free;
    }

    // A window whose buttons are known goes first (the others keep off them), then the larger; of
    // two as large, the larger in area, then the taller, whatever order the windows came in.
    bool placeInOrder(Measure larger)
    {
        order.resize(windows.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const auto rank = [&](std::size_t n) {
                const QSize frame = windows[n].frame;
                return std::tuple(windows[n].buttons.empty(), -larger(frame), -areaOf(frame), -frame.height());
            };
            return rank(a) < rank(b);
        });
        frames.assign(windows.size(), QRect());
        placed = room.windows;
        buttonsPlaced.clear();
        controlsPlaced = room.controls;
        tries = budget;
        return place(0);
    }

    static bool meetsAny(const QRect& rect, std::span<const QRect> others)
    {
        return std::any_of(others.begin(), others.end(), [&rect](const QRect& other) { return meets(rect, other); });
    }

    // Whether a frame on the screen fits. Which of two planned windows opens first is not known:
    // neither lies over the other's buttons.
    bool fits(const QRect& frame, const std::vector<QRect>& buttons) const
    {
        if (meetsAny(frame, room.keepClear) || meetsAny(frame, buttonsPlaced))
            return false;
        const std::span<const QRect> planned = std::span(placed).subspan(room.windows.size());
        for (const QRect& button : buttons)
            if (const QRect at = button.translated(frame.topLeft()); meetsAny(at, room.opensLater) || meetsAny(at, planned))
                return false;
        return std::none_of(placed.begin(), placed.end(),
                            [this, &frame](const QRect& other) { return coversMoreThan(partCovered(rule), frame, other); });
    }

    // The spots the window fits, those whose frame lies along the most of the screen's edges and
    // of the edges of what is there first (each fills a corner, leaving the free room whole), then
    // the top left most: tried at the screen's edges and every edge of what is there.
    std::vector<QPoint> spotsFor(const PlannedWindow& window) const
    {
        const QSize size = window.frame;
        std::vector<int> lefts{room.screen.left(), room.screen.right() + 1 - size.width()};
        std::vector<int> tops{room.screen.top(), room.screen.bottom() + 1 - size.height()};
        for (const std::vector<QRect>* rects : {&room.keepClear, &placed})
            for (const QRect& rect : *rects) {
                lefts.insert(lefts.end(), {rect.left(), rect.right() + 1, rect.left() - size.width(), rect.right() + 1 - size.width()});
                tops.insert(tops.end(), {rect.top(), rect.bottom() + 1, rect.top() - size.height(), rect.bottom() + 1 - size.height()});
            }
        // Only spots with the whole frame on the screen.
        const auto keep = [](std::vector<int>& edges, int from, int to) {
            std::erase_if(edges, [from, to](int edge) { return edge < from || edge > to; });
            std::sort(edges.begin(), edges.end());
            edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        };
        keep(lefts, room.screen.left(), room.screen.right() + 1 - size.width());
        keep(tops, room.screen.top(), room.screen.bottom() + 1 - size.height());
        // The most along the edges first (filling the corners is what lets the rest find room),
        // then the least of the controls covered.
        std::vector<std::pair<std::pair<int, std::int64_t>, QPoint>> found;
        for (const int top : tops)
            for (const int left : lefts)
                if (const QRect frame(QPoint(left, top), size); fits(frame, window.buttons))
                    if (const std::int64_t covered = controlsCovered(frame, window.controls); !controlsKeptClear(rule) || covered == 0)
                        found.push_back({{-edgesAlong(frame), covered}, frame.topLeft()});
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<QPoint> spots;
        for (std::size_t n = 0; n < found.size() && n < spotsTried; ++n)
            spots.push_back(found[n].second);
        return spots;
    }

    static std::int64_t coveredBy(const QRect& rect, std::span<const QRect> others)
    {
        std::int64_t area = 0;
        for (const QRect& other : others)
            if (meets(rect, other))
                area += areaOf(rect.intersected(other).size());
        return area;
    }

    // How much of the controls the frame covers, and of its own controls the planned windows cover
    // (which of two opens first is not known); where windows may lie over a third of each other,
    // the windows that open later as well.
    std::int64_t controlsCovered(const QRect& frame, const std::vector<QRect>& controls) const
    {
        std::int64_t area = coveredBy(frame, controlsPlaced);
        const std::span<const QRect> planned = std::span(placed).subspan(room.windows.size());
        for (const QRect& control : controls) {
            const QRect at = control.translated(frame.topLeft());
            area += coveredBy(at, planned) + (rule == Overlap::clearThird ? coveredBy(at, room.opensLater) : 0);
        }
        return area;
    }

    // How much of the frame's edges lies along the screen's edges or the edges of what is there.
    int edgesAlong(const QRect& frame) const
    {
        const auto overlap = [](int from, int to, int otherFrom, int otherTo) {
            return std::max(0, std::min(to, otherTo) - std::max(from, otherFrom));
        };
        int along = 0;
        if (frame.left() == room.screen.left() || frame.right() == room.screen.right())
            along += frame.height();
        if (frame.top() == room.screen.top() || frame.bottom() == room.screen.bottom())
            along += frame.width();
        for (const std::vector<QRect>* rects : {&room.keepClear, &placed})
            for (const QRect& rect : *rects) {
                if (frame.left() == rect.right() + 1 || frame.right() + 1 == rect.left())
                    along += overlap(frame.top(), frame.bottom() + 1, rect.top(), rect.bottom() + 1);
                if (frame.top() == rect.bottom() + 1 || frame.bottom() + 1 == rect.top())
                    along += overlap(frame.left(), frame.right() + 1, rect.left(), rect.right() + 1);
            }
        return along;
    }

    bool place(std::size_t n)
    {
        if (n == order.size())
            return true;
        const PlannedWindow& window = windows[order[n]];
        for (const QPoint spot : spotsFor(window)) {
            if (--tries < 0)
                return false;
            frames[order[n]] = QRect(spot, window.frame);
            placed.push_back(frames[order[n]]);
            for (const QRect& button : window.buttons)
                buttonsPlaced.push_back(button.translated(spot));
            for (const QRect& control : window.controls)
                controlsPlaced.push_back(control.translated(spot));
            if (place(n + 1))
                return true;
            placed.pop_back();
            buttonsPlaced.resize(buttonsPlaced.size() - window.buttons.size());
            controlsPlaced.resize(controlsPlaced.size() - window.controls.size());
        }
        return false;
    }

    const PlanRoom& room;
    const std::vector<PlannedWindow>& windows;
    std::vector<QRect> placed;
    std::vector<QRect> buttonsPlaced;
    std::vector<QRect> controlsPlaced;
    // How far the frames may meet.
    Overlap rule = Overlap::clearFifth;
    std::vector<std::size_t> order;
    std::vector<QRect> frames;
    int tries = budget;
};

} // namespace

std::optional<Plan> planFirstPlaces(const PlanRoom& room, const std::vector<PlannedWindow>& windows, Overlap loosest)
{
    Planner planner(room, windows);
    for (const Overlap rule : {Overlap::clearFifth, Overlap::clearThird, Overlap::fewestFifth}) {
        if (std::optional<std::vector<QRect>> frames = planner.plan(rule))
            return Plan{std::move(*frames), rule};
        if (rule == loosest)
            break;
    }
    return std::nullopt;
}
