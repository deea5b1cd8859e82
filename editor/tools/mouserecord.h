#pragma once
// One place of the pointer in a screen recording. No widgets here.

#include <cstdint>

namespace capture {

// Milliseconds from the recording's start, the place relative to the rectangle's top-left corner
// (negative or beyond it when the pointer was outside), and whether a click gave it.
struct MouseRecord {
    std::int32_t time = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool click = false;
    bool operator==(const MouseRecord&) const = default;
};

} // namespace capture
