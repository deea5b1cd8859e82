/*
 * Works out the time limits of a run from its settings, then takes the time used off what is left
 * when a live record is given.
 */
#include "testtimes.h"

#include "tagtext.h"

#include <algorithm>
#include <climits>

namespace {

// What a resume leaves of a limit: the time used comes off, down to 0; no limit stays none.
int afterUse(int secondsLeft, int secondsUsed)
{
    // A missing tag reads as -1 used and takes nothing off.
    if (secondsLeft < 0 || secondsUsed <= 0)
        return secondsLeft;
    return std::max(0, secondsLeft - secondsUsed);
}

} // namespace

TestTimes startingTimes(const IndexedText& settings, std::string_view liveRecord)
{
    TestTimes times;
    const int minutes = getTagInt(settings, "TimeLimit", -1);
    // The cap keeps the product within an int: INT_MAX / 60 is 35791394 minutes.
    if (minutes > 0)
        times.testSecondsLeft = std::min(minutes, INT_MAX / 60) * 60;
    const int perQuestion = getTagInt(settings, "TimeLimitPerQ", -1);
    if (perQuestion > 0)
        times.questionSecondsLeft = perQuestion;
    // Copied before the subtraction, so limited() still holds for a resumed test with 0 left. With
    // 30 minutes, 1800 is given; 600 used leaves 1200, and 2000 used leaves 0.
    times.testTimeGiven = times.testSecondsLeft;
    times.questionTimeGiven = times.questionSecondsLeft;
    if (!liveRecord.empty()) {
        times.testSecondsLeft = afterUse(times.testSecondsLeft, getTagInt(liveRecord, "qo5", -1));
        times.questionSecondsLeft = afterUse(times.questionSecondsLeft, getTagInt(liveRecord, "qo6", -1));
    }
    return times;
}
