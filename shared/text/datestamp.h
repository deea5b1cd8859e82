#pragma once
// Date stamps: local time as "yyyymmddhhnnss" (or its first eight characters, the day alone), the
// form in which pages, lists, banks and results store when something happened.

#include <string>
#include <string_view>

// The present local time from platform::clock() as a 14-character stamp.
std::string dateStamp();

// A stamp made readable. An 8-character stamp gives "05 March 2011" whatever the mode; a stamp of
// 14 characters or more gives, by mode: 1 "05/03/2011", 2 "2:30 pm, 05 March 2011",
// 3 "05 March 2011", any other "14:30 05/03/2011". Any other length gives "".
std::string dateStampText(std::string_view stamp, int mode);

// The present local time from platform::clock() as the display dates beside the stamps have it:
// "2:30 pm, Saturday 5 March, 2011" (12-hour clock, midnight and noon as 12).
std::string displayDate();
