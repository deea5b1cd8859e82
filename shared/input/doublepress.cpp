/*
 * Measures each press from the last recorded one within a fixed window.
 */
#include "doublepress.h"

bool DoublePress::press(std::int64_t nowMs)
{
    if (lastPressTime && nowMs >= *lastPressTime && nowMs - *lastPressTime <= windowMs)
        return true;
    lastPressTime = nowMs;
    return false;
}
