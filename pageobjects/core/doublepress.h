#pragma once
// A second press on an object's frame soon after the first opens the object's file chooser
// instead of starting another drag. "Soon" is 3e-6 of a day (259.2 ms). Presses are timed on the
// clock's elapsed milliseconds rather than the time of day, so that a press just after midnight
// is not taken for the second of a pair begun the day before.

#include <cstdint>
#include <optional>

class DoublePress {
public:
    // Called on every press: true for the second press of a pair, which is not counted as a
    // first press itself; otherwise the press is remembered as a first press.
    bool isSecondPress();

private:
    std::optional<std::int64_t> lastPressMs;
};
