#pragma once
// Where one frame of a recording differs from the frame before it, and that part cut out. No
// widgets here.

#include "picture.h"

#include <optional>

namespace capture {

// A rectangle of a frame in pixels; right and bottom are exclusive.
struct Region {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Region&) const = default;
};

// The smallest rectangle holding every pixel in which after differs from before, with one pixel
// more to the left and above where the frame has room; nothing when no pixel differs, or when the
// two are not pictures of one size.
std::optional<Region> differenceRegion(const picture::Image& before, const picture::Image& after);

// The pixels of region, which lies within the image.
picture::Image cutRegion(const picture::Image& image, const Region& region);

} // namespace capture
