// Whether the candidate may leave the run, and what they are told or asked first: one rule for
// every road out of the run, each road with its own messages.
#include "testsession.h"

#include "tagtext.h"

namespace {

// A road's messages: the notice while an exam runs, then the question asked in each phase while
// the test lets the candidate keep results (0: none asked); and whether a contents page is left
// unasked, as opening another bank or results and closing leave it, or asks as any test does.
struct LeavingMessages {
    int examRunning = 0;
    int preTest = 0;
    int test = 0;
    int finished = 0;
    bool contentsPageUnasked = true;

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

LeavingMessages messagesFor(LeavingFor road, bool serverSession)
{
    switch (road) {
    case LeavingFor::anotherBank: return {72, 73, 74, 75};
    case LeavingFor::resultsFile: return {59, 60, 61, 62};
    case LeavingFor::serverPage: return {.examRunning = 105, .preTest = 106, .test = 107, .contentsPageUnasked = false};
    case LeavingFor::connecting:
        return serverSession ? LeavingMessages{.examRunning = 172, .preTest = 173, .test = 174, .contentsPageUnasked = false}
                             : LeavingMessages{.examRunning = 105, .preTest = 106, .test = 107, .contentsPageUnasked = false};
    case LeavingFor::closing: return {16, 0, 17, 18};
    }
    return {};
}

// Closing the window of a server session: it waits for the log-off, whatever the test keeps.
LeaveStep closingSession(RunPhase phase, const LeavingMessages& messages)
{
    if (phase == RunPhase::exam)
        return {messages.examRunning, false, false, LeaveStep::Outcome::stay};
    if (phase == RunPhase::test)
        return {messages.test, true, true, LeaveStep::Outcome::logOffThenLeave};
    return {0, false, false, LeaveStep::Outcome::logOffThenLeave};
}

} // namespace

LeaveStep TestSession::leave(LeavingFor road, bool serverSession) const
{
    const LeavingMessages messages = messagesFor(road, serverSession);
    if (road == LeavingFor::closing) {
        // A preview started by the editor or the engine has nothing to lose.
        if (getTagInt(run.settingsText, "questionPreview", 0) == 1)
            return {};
        if (serverSession)
            return closingSession(run.phase, messages);
    }
    if (run.isContentList && messages.contentsPageUnasked)
        return {};
    if (run.phase == RunPhase::exam)
        return {messages.examRunning, false, false, LeaveStep::Outcome::stay};
    const ResultsKeeping keeping = resultsKeeping();
    // Closing after the finish asks only of results that could still be saved.
    const bool losesResults = road == LeavingFor::closing && run.phase == RunPhase::finished ? keeping.saving : keeping.any();
    const int question = messages.questionIn(run.phase);
    if (!losesResults || question == 0)
        return {};
    return {question, true};
}
