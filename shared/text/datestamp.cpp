/*
 * Writes the local time as a fixed-width digit stamp, and turns such stamps or the present time
 * into readable dates. dateStampText cuts a stamp by position, so it relies on the zero padding
 * that dateStamp applies. The month and 12-hour helpers serve the stamp texts, while displayDate
 * works from the clock's numbers directly. Both clock readers take the time once per call, so the
 * parts of one result belong to the same moment.
 */
#include "datestamp.h"

#include "clock.h"
#include "textoperations.h"

#include <array>
#include <cstdio>
#include <initializer_list>

namespace {

// "March" for "03"; a month text outside "01" to "12" stays as it is.
std::string monthName(std::string_view month)
{
    static constexpr std::array<const char*, 12> names = {
        "January", "February", "March", "April", "May", "June",
        "July", "August", "September", "October", "November", "December"};
    // This test lets "00" to "19" through, which keeps the arithmetic to two digits; the range
    // test below then drops 00 and 13 to 19 before the table is indexed.
    if (month.size() == 2 && month[0] >= '0' && month[0] <= '1' && month[1] >= '0' && month[1] <= '9') {
        const int number = (month[0] - '0') * 10 + (month[1] - '0');
        if (number >= 1 && number <= 12)
            return names[number - 1];
    }
    return std::string(month);
}

// The parts are views, so temporaries such as std::to_string results may be passed: they live
// until the call's full expression ends, and the text is copied by then.
std::string join(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text.append(part);
    return text;
}

// "2:30 pm, " for "14" and "30": the hour without a leading zero on the 12-hour clock.
// An hour that is not two digits is no time: "".
std::string twelveHourTime(std::string_view hour, std::string_view minute)
{
    // Both characters are read without a length check, so hour must hold at least two;
    // dateStampText calls this only for stamps of 14 characters or more.
    if (!isAsciiDigit(hour[0]) || !isAsciiDigit(hour[1]))
        return {};
    int h = (hour[0] - '0') * 10 + (hour[1] - '0');
    const bool afternoon = h >= 12;
    // Noon stays 12 because only later hours are reduced: "12" gives 12 pm and "14" gives 2 pm.
    if (h > 12)
        h -= 12;
    return join({std::to_string(h), ":", minute, afternoon ? " pm, " : " am, "});
}

} // namespace

std::string dateStamp()
{
    const platform::LocalTime t = platform::clock().localNow();
    char text[80];
    // Zero padding keeps each part at its place and makes stamps with four-digit years sort as
    // text in time order.
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

std::string dateStampText(std::string_view stamp, int mode)
{
    // These lengths guarantee that the cuts below lie inside the stamp. The characters themselves
    // are not checked here.
    if (stamp.size() != 8 && stamp.size() < 14)
        return {};
    const std::string_view year = stamp.substr(0, 4);
    const std::string_view month = stamp.substr(4, 2);
    const std::string_view day = stamp.substr(6, 2);
    const std::string longDate = join({day, " ", monthName(month), " ", year});
    if (stamp.size() == 8)
        return longDate;

    const std::string_view hour = stamp.substr(8, 2);
    const std::string_view minute = stamp.substr(10, 2);
    switch (mode) {
    case 1:
        return join({day, "/", month, "/", year});
    case 2: {
        const std::string time = twelveHourTime(hour, minute);
        // An hour that is no time empties the whole result, not just its time part.
        return time.empty() ? std::string() : time + longDate;
    }
    case 3:
        return longDate;
    default:
        return join({hour, ":", minute, " ", day, "/", month, "/", year});
    }
}

std::string displayDate()
{
    static constexpr std::array<const char*, 7> days = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                        "Thursday", "Friday", "Saturday"};
    static constexpr std::array<const char*, 12> months = {"January", "February", "March",     "April",
                                                          "May",     "June",     "July",      "August",
                                                          "September", "October", "November", "December"};
    const platform::LocalTime t = platform::clock().localNow();
    // The day of the week by Zeller's rule (0 Saturday), then counted from Sunday.
    const int year = t.month < 3 ? t.year - 1 : t.year;
    // January and February count as months 13 and 14 of the year before, so a leap day falls at
    // the end of the counted year. For 5 March 2011 the sum is 5 + 10 + 2011 + 502 - 20 + 5 =
    // 2513, which leaves 0, and the shift gives index 6, Saturday.
    const int month = t.month < 3 ? t.month + 12 : t.month;
    const int zeller = (t.day + 13 * (month + 1) / 5 + year + year / 4 - year / 100 + year / 400) % 7;
    const auto weekday = static_cast<std::size_t>((zeller + 6) % 7);
    const std::string minute = (t.minute < 10 ? "0" : "") + std::to_string(t.minute);
    const int hour = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return join({std::to_string(hour), ":", minute, t.hour >= 12 ? " pm, " : " am, ", days[weekday], " ",
                 std::to_string(t.day), " ", months[static_cast<std::size_t>((t.month + 11) % 12)], ", ",
                 std::to_string(t.year)});
}
