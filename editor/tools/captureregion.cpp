/*
 * Finds the part of a frame that changed since the frame before it and copies such a part into a
 * picture of its own. differenceRegion narrows the change row by row; its result can go straight
 * to cutRegion, which checks no bounds itself.
 */
#include "captureregion.h"

#include <algorithm>
#include <cstring>

namespace capture {
namespace {

// Exact size is what lets rows be compared by plain offsets: a 2 by 3 picture must hold 24 bytes.
bool wholePicture(const picture::Image& image)
{
    return image.width > 0 && image.height > 0
           && image.rgba.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

} // namespace

std::optional<Region> differenceRegion(const picture::Image& before, const picture::Image& after)
{
    if (!wholePicture(before) || !wholePicture(after) || before.width != after.width || before.height != after.height)
        return std::nullopt;
    const std::size_t rowBytes = static_cast<std::size_t>(before.width) * 4;
    std::optional<Region> found;
    for (int y = 0; y < before.height; ++y) {
        const std::uint8_t* a = before.rgba.data() + static_cast<std::size_t>(y) * rowBytes;
        const std::uint8_t* b = after.rgba.data() + static_cast<std::size_t>(y) * rowBytes;
        // Most rows of a screen recording do not change: compare them whole first.
        if (std::memcmp(a, b, rowBytes) == 0)
            continue;
        // The row is known to differ, so both scans stop inside it; for equal rows they would run
        // past its ends.
        int first = 0;
        while (std::memcmp(a + first * 4, b + first * 4, 4) == 0)
            ++first;
        int last = before.width - 1;
        while (std::memcmp(a + last * 4, b + last * 4, 4) == 0)
            --last;
        if (!found)
            found = Region{first, y, last, y};
        found->left = std::min(found->left, first);
        found->right = std::max(found->right, last);
        // Rows come in rising order, so the latest differing row is the lowest and top keeps its
        // first value.
        found->bottom = y;
    }
    if (!found)
        return std::nullopt;
    // Until here right and bottom are the last differing column and row.
    found->left = std::max(0, found->left - 1);
    found->top = std::max(0, found->top - 1);
    // One changed pixel at column 5, row 3 gives left 4, top 2, right 6, bottom 4.
    found->right += 1;
    found->bottom += 1;
    return found;
}

picture::Image cutRegion(const picture::Image& image, const Region& region)
{
    picture::Image cut{region.width(), region.height(), {}};
    cut.rgba.resize(static_cast<std::size_t>(cut.width) * static_cast<std::size_t>(cut.height) * 4);
    const std::size_t sourceRow = static_cast<std::size_t>(image.width) * 4;
    const std::size_t cutRow = static_cast<std::size_t>(cut.width) * 4;
    for (int y = 0; y < cut.height; ++y)
        std::memcpy(cut.rgba.data() + static_cast<std::size_t>(y) * cutRow,
                    image.rgba.data() + static_cast<std::size_t>(region.top + y) * sourceRow
                        + static_cast<std::size_t>(region.left) * 4,
                    cutRow);
    return cut;
}

} // namespace capture
