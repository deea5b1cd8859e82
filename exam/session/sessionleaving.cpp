// Whether the candidate may leave the run, and what they are told or asked first: one rule for
// every road out of the run, each road with its own messages.
#include "testsession.h"

#include "tagtext.h"

namespace {

// A road's messages: the notice while an exam runs, then the question asked in each phase while
// the test lets the candidate keep results (0: none asked).
struct LeavingMessages {
    int examRunning = 0;
    int preTest = 0;
    int test = 0;
    int finished = 0;

    int questionIn(RunPhase phase) const
    {
        switch (phase) {
        case RunPhase::preTest: return preTest;
        case RunPhase::test: return test;
        case RunPhase::finished: return finished;
        default: return 0;
        }
    }
};

// The questions of a finished test whose results were not kept, on the roads that had none.
enum FinishedUnkept {
    goingOnUnkept = 196,
    connectingUnkept = 197,
    loggingOffUnkept = 198,
};

LeavingMessages messagesFor(LeavingFor road, bool serverSession)
{
    switch (road) {
    case LeavingFor::anotherBank: return {72, 73, 74, 75};
    case LeavingFor::resultsFile: return {59, 60, 61, 62};
    case LeavingFor::serverPage: return {105, 106, 107, goingOnUnkept};
    case LeavingFor::connecting:
        return serverSession ? LeavingMessages{172, 173, 174, loggingOffUnkept} : LeavingMessages{105, 106, 107, connectingUnkept};
    case LeavingFor::closing: return {16, 0, 17, 18};
    case LeavingFor::loggedOff: return {};
    }
    return {};
}

} // namespace

LeaveStep TestSession::leave(LeavingFor road, bool serverSession) const
{
    const bool closing = road == LeavingFor::closing;
    // A preview started by the editor or the engine has nothing to lose.
    if (closing && getTagInt(run.settingsText, "questionPreview", 0) == 1)
        return {};
    // The window of a server session closes only once the log-off is done.
    const LeaveStep::Outcome going = closing && serverSession ? LeaveStep::Outcome::logOffThenLeave : LeaveStep::Outcome::leave;
    const LeaveStep unasked{0, false, false, going};
    // A contents page is a page of links: nothing on it can be lost.
    if (run.isContentList)
        return unasked;
    const ResultsKeeping keeping = resultsKeeping();
    // Nobody is asked when the session ends: a finished result not yet kept stays to be kept.
    if (road == LeavingFor::loggedOff)
        return run.phase == RunPhase::finished && keeping.any() ? LeaveStep{0, false, false, LeaveStep::Outcome::stay} : unasked;
    const LeavingMessages messages = messagesFor(road, serverSession);
    if (run.phase == RunPhase::exam)
        return {messages.examRunning, false, false, LeaveStep::Outcome::stay};
    // Closing a server session's test asks whatever the test keeps, and defaults to staying.
    if (closing && serverSession && run.phase == RunPhase::test)
        return {messages.test, true, true, going};
    // Closing after the finish asks only of results that could still be saved.
    const bool losesResults = closing && run.phase == RunPhase::finished ? keeping.saving : keeping.any();
    const int question = messages.questionIn(run.phase);
    if (!losesResults || question == 0)
        return unasked;
    return {question, true, false, going};
}
