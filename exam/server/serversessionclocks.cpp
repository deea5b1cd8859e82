// The server session's clocks: what each tick decides from the session's state and from what the
// window knows (a reply awaited, a clock running, a test under way). The window owns the timers,
// starts and stops them as the steps say, and shows the texts they name.
#include "serversession.h"

#include "commstexts.h"

#include <utility>

namespace {

// The connecting and logging-off clocks step the strip a fixed number of times: counted from the
// first step, stopped at the last.
ServerSession::Step startCounting(int& steps, ServerSession::Clock clock)
{
    steps = 0;
    ServerSession::Step step;
    step.startClocks.push_back(clock);
    return step;
}

bool lastCount(int& steps, int last, ServerSession::Clock clock, ServerSession::Step& step)
{
    if (++steps < last)
        return false;
    step.stopClocks.push_back(clock);
    return true;
}

} // namespace

ServerSession::Step ServerSession::pingTick(bool replyAwaited, bool callWaiting) const
{
    Step step;
    if (replyAwaited)
        return step;
    // A call still waiting for a connection is not replaced: the tick tries it again instead.
    if (callWaiting)
        step.retryCall = true;
    else
        step.posts.push_back({"pinger", "", std::string(serverrequest::getMethod)});
    return step;
}

ServerSession::Step ServerSession::warnLater(bool warningRunning) const
{
    Step step;
    if (!warningShown && !warningRunning)
        step.startClocks.push_back(Clock::warning);
    return step;
}

ServerSession::Step ServerSession::replyArrived()
{
    Step step;
    step.stopClocks = {Clock::connecting, Clock::warning};
    warningShown = false;
    return step;
}

ServerSession::Step ServerSession::replyHandled(bool warningRunning) const
{
    // The finished results' own reply is still awaited: the wait starts again from this one.
    return finishedUnconfirmed ? warnLater(warningRunning) : Step();
}

ServerSession::Step ServerSession::warningTick(bool testRunning)
{
    Step step;
    step.stopClocks = {Clock::warning, Clock::connecting};
    warningShown = true;
    step.note = testRunning ? commstexts::notAnsweringInTest : commstexts::notAnswering;
    // The finished results have no reply: they stay in the cache for the next log-on.
    if (std::exchange(finishedUnconfirmed, false))
        step.note = commstexts::resultsKeptHere;
    return step;
}

ServerSession::Step ServerSession::idleTick() const
{
    Step step;
    step.logOff = true;
    step.note = commstexts::loggedOffIdle;
    return step;
}

ServerSession::Step ServerSession::beginConnecting()
{
    logOnUnderWay = true;
    return startCounting(connectingSteps, Clock::connecting);
}

int ServerSession::unansweredNote(bool partCame, bool closed)
{
    if (closed)
        return partCame ? commstexts::replyCutShort : commstexts::closedWithoutAnswer;
    return partCame ? commstexts::replyStoppedComing : commstexts::noAnswerInTime;
}

ServerSession::Step ServerSession::connectingTick(bool replyComing)
{
    Step step;
    if (!replyComing && lastCount(connectingSteps, stepsWhileConnecting, Clock::connecting, step))
        step.note = unansweredNote(false, false);
    return step;
}

ServerSession::Step ServerSession::beginLoggingOff()
{
    logOnUnderWay = false;
    return startCounting(loggingOffSteps, Clock::loggingOff);
}

ServerSession::Step ServerSession::loggingOffTick()
{
    Step step;
    if (lastCount(loggingOffSteps, stepsWhileLoggingOff, Clock::loggingOff, step))
        step.endSession = true;
    return step;
}
