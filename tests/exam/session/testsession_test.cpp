// The test run's rules without a window: each row is a run in some phase, the page asked for,
// and what the move comes to, with the state the session leaves behind.
#include "testsession.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

const std::string perQuestion = "<TimeLimitPerQ>30</TimeLimitPerQ>";
const std::string viewing = "<allowFinishedQuestionViewing>1</allowFinishedQuestionViewing>";

// A run of three questions (0-2) after two pre-test pages (0-1), in a phase and on a page.
struct RunBefore {
    RunPhase phase = RunPhase::test;
    int current = 1;
    int questionSeconds = -1; // a time limit per question while at 0 or more
    std::string settings;
    int resultsView = 0;
    int finishCount = 0; // 2: the second pass over the failed questions

    RunBefore& limitPerQuestion(int secondsLeft)
    {
        questionSeconds = secondsLeft;
        settings += perQuestion;
        return *this;
    }
    RunBefore& with(const std::string& setting)
    {
        settings += setting;
        return *this;
    }
    RunBefore& results(int view)
    {
        resultsView = view;
        return *this;
    }
    RunBefore& secondPass()
    {
        finishCount = 2;
        return *this;
    }
};

RunBefore run(RunPhase phase, int current)
{
    RunBefore made;
    made.phase = phase;
    made.current = current;
    return made;
}

struct MoveRow {
    const char* what;
    RunBefore before;
    int to;
    MoveOutcome outcome;
    int page = -1;
    int position = -1;
};

void prepare(TestSession& session, const RunBefore& run)
{
    ExamState& state = session.state();
    state.examState = static_cast<int>(run.phase);
    state.currentPage = run.current;
    state.questionSecondsLeft = run.questionSeconds;
    state.settingsText = run.settings;
    state.resultsView = run.resultsView;
    state.finishCount = run.finishCount;
    state.failedCount = 2;
    state.lastQuestion = 2;
    state.lastPreTestPage = 1;
}

// Wrong outcomes here mean a candidate going back past a time limit, seeing questions the test
// hides after the finish, or leaving the test without the finish question.
const std::vector<MoveRow> moveRows = {
    {"the page shown stays", run(RunPhase::test, 1), 1, MoveOutcome::none, -1, -1},
    {"no page before the first", run(RunPhase::test, 1), -1, MoveOutcome::none, -1, -1},
    {"back from question 3 under a time limit per question", run(RunPhase::test, 2).limitPerQuestion(12),
     1, MoveOutcome::backRefused, -1, -1},
    {"on under a time limit per question", run(RunPhase::test, 1).limitPerQuestion(12), 2, MoveOutcome::show, 2, 2},
    {"back without a time limit", run(RunPhase::test, 2), 0, MoveOutcome::show, 0, 0},
    {"past the last question asks to finish", run(RunPhase::test, 2), 3, MoveOutcome::finishAsked, -1, -1},
    {"past the last failed question of a second pass", run(RunPhase::exam, 1).secondPass(),
     2, MoveOutcome::finishAsked, -1, -1},
    {"past the last pre-test page", run(RunPhase::preTest, 1), 2, MoveOutcome::pastLastPage, -1, -1},
    {"a pre-test page", run(RunPhase::preTest, 0), 1, MoveOutcome::show, 1, 1},
    {"the results page before the first question", run(RunPhase::finished, 1).with(viewing).results(1),
     0, MoveOutcome::resultsPage, -1, -1},
    {"after the results page, one page further on the slider", run(RunPhase::finished, 1).with(viewing).results(1),
     3, MoveOutcome::show, 2, 3},
    {"a finished test that hides its questions", run(RunPhase::finished, 1).results(1),
     2, MoveOutcome::viewingRefused, -1, -1},
    {"a finished test never asks to finish again", run(RunPhase::finished, 1).with(viewing),
     3, MoveOutcome::pastLastPage, -1, -1},
};

TEST(TestSessionMoves, TheRulesOfMovingBetweenPages)
{
    for (const MoveRow& row : moveRows) {
        TestSession session;
        prepare(session, row.before);
        const PageMove move = session.moveTo(row.to);
        EXPECT_EQ(move.outcome, row.outcome) << row.what;
        if (row.outcome == MoveOutcome::show) {
            EXPECT_EQ(move.page, row.page) << row.what;
            EXPECT_EQ(move.position, row.position) << row.what;
        }
        const int expectedPlace = row.outcome == MoveOutcome::resultsPage ? -1 : row.before.current;
        EXPECT_EQ(session.state().currentPage, expectedPlace) << row.what << ": only showPage moves on";
    }
}

// A move on starts the question's time again, even when it ends in the finish question; a
// refused move back keeps the seconds left.
TEST(TestSessionMoves, AMoveOnRestartsTheQuestionTimeLimit)
{
    TestSession session;
    prepare(session, run(RunPhase::test, 2).limitPerQuestion(12));
    EXPECT_EQ(session.moveTo(1).outcome, MoveOutcome::backRefused);
    EXPECT_EQ(session.state().questionSecondsLeft, 12);
    EXPECT_EQ(session.moveTo(3).outcome, MoveOutcome::finishAsked);
    EXPECT_EQ(session.state().questionSecondsLeft, 30);
}

