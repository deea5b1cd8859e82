#include "easing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Extended precision, as the arithmetic the curves were designed with, so values that lie exactly
// on a whole pixel are not truncated to the one below.
using Real = long double;

constexpr Real pi = 3.141592653589793238462643383279502884L;

std::int32_t truncated(Real value)
{
    const Real lowest = std::numeric_limits<std::int32_t>::min();
    const Real highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), lowest, highest));
}

} // namespace

std::int32_t easeValue(std::int32_t from, std::int32_t to, std::int32_t duration, std::int32_t type, double elapsed)
{
    if (duration <= 0)
        return to;
    if (elapsed == 0)
        return from;
    if (type < 0 || type > 9)
        return from;
    if (elapsed >= duration)
        return to;

    const Real start = from;
    const Real c = Real(to) - Real(from);
    const Real d = duration;
    const Real t = elapsed;
    // The in-out curves climb the two halves of the distance; the half is a whole number.
    const Real h = std::trunc(c / 2);
    const Real f = t / d;

    switch (type) {
    case 0:
        return truncated(start + c * t / d);
    case 1:
        return truncated(start + c - c * std::cos(f * (pi / 2)));
    case 2:
        return truncated(start + c * std::sin(f * (pi / 2)));
    case 3:
        return truncated(start - h * (std::cos(pi * t / d) - 1));
    case 4:
        return truncated(start + c * f * f * f);
    case 5: {
        const Real g = f - 1;
        return truncated(start + c * (g * g * g + 1));
    }
    case 6: {
        Real u = t / (d * 0.5L);
        if (u < 1)
            return truncated(start + h * u * u * u);
        u -= 2;
        return truncated(start + h * (u * u * u + 2));
    }
    case 7:
        return truncated(start + c * f * f * f * f * f);
    case 8: {
        const Real g = f - 1;
        return truncated(start + c * (g * g * g * g * g + 1));
    }
    default: { // 9
        Real u = t / (d * 0.5L);
        if (u < 1)
            return truncated(start + h * u * u * u * u);
        u -= 2;
        return truncated(start - h * (u * u * u * u - 2));
    }
    }
}
