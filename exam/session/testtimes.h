#pragma once
// The time limits a test starts with: the whole test's and each question's, in seconds, -1 for
// none; a resumed attempt starts with what it had left. The settings and the server's record
// of the attempt are outside input: a time used up gives 0 left (the test ends at the next
// tick), never an unlimited test.

#include "indexedtext.h"

#include <string_view>

struct TestTimes {
    int testSecondsLeft = -1;
    int questionSecondsLeft = -1;
    // The limits before a resume took off the time used: what the server client is told.
    int testTimeGiven = -1;
    int questionTimeGiven = -1;

    bool limited() const { return testTimeGiven > 0 || questionTimeGiven > 0; }
};

// From the test settings (TimeLimit in minutes, TimeLimitPerQ in seconds) and, for a resumed
// attempt, the live record with the seconds already used (qo5 of the test, qo6 of its page).
TestTimes startingTimes(const IndexedText& settings, std::string_view liveRecord);