TEST(TestSessionMoves, ShowingThePageKeepsItsPlaceAndText)
{
    TestSession session;
    prepare(session, run(RunPhase::finished, 1).with(viewing).results(2));
    const PageMove move = session.moveTo(2);
    EXPECT_FALSE(move.keepsPageLeft) << "answers are not kept after the finish";
    session.showPage(move, "<ovQuestion>second</ovQuestion>");
    EXPECT_EQ(session.state().currentPage, 2);
    EXPECT_EQ(session.state().currentPageText, "<ovQuestion>second</ovQuestion>");
    EXPECT_TRUE(session.state().controlsLive);
}

// What the window does after showing the page: the start offer on the last pre-test page, the
// correct answers inserted only while a test or an exam runs.
TEST(TestSessionMoves, TheStartOfferAndTheInsertedAnswers)
{
    const std::string inserted = "<insertCorrectAnswers>1</insertCorrectAnswers>";
    struct Row {
        const char* what;
        RunBefore before;
        int to;
        bool offersStart, inserts, keeps;
    };
    const Row rows[] = {
        {"the last pre-test page", run(RunPhase::preTest, 0), 1, true, false, true},
        {"the first pre-test page", run(RunPhase::preTest, 1), 0, false, false, true},
        {"a test that inserts its answers", run(RunPhase::test, 1).with(inserted), 2, false, true, true},
        {"an exam that inserts its answers", run(RunPhase::exam, 1).with(inserted), 2, false, true, true},
        {"a pre-test page never gets answers", run(RunPhase::preTest, 0).with(inserted), 1, true, false, true},
        {"after the finish", run(RunPhase::finished, 1).with(inserted + viewing), 2, false, false, false},
    };
    for (const Row& row : rows) {
        TestSession session;
        prepare(session, row.before);
        const PageMove move = session.moveTo(row.to);
        ASSERT_EQ(move.outcome, MoveOutcome::show) << row.what;
        EXPECT_EQ(move.offersStartTest, row.offersStart) << row.what;
        EXPECT_EQ(move.insertsBestAnswers, row.inserts) << row.what;
        EXPECT_EQ(move.keepsPageLeft, row.keeps) << row.what;
    }
}

// Each row: the seconds left before one second passes, and what the second does. Wrong events here
// mean a test that never ends, ends early, or skips a question.
TEST(TestSessionClock, TheTimeLimitsOfQuestionAndTest)
{
    struct Row {
        const char* what;
        int current;
        int questionSeconds, testSeconds;
        ClockTick question, test;
        int questionAfter, testAfter;
    };
    const Row rows[] = {
        {"no limits", 1, -1, -1, {}, {}, -1, -1},
        {"both limits count down", 1, 10, 400, {true, false, -1, false}, {true, false, -1, false}, 9, 399},
        {"the question's time ends on question 2: question 3", 1, 0, -1, {true, false, 2, false}, {}, 0, -1},
        {"the question's time ends on the last question: the finish", 2, 0, -1, {true, true, -1, false}, {}, 0, -1},
        {"the test's time ends the test", 1, -1, 0, {}, {true, true, -1, false}, -1, 0},
        {"five minutes before the end", 1, -1, 300, {}, {true, false, -1, true}, -1, 299},
    };
    for (const Row& row : rows) {
        TestSession session;
        prepare(session, run(RunPhase::test, row.current));
        session.state().questionSecondsLeft = row.questionSeconds;
        session.state().testSecondsLeft = row.testSeconds;
        const ClockTick question = session.questionClockTick();
        const ClockTick test = session.testClockTick();
        for (const auto& [tick, expected, limit] : {std::tuple{question, row.question, "question"},
                                                    std::tuple{test, row.test, "test"}}) {
            EXPECT_EQ(tick.counting, expected.counting) << row.what << ", " << limit;
            EXPECT_EQ(tick.finishes, expected.finishes) << row.what << ", " << limit;
            EXPECT_EQ(tick.nextPage, expected.nextPage) << row.what << ", " << limit;
            EXPECT_EQ(tick.fiveMinutesLeft, expected.fiveMinutesLeft) << row.what << ", " << limit;
        }
        EXPECT_EQ(session.state().questionSecondsLeft, row.questionAfter) << row.what;
        EXPECT_EQ(session.state().testSecondsLeft, row.testAfter) << row.what;
    }
}

// In the second pass only the failed questions are presented: the last of them ends the test.
TEST(TestSessionClock, TheQuestionTimeOfTheLastFailedQuestionFinishes)
{
    TestSession session;
    prepare(session, run(RunPhase::test, 1).secondPass());
    session.state().questionSecondsLeft = 0;
    EXPECT_TRUE(session.questionClockTick().finishes);
}

} // namespace
