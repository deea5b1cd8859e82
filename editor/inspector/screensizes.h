#pragma once
// The page sizes of Settings/ScreenSizes.txt: one size per line, a width, a TAB, a height, a TAB
// and the label the page-size list shows. Lines that do not hold both numbers in range are
// skipped; at most 50 sizes are taken.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace screensizes {

inline constexpr std::size_t maxSizes = 50;

struct Size {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string label;
};

// The sizes of the file's text, in file order.
std::vector<Size> read(std::string_view fileText);

} // namespace screensizes
