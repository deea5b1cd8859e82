/*
 * Turns a setting in minutes into a timer interval in milliseconds.
 */
#include "idletimeout.h"

#include "tagtext.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace idletimeout {

int intervalMs(std::string_view serviceSettings)
{
    constexpr std::int64_t msPerMinute = 60'000;
    const std::int64_t minutes = getTagInt(serviceSettings, "ssTimeOut", defaultMinutes);
    if (minutes <= 0)
        return 0;
    // The product is taken in 64 bits: 40000 minutes make 2400000000 ms, which is cut to
    // 2147483647 for a 32-bit int.
    return static_cast<int>(std::min<std::int64_t>(minutes * msPerMinute, std::numeric_limits<int>::max()));
}

} // namespace idletimeout
