/*
 * Turns typed or picked values into a recording area and a frame rate. Text that is not a whole
 * number falls back to a default instead of being reported, and typed areas are then forced onto
 * the screen.
 */
#include "capturerecording.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace capture {
namespace {

std::optional<int> integerOf(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The entire text must be the number: "12a", " 12" and values too large for an int give
    // nothing.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

platform::ScreenRect areaFromEdits(std::string_view left, std::string_view top, std::string_view width,
                                   std::string_view height, const platform::ScreenRect& screen)
{
    const int screenRight = screen.left + std::max(1, screen.width);
    const int screenBottom = screen.top + std::max(1, screen.height);
    platform::ScreenRect area;
    area.left = std::clamp(integerOf(left).value_or(0), screen.left, screenRight - 1);
    area.top = std::clamp(integerOf(top).value_or(0), screen.top, screenBottom - 1);
    // The width limit depends on the left edge already clamped: on a screen from 0 to 1920, left
    // 1900 and width 100 give width 20.
    area.width = std::clamp(integerOf(width).value_or(100), 1, screenRight - area.left);
    area.height = std::clamp(integerOf(height).value_or(100), 1, screenBottom - area.top);
    return area;
}

int framesPerSecond(std::string_view item)
{
    const std::size_t blank = item.find(' ');
    const std::optional<int> number = blank == std::string_view::npos ? std::nullopt : integerOf(item.substr(0, blank));
    return number && *number > 0 ? *number : defaultFramesPerSecond;
}

platform::ScreenRect areaBetween(platform::ScreenPoint first, platform::ScreenPoint second)
{
    // The corners may come in either order; two equal points give a size of 0.
    return {std::min(first.x, second.x), std::min(first.y, second.y), std::abs(second.x - first.x),
            std::abs(second.y - first.y)};
}

} // namespace capture
