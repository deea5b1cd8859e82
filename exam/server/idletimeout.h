#pragma once
// How long a session may stay idle before it is logged off, from the server's service settings.

#include <string_view>

namespace idletimeout {

// The interval before the first log-on reply, and the minutes taken when ssTimeOut is missing
// or not a number.
inline constexpr int beforeLogOnMs = 900'000;
inline constexpr int defaultMinutes = 15;

// The ssTimeOut element of the service settings (minutes) as a timer's interval in
// milliseconds: 0 for none at all (0 or fewer minutes; a timer of 0 ms would fire at once), and
// at most the longest interval a timer takes.
int intervalMs(std::string_view serviceSettings);

} // namespace idletimeout
