#include "closequestion.h"

#include "runtimewindow.h"

namespace closequestion {
namespace {

enum Message { examRunning = 16, stopTest = 17, resultsNotSaved = 18 };

Decision duringSession(int examState)
{
    if (examState == runtime::examstate::exam)
        return {examRunning, false, false, Outcome::Stay};
    if (examState == runtime::examstate::test)
        return {stopTest, true, true, Outcome::LogOffThenClose};
    return {0, false, false, Outcome::LogOffThenClose};
}

} // namespace

Decision decide(const Situation& situation)
{
    if (situation.preview)
        return {};
    if (situation.serverSession)
        return duringSession(situation.examState);
    if (situation.contentsPage)
        return {};
    if (situation.examState == runtime::examstate::exam)
        return {examRunning, false, false, Outcome::Stay};
    if (!situation.allowSaving && !situation.allowPrinting)
        return {};
    if (situation.examState == runtime::examstate::test)
        return {stopTest, true, false};
    if (situation.examState == runtime::examstate::finished && situation.allowSaving)
        return {resultsNotSaved, true, false};
    return {};
}

} // namespace closequestion
