/*
 * Converts between page numbers and slider positions by dividing the free track into equal steps.
 */
#include "panelslider.h"

#include <algorithm>

namespace panelslider {

int leftOn(const Track& track, int position, int last)
{
    if (last < 1)
        return track.start;
    const double step = static_cast<double>(track.end - track.start - track.sliderWidth) / last;
    // On a track from 0 to 110 with a slider 10 wide and last 4, a step is 25, so page 3 lies at
    // 75.
    return track.start + static_cast<int>(std::max(position, 0) * step);
}

int dropPage(const Track& track, int left, int last)
{
    // The floor of 2 also keeps the integer divisor below from being 0. With a step of 25, a drop
    // at 62 gives 74 / 25 = page 2, and one at 63 gives page 3.
    const double step = std::max(static_cast<double>(track.end - track.start - track.sliderWidth) / last, 2.0);
    const int page = (static_cast<int>(step / 2) + left - track.start) / static_cast<int>(step);
    return std::clamp(page, 0, last);
}

} // namespace panelslider
