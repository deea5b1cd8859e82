#pragma once
// A clock for tests that tells the local time the test set; elapsed time stands still.

#include "clock.h"

class FixedClock final : public platform::Clock {
public:
    platform::LocalTime time;
    platform::LocalTime localNow() const override { return time; }
    std::int64_t elapsedMs() const override { return 0; }
};
