#include "doublepress.h"

#include "clock.h"

namespace {

// 3e-6 of a day in milliseconds, rounded down: presses 259 ms apart still pair, 260 ms do not.
constexpr std::int64_t pairingMs = 259;

} // namespace

bool DoublePress::isSecondPress()
{
    const std::int64_t now = platform::clock().elapsedMs();
    if (lastPressMs && now - *lastPressMs <= pairingMs)
        return true;
    lastPressMs = now;
    return false;
}
