#include "animationpath.h"

#include "animationsteps.h"
#include "easing.h"
#include "tagtext.h"

namespace animation {
namespace {

constexpr int markerCentre = markerSize / 2;
// From a marker's corner to the corner of a dot centred on the same point.
constexpr int dotOffset = markerCentre - dotSize / 2;

// One dot per tick of the move from previous to marker (at least one).
void addDots(PathLayout& layout, PathPoint previous, PathPoint marker, std::int32_t csec, std::int32_t act)
{
    const std::int32_t ticks = csec / 2;
    std::int32_t t = 1;
    do {
        if (static_cast<int>(layout.dots.size()) >= maxPathDots)
            return;
        layout.dots.push_back({easeValue(previous.left + dotOffset, marker.left + dotOffset, ticks, act, t),
                               easeValue(previous.top + dotOffset, marker.top + dotOffset, ticks, act, t)});
        ++t;
    } while (t < ticks);
}

} // namespace

PathLayout layoutPath(std::string_view props, std::int32_t left, std::int32_t top, bool withDots)
{
    PathLayout layout;
    layout.home = {left - markerCentre, top - markerCentre};
    PathPoint previous = layout.home;
    const int count = stepCount(props);
    for (int i = 0; i < count; ++i) {
        const std::string step = stepText(props, i);
        const std::int32_t act = actOf(step);
        if (!hasPosition(act)) {
            layout.markers.push_back(previous);
            continue;
        }
        const PathPoint marker{getTagInt(step, "aLeft", left) - markerCentre, getTagInt(step, "aTop", top) - markerCentre};
        layout.markers.push_back(marker);
        if (withDots)
            addDots(layout, previous, marker, getTagInt(step, "csec", defaultCsec), act);
        previous = marker;
    }
    return layout;
}

} // namespace animation
