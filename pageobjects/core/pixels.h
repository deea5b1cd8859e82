#pragma once
// Positions and sizes of page objects as read from a property text, kept within what a widget can
// have (QWIDGETSIZE_MAX), so that the sums objects make of a few of them (a box round a text, a
// scroll bar beside it) cannot overflow, whatever a page holds.

#include <algorithm>
#include <cstdint>

namespace pixels {

inline constexpr std::int32_t limit = (1 << 24) - 1;

constexpr std::int32_t clamped(std::int32_t value)
{
    return std::clamp(value, -limit, limit);
}

} // namespace pixels
