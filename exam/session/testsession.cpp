#include "testsession.h"

#include "tagtext.h"

#include <algorithm>
#include <utility>

RunPhase TestSession::phase() const
{
    return static_cast<RunPhase>(std::clamp(run.examState, 0, static_cast<int>(RunPhase::resultsShown)));
}

PageMove TestSession::moveTo(int n)
{
    if (n < 0 || n == run.currentPage)
        return {};
    if (run.questionSecondsLeft >= 0) {
        if (n < run.currentPage)
            return {MoveOutcome::backRefused};
        run.questionSecondsLeft = getTagInt(run.settingsText, "TimeLimitPerQ", -1);
    }
    const RunPhase now = phase();
    const bool finished = now >= RunPhase::finished;
    // After the finish the results page stands before the first question when it is shown.
    const bool resultsPageFirst = finished && run.resultsView != 0;
    if (resultsPageFirst) {
        if (n == 0) {
            run.currentPage = -1;
            return {MoveOutcome::resultsPage};
        }
        --n;
    }
    if (finished && getTagInt(run.settingsText, "allowFinishedQuestionViewing", 0) == 0)
        return {MoveOutcome::viewingRefused};
    if (now == RunPhase::preTest) {
        if (n > run.lastPreTestPage)
            return {MoveOutcome::pastLastPage};
    } else if (!finished && isPastLastPage(n)) {
        return {MoveOutcome::finishAsked};
    } else if (n > run.lastQuestion) {
        return {MoveOutcome::pastLastPage};
    }
    PageMove move{MoveOutcome::show, n, resultsPageFirst ? n + 1 : n};
    move.preTestPage = now == RunPhase::preTest;
    move.keepsPageLeft = !finished;
    move.insertsBestAnswers = (now == RunPhase::test || now == RunPhase::exam)
        && getTagInt(run.settingsText, "insertCorrectAnswers", 0) == 1;
    move.offersStartTest = move.preTestPage && n == run.lastPreTestPage;
    return move;
}

void TestSession::showPage(const PageMove& move, std::string text)
{
    run.currentPage = move.position;
    run.currentPageText = std::move(text);
    run.controlsLive = true;
}

ClockTick TestSession::questionClockTick()
{
    ClockTick tick;
    tick.counting = run.questionSecondsLeft >= 0;
    if (run.questionSecondsLeft > 0) {
        --run.questionSecondsLeft;
    } else if (run.questionSecondsLeft == 0) {
        const int next = run.currentPage + 1;
        tick.finishes = isPastLastPage(next);
        tick.nextPage = tick.finishes ? -1 : next;
    }
    return tick;
}

ClockTick TestSession::testClockTick()
{
    constexpr int fiveMinutes = 300;
    ClockTick tick;
    tick.counting = run.testSecondsLeft >= 0;
    tick.finishes = run.testSecondsLeft == 0;
    tick.fiveMinutesLeft = run.testSecondsLeft == fiveMinutes;
    if (run.testSecondsLeft > 0)
        --run.testSecondsLeft;
    return tick;
}

bool TestSession::isPastLastPage(int n) const
{
    return run.finishCount == 2 ? n >= run.failedCount : n > run.lastQuestion;
}
