/*
 * Finds the target under a released item, the place where it rests and the path it slides along,
 * then marks the placement and finds the best targets. Geometry is worked in 64 bits and clamped
 * where it returns to 32-bit points. Marking and best answer both go through forEachTarget, which
 * passes over slots without a target and converts the stored mark texts to hundredths. The slot
 * that targetHit returns, -1 included, is in the form markDrag expects as placedTarget.
 */
#include "dragmarking.h"

#include "hundredths.h"
#include "integertext.h"

#include <algorithm>
#include <cmath>

namespace marking {

namespace {

constexpr int longestSlide = 2000;

bool rangesOverlap(std::int64_t low, std::int64_t high, std::int64_t otherLow, std::int64_t otherHigh)
{
    // The last test catches a range that encloses this one: for 10 to 20 inside 0 to 30, neither
    // outer end lies within 10 to 20.
    return (low <= otherLow && otherLow <= high) || (low <= otherHigh && otherHigh <= high) ||
           (otherLow <= low && otherHigh >= high);
}

// The step factor of one axis: the ratio of the two distances, at most 1 either way, with the sign
// of this axis's distance.
double stepFactor(std::int64_t along, std::int64_t across)
{
    // Besides avoiding a division by zero, this leaves both factors 0 for a move along one row or
    // column, so slidePath stops at step 0 with an empty path.
    if (across == 0)
        return 0;
    const double factor = std::clamp(static_cast<double>(along) / across, -1.0, 1.0);
    // The quotient's sign mixes both directions, so it is replaced: -30 along and -60 across give
    // 0.5, returned as -0.5.
    return along < 0 ? -std::abs(factor) : std::abs(factor);
}

template <typename Visit>
void forEachTarget(const DragTargets& targets, Visit visit)
{
    for (int slot = 0; slot < targetSlotCount; ++slot) {
        if (targets.rects[static_cast<std::size_t>(slot)].holdsTarget())
            visit(slot, hundredthsOf(targets.marks[static_cast<std::size_t>(slot)]));
    }
}

} // namespace

Box boxOf(const TargetRect& rect)
{
    return {rect.left, rect.top, std::int64_t(rect.left) + rect.width, std::int64_t(rect.top) + rect.height};
}

bool boxesOverlap(const Box& a, const Box& b)
{
    return rangesOverlap(a.left, a.right, b.left, b.right) && rangesOverlap(a.top, a.bottom, b.top, b.bottom);
}

int targetHit(const Box& item, const DragTargets& targets)
{
    for (int slot = 0; slot < targetSlotCount; ++slot) {
        const TargetRect& rect = targets.rects[static_cast<std::size_t>(slot)];
        if (rect.holdsTarget() && boxesOverlap(item, boxOf(rect)))
            return slot;
    }
    return -1;
}

Point restingPlace(const TargetRect& target, std::int32_t itemWidth, std::int32_t itemHeight)
{
    return {clampToInt32(std::int64_t(target.left) + target.width / 2 - itemWidth / 2),
            clampToInt32(std::int64_t(target.top) + target.height / 2 - itemHeight / 2)};
}

std::vector<Point> slidePath(Point start, Point end)
{
    const std::int64_t dx = std::int64_t(end.x) - start.x;
    const std::int64_t dy = std::int64_t(end.y) - start.y;
    const double kx = stepFactor(dx, dy);
    const double ky = stepFactor(dy, dx);
    std::vector<Point> path;
    // Step 0 is the start itself; the slide stops at the first step that reaches either coordinate.
    for (int i = 0; i < longestSlide; ++i) {
        // Each position is computed from the start, so truncation does not add up over the steps.
        // From 0,0 toward 30,-60 the factors are 0.5 and -1, and step 3 lies at 1,-3.
        const Point at{start.x + static_cast<std::int32_t>(std::trunc(i * kx)),
                       start.y + static_cast<std::int32_t>(std::trunc(i * ky))};
        if (i > 0)
            path.push_back(at);
        if (at.x == end.x || at.y == end.y)
            break;
    }
    return path;
}

AnswerRecord markDrag(const DragTargets& targets, std::string_view markIfNotSelected, int placedTarget,
                      std::int32_t placedMark)
{
    AnswerRecord record;
    record.max = record.min = hundredthsOf(markIfNotSelected);
    forEachTarget(targets, [&](int, std::int32_t mark) {
        record.max = std::max(record.max, mark);
        record.min = std::min(record.min, mark);
    });
    record.total = placedMark;
    record.rowMatched = std::to_string(placedTarget + 1);
    return record;
}

bool dragEarnsTick(const AnswerRecord& record)
{
    return record.total == record.max && record.min != record.max;
}

std::vector<int> bestTargets(const DragTargets& targets, std::string_view markIfNotSelected)
{
    const std::int32_t notSelected = hundredthsOf(markIfNotSelected);
    std::int32_t best = notSelected;
    std::vector<int> slots;
    forEachTarget(targets, [&](int slot, std::int32_t mark) {
        // A higher mark drops the slots gathered so far and then falls into the equality test,
        // which adds its own slot. With a not-selected mark of 0 and marks 1, 2, 2 in slots 0 to
        // 2, the list goes from 0 to 1 to 1, 2.
        if (mark > best) {
            slots.clear();
            best = mark;
        }
        if (mark == best)
            slots.push_back(slot);
    });
    // Targets that only equal the not-selected mark were gathered too, because the search starts
    // from that mark.
    if (best == notSelected)
        slots.clear();
    return slots;
}

} // namespace marking
