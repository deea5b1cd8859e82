#pragma once
// Two presses close together in time: the second is a double press (a page object opens its own
// editor, the template chooser takes the template). The window is 0.000003 of a day, 259.2 ms.
// Times come from a monotonic clock in milliseconds, so neither midnight nor a change of the
// system time makes a double press.

#include <cstdint>
#include <optional>

class DoublePress {
public:
    // The longest gap, in whole milliseconds, that is still below 259.2 ms.
    static constexpr std::int64_t windowMs = 259;

    // A press at nowMs: true when it follows the last recorded press within the window. A double
    // press is not recorded, so the first press of the pair stays the one measured from.
    bool press(std::int64_t nowMs);

private:
    std::optional<std::int64_t> lastPressTime;
};
