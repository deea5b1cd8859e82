#pragma once
// Time of day and elapsed time, behind one seam so tests can fix both.

#include <cstdint>

namespace platform {

struct LocalTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime localNow() const = 0;
    // Milliseconds from an arbitrary fixed start; never goes back.
    virtual std::int64_t elapsedMs() const = 0;
};

// The clock every part of the program reads; the system clock unless a test set another.
const Clock& clock();

// Makes clock() return replacement (not owned) until it is called with nullptr.
void setClock(const Clock* replacement);

} // namespace platform
