#pragma once
// A random source for tests: while it lives, platform::randomSource() gives chosen numbers, so
// salts, shuffles and choices become repeatable.

#include "randomsource.h"

#include <functional>

namespace testenv {

class FixedRandom final : public platform::RandomSource {
public:
    // pick(bound) gives the number for each call of below(bound); it is taken modulo bound.
    explicit FixedRandom(std::function<std::uint32_t(std::uint32_t bound)> pick) : pick(std::move(pick))
    {
        platform::setRandomSource(this);
    }
    ~FixedRandom() override { platform::setRandomSource(nullptr); }
    FixedRandom(const FixedRandom&) = delete;
    FixedRandom& operator=(const FixedRandom&) = delete;

    std::uint32_t below(std::uint32_t bound) override { return bound == 0 ? 0 : pick(bound) % bound; }

private:
    std::function<std::uint32_t(std::uint32_t)> pick;
};

} // namespace testenv
