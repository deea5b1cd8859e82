/*
 * Turns the state of the window into a message and an outcome through a ladder of early returns,
 * where the first match wins, so the order of the tests carries the rules.
 */
#include "closequestion.h"

#include "runtimewindow.h"

namespace closequestion {
namespace {

enum Message { examRunning = 16, stopTest = 17, resultsNotSaved = 18 };

Decision duringSession(RunPhase phase)
{
    if (phase == RunPhase::exam)
        return {examRunning, false, false, Outcome::Stay};
    if (phase == RunPhase::test)
        return {stopTest, true, true, Outcome::LogOffThenClose};
    return {0, false, false, Outcome::LogOffThenClose};
}

} // namespace

Decision decide(const Situation& situation)
{
    if (situation.preview)
        return {};
    if (situation.serverSession)
        return duringSession(situation.phase);
    if (situation.contentsPage)
        return {};
    if (situation.phase == RunPhase::exam)
        return {examRunning, false, false, Outcome::Stay};
    // With neither saving nor printing allowed, even a running test closes unasked; an exam was
    // already held back above.
    if (!situation.allowSaving && !situation.allowPrinting)
        return {};
    if (situation.phase == RunPhase::test)
        return {stopTest, true, false};
    if (situation.phase == RunPhase::finished && situation.allowSaving)
        return {resultsNotSaved, true, false};
    return {};
}

} // namespace closequestion
