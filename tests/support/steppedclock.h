#pragma once
// A clock for tests whose elapsed time moves only when the test sets it.

#include "clock.h"

class SteppedClock final : public platform::Clock {
public:
    SteppedClock() { platform::setClock(this); }
    ~SteppedClock() override { platform::setClock(nullptr); }
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    platform::LocalTime localNow() const override { return {2026, 1, 5, 10, 0, 0, 0}; }
    std::int64_t elapsedMs() const override { return elapsed; }

    std::int64_t elapsed = 1000;
};
