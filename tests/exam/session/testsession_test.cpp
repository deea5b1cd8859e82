// The test run's rules without a window: each row is a run in some phase, the page asked for,
// and what the move comes to, with the state the session leaves behind.
#include "testsession.h"
#include "testsessionprobe.h"

#include "fixedrandom.h"
#include "tagtext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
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

// These runs open no bank.
QuietBankHost noBank;

void prepare(TestSession& session, const RunBefore& run)
{
    ExamState& state = TestSessionProbe::state(session);
    state.phase = run.phase;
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
        TestSession session(noBank);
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
    TestSession session(noBank);
    prepare(session, run(RunPhase::test, 2).limitPerQuestion(12));
    EXPECT_EQ(session.moveTo(1).outcome, MoveOutcome::backRefused);
    EXPECT_EQ(session.state().questionSecondsLeft, 12);
    EXPECT_EQ(session.moveTo(3).outcome, MoveOutcome::finishAsked);
    EXPECT_EQ(session.state().questionSecondsLeft, 30);
}

TEST(TestSessionMoves, ShowingThePageKeepsItsPlaceAndText)
{
    TestSession session(noBank);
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
        TestSession session(noBank);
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
        TestSession session(noBank);
        prepare(session, run(RunPhase::test, row.current));
        TestSessionProbe::state(session).questionSecondsLeft = row.questionSeconds;
        TestSessionProbe::state(session).testSecondsLeft = row.testSeconds;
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
    TestSession session(noBank);
    prepare(session, run(RunPhase::test, 1).secondPass());
    TestSessionProbe::state(session).questionSecondsLeft = 0;
    EXPECT_TRUE(session.questionClockTick().finishes);
}

// Each row: a bank of three questions, the test's settings and the random draws; the questions
// the test presents and the mode it runs in. A wrong order here means candidates of one test
// meeting other questions than the settings ask for.
TEST(TestSessionStart, TheQuestionsChosenAndTheModeOfTheTest)
{
    const std::string bank = "<numQinBank>3</numQinBank>";
    struct Row {
        const char* what;
        std::string settings;
        std::uint32_t draw; // 0: the first question left, else the last
        std::vector<int> presented;
        bool exam, survey, cover;
    };
    const Row rows[] = {
        {"all three in bank order", "", 0, {0, 1, 2}, false, false, false},
        {"2 of 3 at random, kept in bank order", "<NumberOfQuestions>2</NumberOfQuestions>", 1, {1, 2}, false, false, false},
        {"2 of 3 at random, in the order drawn",
         "<NumberOfQuestions>2</NumberOfQuestions><PresentInRandomOrder>1</PresentInRandomOrder>", 1, {2, 1},
         false, false, false},
        {"more asked for than the bank holds", "<NumberOfQuestions>7</NumberOfQuestions>", 0, {0, 1, 2}, false, false, false},
        {"an exam", "<isExam>1</isExam><showBackgroundCover>1</showBackgroundCover>", 0, {0, 1, 2}, true, false, false},
        {"a survey", "<isSurvey>1</isSurvey><showBackgroundCover>1</showBackgroundCover>", 0, {0, 1, 2}, false, true, false},
        {"a test with the cover behind", "<showBackgroundCover>1</showBackgroundCover>", 0, {0, 1, 2}, false, false, true},
    };
    for (const Row& row : rows) {
        testenv::FixedRandom random([&row](std::uint32_t bound) { return row.draw == 0 ? 0 : bound - 1; });
        TestSession session(noBank);
        TestSessionProbe::state(session).settingsText = bank + row.settings;
        TestSessionProbe::state(session).startTestRequested = true;
        const TestStart start = session.startTest();
        ASSERT_TRUE(start.hasQuestions) << row.what;
        const std::vector<int> presented(session.state().questionOrder.begin(),
                                         session.state().questionOrder.begin() + session.state().lastQuestion + 1);
        EXPECT_EQ(presented, row.presented) << row.what;
        EXPECT_EQ(start.exam, row.exam) << row.what;
        EXPECT_EQ(start.survey, row.survey) << row.what;
        EXPECT_EQ(start.coverBehind, row.cover) << row.what;
        EXPECT_FALSE(session.state().startTestRequested) << row.what;
        EXPECT_FALSE(getTag(session.state().settingsText, "testStartDate").empty()) << row.what;
    }
}

TEST(TestSessionStart, ABankWithoutQuestionsStartsNoTest)
{
    TestSession session(noBank);
    TestSessionProbe::state(session).settingsText = "<numQinBank>0</numQinBank>";
    EXPECT_FALSE(session.startTest().hasQuestions);
    EXPECT_EQ(session.state().phase, RunPhase::idle);
}

// The test runs with its limits and every question unanswered; an attempt taken up again starts
// at its question with the time it had left, a question beyond the test at the last one.
TEST(TestSessionStart, TheTestBeginsWithItsLimitsAndFirstPage)
{
    struct Row {
        const char* what;
        bool exam;
        std::string resumed;
        RunPhase phase;
        int testSeconds, firstPage;
    };
    const Row rows[] = {
        {"a new test", false, "", RunPhase::test, 600, 0},
        {"an exam", true, "", RunPhase::exam, 600, 0},
        {"taken up again at question 2", false, "<questionPos>1</questionPos><qo5>60</qo5>", RunPhase::test, 540, 1},
        {"a question beyond the test", false, "<questionPos>9</questionPos>", RunPhase::test, 600, 2},
    };
    for (const Row& row : rows) {
        TestSession session(noBank);
        TestSessionProbe::state(session).settingsText = "<numQinBank>3</numQinBank><TimeLimit>10</TimeLimit>";
        TestStart start = session.startTest();
        start.exam = row.exam;
        const TestBegun begun = session.beginTest(start, row.resumed);
        EXPECT_EQ(session.phase(), row.phase) << row.what;
        EXPECT_EQ(session.state().testSecondsLeft, row.testSeconds) << row.what;
        EXPECT_EQ(begun.times.testSecondsLeft, row.testSeconds) << row.what;
        EXPECT_EQ(begun.firstPage, row.firstPage) << row.what;
        for (int page = 0; page <= 2; ++page)
            EXPECT_TRUE(session.state().unansweredPages[static_cast<std::size_t>(page)]) << row.what << ", " << page;
    }
}

// A button page worth `worth` when selected, with the candidate's answer.
std::string buttonPage(int worth, bool selected)
{
    return "<ovQuestion><ResultsText>-empty45646-</ResultsText><ovButton><buttonType>0</buttonType>"
           "<buttonMarkIfSelected>" + std::to_string(worth) + "</buttonMarkIfSelected><buttonMarkIfNotSelected>0"
           "</buttonMarkIfNotSelected><userAnswer>" + (selected ? "1" : "0") + "</userAnswer></ovButton></ovQuestion>";
}

bool holds(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Each row: three answered questions (bank questions 0 and 1 in Maths, 2 in none) and the test's
// settings; the failed questions, the category lines and the offer of a second pass. A fault here
// misfiles a candidate's result or hides a category from the report.
TEST(TestSessionFinish, AFinishWithCategories)
{
    const std::string categories = "<ovCategories><ovCategory>Maths</ovCategory><ovCategory>Art</ovCategory></ovCategories>";
    struct Row {
        const char* what;
        std::string settings;
        std::vector<bool> answered; // by bank question
        int failed;
        bool mathsLine, artHasNoMarks, offered;
    };
    const Row rows[] = {
        {"all right", categories, {true, true, true}, 0, true, true, false},
        {"one Maths question wrong", categories, {true, false, true}, 1, true, true, false},
        {"a second pass offered below 70 %", categories + "<representFailedQs>1</representFailedQs>",
         {false, false, true}, 2, true, true, true},
        {"a survey marks nothing", categories + "<isSurvey>1</isSurvey><representFailedQs>1</representFailedQs>",
         {false, false, false}, 0, false, false, false},
    };
    for (const Row& row : rows) {
        TestSession session(noBank);
        ExamState& state = TestSessionProbe::state(session);
        state.setText(47, "Category:");
        state.setText(48, "No marked answers.");
        state.settingsText = row.settings;
        state.questionCategories = TextList{"<cat>Maths</cat>", "<cat>Maths</cat>", ""};
        state.lastQuestion = 2;
        state.finishCount = 1;
        for (std::size_t k = 0; k < 3; ++k) {
            state.questionTexts[k] = buttonPage(1, row.answered[k]);
            state.questionDecoded[k] = true;
        }
        int steps = 0;
        const TestMarked marked = session.markTest([&steps] { ++steps; });
        EXPECT_EQ(state.failedCount, row.failed) << row.what;
        EXPECT_EQ(holds(state.resultsLines, "<line>Category: Maths</line><ovBold>"), row.mathsLine) << row.what;
        EXPECT_EQ(holds(state.resultsLines, "<line>No marked answers.</line><ovIndent>"), row.artHasNoMarks) << row.what;
        EXPECT_EQ(marked.secondPassOffered, row.offered) << row.what;
        EXPECT_EQ(marked.marks.survey, !row.mathsLine) << row.what;
        EXPECT_EQ(steps, marked.marks.survey ? 0 : 3) << row.what << ": one step per question marked";
    }
}

// Each row: a run in a phase; the highest place of its pages. A wrong place puts the slider on
// another page than the one shown, and a drop turns to a page other than the one aimed at.
TEST(TestSessionPlaces, TheLastPositionFollowsThePhaseOfTheRun)
{
    struct Row {
        const char* what;
        RunPhase phase;
        int finishCount, failedCount, resultsView;
        int last;
    };
    const Row rows[] = {
        {"during the test: the last question", RunPhase::test, 0, 0, 0, 9},
        {"the second pass: the last failed question", RunPhase::test, 2, 3, 0, 2},
        {"finished with a results page first", RunPhase::finished, 1, 0, 1, 10},
        {"finished without one", RunPhase::finished, 1, 0, 0, 9},
        {"the pre-test pages", RunPhase::preTest, 0, 0, 0, 2},
    };
    for (const Row& row : rows) {
        TestSession session(noBank);
        ExamState& state = TestSessionProbe::state(session);
        state.lastQuestion = 9;
        state.lastPreTestPage = 2;
        state.phase = row.phase;
        state.finishCount = row.finishCount;
        state.failedCount = row.failedCount;
        state.resultsView = row.resultsView;
        EXPECT_EQ(session.lastPosition(), row.last) << row.what;
    }
}

// Each row: the page's finish tag, whether its sound and its videos ended; what the tick does
// and which of the two was asked. A wrong step turns a page while its sound still plays, or leaves
// a timed page standing for ever.
TEST(TestSessionPages, APageFinishesByItselfAsItsFinishTagSays)
{
    const std::string withSound = "<qFinish>-1</qFinish><questionAudioAbs>question.wav</questionAudioAbs>";
    struct Row {
        const char* what;
        RunBefore before;
        std::string page;
        bool soundEnded, videoEnded;
        PageFinishStep step;
        bool asksSound, asksVideo;
    };
    const Row rows[] = {
        {"no finish tag: the timer stops", run(RunPhase::test, 1), "", false, false, PageFinishStep::stops, false, false},
        {"after its seconds", run(RunPhase::test, 1), "<qFinish>5</qFinish>", false, false, PageFinishStep::turns,
         false, false},
        {"its sound still plays", run(RunPhase::test, 1), withSound, false, true, PageFinishStep::waits, true, false},
        {"its sound ended", run(RunPhase::test, 1), withSound, true, false, PageFinishStep::turns, true, false},
        {"no question sound: it waits for none that will end",
         run(RunPhase::test, 1), "<qFinish>-1</qFinish><questionAudioAbs>0</questionAudioAbs>", true, true,
         PageFinishStep::waits, false, false},
        {"its videos still play", run(RunPhase::test, 1), "<qFinish>0</qFinish>", true, false, PageFinishStep::waits,
         false, true},
        {"a video ended", run(RunPhase::preTest, 1), "<qFinish>0</qFinish>", false, true, PageFinishStep::turns,
         false, true},
        {"after the finish the page stays", run(RunPhase::finished, 1), "<qFinish>5</qFinish>", true, true,
         PageFinishStep::waits, false, false},
    };
    for (const Row& row : rows) {
        TestSession session(noBank);
        prepare(session, row.before);
        TestSessionProbe::state(session).currentPageText = "<ovQuestion>" + row.page + "</ovQuestion>";
        bool askedSound = false, askedVideo = false;
        const PageFinishStep step = session.pageFinishTick([&] { askedSound = true; return row.soundEnded; },
                                                           [&] { askedVideo = true; return row.videoEnded; });
        EXPECT_EQ(step, row.step) << row.what;
        EXPECT_EQ(askedSound, row.asksSound) << row.what;
        EXPECT_EQ(askedVideo, row.asksVideo) << row.what;
    }
}

// Each row: the page's finish tag and whether it has videos; how its timer is set. A timer left
// running from the page before would turn this page early.
TEST(TestSessionPages, ThePageShownSetsItsFinishTimer)
{
    using Action = PageFinishTimer::Action;
    struct Row {
        const char* what;
        std::string page;
        bool videos;
        Action action;
        int intervalMs;
    };
    const Row rows[] = {
        {"no finish tag", "", true, Action::stop, 0},
        {"below -2 is no finish", "<qFinish>-7</qFinish>", true, Action::stop, 0},
        {"after the question sound", "<qFinish>-1</qFinish><questionAudioAbs>q.wav</questionAudioAbs>", false,
         Action::start, 500},
        {"no question sound", "<qFinish>-1</qFinish><questionAudioAbs>0</questionAudioAbs>", false, Action::leave, 0},
        {"after a video", "<qFinish>0</qFinish>", true, Action::start, 500},
        {"no video to wait for", "<qFinish>0</qFinish>", false, Action::leave, 0},
        {"after 5 seconds", "<qFinish>5</qFinish>", false, Action::start, 5000},
        {"seconds beyond the timer's range", "<qFinish>2000000000</qFinish>", false, Action::start, INT32_MAX},
    };
    for (const Row& row : rows) {
        TestSession session(noBank);
        prepare(session, run(RunPhase::test, 1));
        TestSessionProbe::state(session).currentPageText = "<ovQuestion>" + row.page + "</ovQuestion>";
        const PageFinishTimer timer = session.pageFinishTimer(row.videos);
        EXPECT_EQ(timer.action, row.action) << row.what;
        EXPECT_EQ(timer.intervalMs, row.intervalMs) << row.what;
    }
}

TEST(TestSessionPages, APausedPageStays)
{
    TestSession session(noBank);
    prepare(session, run(RunPhase::test, 1));
    TestSessionProbe::state(session).currentPageText = "<qFinish>5</qFinish>";
    session.setPaused(true);
    EXPECT_EQ(session.pageFinishTick({}, {}), PageFinishStep::waits);
    session.setPaused(false);
    EXPECT_EQ(session.pageFinishTick({}, {}), PageFinishStep::turns);
}

// The page kept with its answers: the question's own text follows it, the feedback and the
// unanswered mark go to the place shown; numbers outside the test change nothing.
TEST(TestSessionPages, ThePageShownIsKeptWithItsAnswers)
{
    TestSession session(noBank);
    prepare(session, run(RunPhase::test, 1));
    const ExamState& state = session.state();
    AnswerLists answers("outside");
    answers.add(AnswerLists::Kind::field, "<userAnswer>Paris</userAnswer>");
    session.keepQuestionPage(7, "<ovQuestion>answered</ovQuestion>", answers);
    EXPECT_EQ(state.currentPageText, "<ovQuestion>answered</ovQuestion>");
    EXPECT_EQ(state.questionTexts[7], "<ovQuestion>answered</ovQuestion>");
    EXPECT_EQ(state.attempt.questionCodes[7], "'Paris'") << "the page's answers are the question's";
    EXPECT_EQ(state.attempt.questionTexts[7], "'Paris'");
    session.keepQuestionPage(-1, "<ovQuestion>no question</ovQuestion>", AnswerLists("outside"));
    EXPECT_EQ(state.currentPageText, "<ovQuestion>no question</ovQuestion>");
    EXPECT_EQ(state.questionTexts[7], "<ovQuestion>answered</ovQuestion>");
    session.keepPreTestPage("<ovQuestion>pre-test</ovQuestion>", answers);
    EXPECT_EQ(state.preTestTexts[1], "<ovQuestion>pre-test</ovQuestion>");
    EXPECT_EQ(state.attempt.preTestCodes[1], "'Paris'");

    session.notePageProblem("ovNote", "The video is missing.");
    EXPECT_EQ(getTag(state.currentPageText, "ovNote"), "The video is missing.");
    session.keepPageFeedback("<fb>kept</fb>");
    EXPECT_EQ(state.pageFeedbackTexts[1], "<fb>kept</fb>");
    session.markPageAnswered(2, false);
    EXPECT_TRUE(state.unansweredPages[2]);
    session.markPageAnswered(2, true);
    EXPECT_FALSE(state.unansweredPages[2]);
    session.markPageAnswered(static_cast<int>(examcapacity::questions), true);
}

// The requests the window carries out at its next tick: each is taken once.
TEST(TestSessionRequests, AnActionIsTakenOnceAndTheServerPageAskedAgain)
{
    TestSession session(noBank);
    session.requestAction("2");
    EXPECT_EQ(session.takeAction(), "2");
    EXPECT_EQ(session.takeAction(), "");
    session.enterServerAction("CourseMaths");
    session.requestServerActionAgain();
    EXPECT_EQ(session.takeAction(), "CourseMaths");
    session.requestServerActionAgain();
    EXPECT_EQ(session.takeAction(), "") << "the server page is asked for once";
}

// Pages in the language's character set follow a new language's; a bank's own set stays.
TEST(TestSessionLanguage, ThePagesCharacterSetFollowsTheLanguagesUnlessTheBankHasItsOwn)
{
    struct Row {
        const char* what;
        int pageBefore, languageBefore, newLanguage, pageAfter;
    };
    const Row rows[] = {
        {"pages in the language's set", 1, 1, 204, 204},
        {"a bank's own set", 238, 1, 204, 238},
    };
    for (const Row& row : rows) {
        TestSession session(noBank);
        TestSessionProbe::state(session).pageCharset = row.pageBefore;
        TestSessionProbe::state(session).languageCharset = row.languageBefore;
        session.setLanguageCharset(row.newLanguage);
        EXPECT_EQ(session.state().pageCharset, row.pageAfter) << row.what;
        EXPECT_EQ(session.state().languageCharset, row.newLanguage) << row.what;
    }
    TestSession session(noBank);
    session.setFont(std::nullopt, 12);
    EXPECT_EQ(session.state().fontName, "Tahoma") << "a font the language does not name stays";
    EXPECT_EQ(session.state().fontSize, 12);
    session.keepHintText(3, "Go back");
    session.keepHintText(-1, "outside");
    session.keepHintText(static_cast<int>(examcapacity::hintTexts), "outside");
    EXPECT_EQ(session.state().hintTexts[3], "Go back");
}

// Each row: the failed questions of a first finish and the test's limits; the second pass's
// seconds and whether each clock runs. Wrong seconds give the candidate too much or too little
// time for the questions taken again.
TEST(TestSessionFinish, TheSecondPassSharesOutTheTestsTime)
{
    struct Row {
        const char* what;
        std::string settings;
        bool testClock, questionClock;
        int testSeconds, questionSeconds;
    };
    const Row rows[] = {
        {"no limits", "", false, false, -1, -1},
        {"10 minutes: 1 of 4 failed", "<TimeLimit>10</TimeLimit>", true, false, 210, -1},
        {"a limit per question", "<TimeLimitPerQ>30</TimeLimitPerQ>", false, true, -1, 30},
    };
    for (const Row& row : rows) {
        TestSession session(noBank);
        prepare(session, run(RunPhase::finished, 1).with(row.settings));
        TestSessionProbe::state(session).lastQuestion = 3;
        TestSessionProbe::state(session).failedCount = 1;
        TestSessionProbe::state(session).testSecondsLeft = 5;
        TestSessionProbe::state(session).questionSecondsLeft = 5;
        EXPECT_EQ(session.beginSecondPass(), row.testClock) << row.what;
        EXPECT_EQ(session.state().finishCount, 2) << row.what;
        EXPECT_EQ(session.state().testSecondsLeft, row.testSeconds) << row.what;
        EXPECT_EQ(session.state().questionSecondsLeft, -1) << row.what << ": not before the first page";
        EXPECT_TRUE(session.isPastLastPage(session.state().currentPage)) << row.what << ": no page stored";
        EXPECT_EQ(session.startQuestionClock(), row.questionClock) << row.what;
        EXPECT_EQ(session.state().questionSecondsLeft, row.questionSeconds) << row.what;
    }
}

// The finish starts the results afresh: a second finish must not carry the first one's lines.
TEST(TestSessionFinish, TheFinishBeginsTheResultsAfresh)
{
    for (const bool survey : {false, true}) {
        TestSession session(noBank);
        prepare(session, run(RunPhase::test, 1).with(survey ? "<isSurvey>1</isSurvey>" : ""));
        ExamState& state = TestSessionProbe::state(session);
        state.setText(126, "Thank you.");
        state.resultsLines = {"<line>an earlier finish</line>"};
        state.correctLines = {"<line>an earlier question</line>"};
        state.finishCount = 1;
        session.beginFinish("20260102", "2 January 2026", {});
        EXPECT_EQ(getTag(state.settingsText, "testEndDate"), "20260102");
        EXPECT_EQ(getTag(state.settingsText, "testEndDisplayDate"), "2 January 2026");
        EXPECT_EQ(state.failedCount, 0);
        EXPECT_EQ(state.finishCount, 2);
        EXPECT_FALSE(holds(state.resultsLines, "<line>an earlier finish</line>"));
        EXPECT_TRUE(state.correctLines.empty());
        EXPECT_EQ(holds(state.resultsLines, "<line>Thank you.</line><size>12</size><ovBold>"), survey);
        EXPECT_EQ(state.summaryPlaceholder.has_value(), !survey);

        session.finishTest();
        EXPECT_EQ(session.phase(), RunPhase::finished);
        EXPECT_EQ(state.currentPage, -1);
    }
}

// A results file shown from its bank: the order keeps the questions the bank still has, the test
// as many as it had, no more than the bank holds.
TEST(TestSessionResults, AResultsFilesQuestionsAreShownFromTheirBank)
{
    struct Row {
        const char* what;
        std::string settings;
        std::vector<int> order;
        int lastInBank;
        std::vector<int> presented;
    };
    const Row rows[] = {
        {"as taken", "<NumberOfQuestions>3</NumberOfQuestions>", {2, 0, 1}, 2, {2, 0, 1}},
        {"a bank grown smaller", "<NumberOfQuestions>3</NumberOfQuestions>", {2, 0, 1}, 1, {0, 1}},
        {"no number of questions: the whole bank", "", {1, 0}, 1, {1, 0}},
    };
    for (const Row& row : rows) {
        TestSession session(noBank);
        session.useResultsSettings("<VerboseResults>1</VerboseResults>" + row.settings);
        resultsfile::Content content;
        content.questionOrder = row.order;
        content.questionPages = {{0, "<ovQuestion>first</ovQuestion>"}, {2, "<ovQuestion>third</ovQuestion>"}};
        session.presentResultsQuestions(content, row.lastInBank);
        const ExamState& state = session.state();
        const std::vector<int> presented(state.questionOrder.begin(), state.questionOrder.begin() + state.lastQuestion + 1);
        EXPECT_EQ(presented, row.presented) << row.what;
        EXPECT_TRUE(state.questionDecoded[0]) << row.what;
        EXPECT_EQ(state.questionDecoded[2], row.lastInBank >= 2) << row.what << ": no page beyond the bank";
    }
}

// What the test lets the candidate keep decides the Save and Print commands and whether leaving
// the test asks first: a setting other than 1 keeps nothing.
TEST(TestSessionResults, TheResultsToKeepFollowTheTestsSettings)
{
    struct Row {
        const char* settings;
        bool saving, printing, any;
    };
    const Row rows[] = {
        {"", false, false, false},
        {"<allowSaving>1</allowSaving>", true, false, true},
        {"<allowPrinting>1</allowPrinting>", false, true, true},
        {"<allowSaving>1</allowSaving><allowPrinting>1</allowPrinting>", true, true, true},
        {"<allowSaving>2</allowSaving><allowPrinting>0</allowPrinting>", false, false, false},
    };
    for (const Row& row : rows) {
        TestSession session(noBank);
        TestSessionProbe::state(session).settingsText = row.settings;
        const TestSession::ResultsKeeping keeping = session.resultsKeeping();
        EXPECT_EQ(keeping.saving, row.saving) << row.settings;
        EXPECT_EQ(keeping.printing, row.printing) << row.settings;
        EXPECT_EQ(keeping.any(), row.any) << row.settings;
    }
}

// What the window says first and does when the candidate leaves the run: the notice, the Yes/No
// question with its default, and the outcome.
using LeaveOutcome = LeaveStep::Outcome;
const LeaveStep leaves{};
const LeaveStep logsOff{0, false, false, LeaveOutcome::logOffThenLeave};
const LeaveStep staysUnasked{0, false, false, LeaveOutcome::stay};

LeaveStep notice(int message)
{
    return {message, false, false, LeaveOutcome::stay};
}

LeaveStep question(int message)
{
    return {message, true, false, LeaveOutcome::leave};
}

void expectStep(const TestSession& session, LeavingFor road, bool serverSession, const LeaveStep& expected,
                const std::string& what)
{
    const LeaveStep step = session.leave(road, serverSession);
    EXPECT_EQ(step.message, expected.message) << what;
    EXPECT_EQ(step.question, expected.question) << what;
    EXPECT_EQ(step.defaultNo, expected.defaultNo) << what;
    EXPECT_EQ(step.outcome, expected.outcome) << what;
}

// What each road says in each phase of a test that lets the candidate save and print results, on
// a page (an exam, the pre-test, a test, a finished test not yet kept). A road added to LeavingFor
// must be named here before this compiles. A wrong cell loses answers or a finished result
// unasked (Connect and a server page once dropped a finished result), or lets the candidate out
// of an exam.
struct RoadOnAPage {
    const char* what;
    std::array<LeaveStep, 4> byPhase;
};

RoadOnAPage roadOnAPage(LeavingFor road, bool serverSession)
{
    const LeaveStep logsOffAsked18{18, true, false, LeaveOutcome::logOffThenLeave};
    switch (road) {
    // The contents page item, a server menu item and a course's View button are one road.
    case LeavingFor::serverPage: return {"a server page", {notice(105), question(106), question(107), question(196)}};
    case LeavingFor::anotherBank: return {"another bank", {notice(72), question(73), question(74), question(75)}};
    case LeavingFor::resultsFile: return {"a results file", {notice(59), question(60), question(61), question(62)}};
    case LeavingFor::connecting:
        return serverSession ? RoadOnAPage{"the log-off", {notice(172), question(173), question(174), question(198)}}
                             : RoadOnAPage{"the log-on", {notice(105), question(106), question(107), question(197)}};
    case LeavingFor::closing:
        return serverSession ? RoadOnAPage{"closing",
                                           {notice(16), logsOff, LeaveStep{17, true, true, LeaveOutcome::logOffThenLeave}, logsOffAsked18}}
                             : RoadOnAPage{"closing", {notice(16), leaves, question(17), question(18)}};
    case LeavingFor::loggedOff:
        // Nobody is asked: the run ends, but a finished result not yet kept stays on the screen.
        return {"the session's end", {leaves, leaves, leaves, staysUnasked}};
    }
    return {nullptr, {}};
}

// Every road, with and without a server session, in each phase on a page and on a contents page.
// A contents page is a page of links in the test phase with saving allowed: no road asks there
// (Connect and a server page once asked 107, "its answers will be lost"), and closing a server
// session still logs off first.
TEST(TestSessionLeaving, EachRoadAsksInEachPhaseOnAPageAndNothingOnAContentsPage)
{
    const RunPhase phases[] = {RunPhase::exam, RunPhase::preTest, RunPhase::test, RunPhase::finished};
    const char* const phaseNames[] = {"an exam", "the pre-test", "a test", "a finished test"};
    // Every road in turn: the first value past the last road is named by none.
    for (int n = 0; roadOnAPage(static_cast<LeavingFor>(n), false).what; ++n)
        for (const bool serverSession : {false, true}) {
            const auto road = static_cast<LeavingFor>(n);
            const RoadOnAPage onAPage = roadOnAPage(road, serverSession);
            const bool logsOffFirst = road == LeavingFor::closing && serverSession;
            for (const bool contentsPage : {false, true})
                for (std::size_t p = 0; p < std::size(phases); ++p) {
                    TestSession session(noBank);
                    ExamState& state = TestSessionProbe::state(session);
                    state.phase = phases[p];
                    state.settingsText = "<allowSaving>1</allowSaving><allowPrinting>1</allowPrinting>";
                    state.isContentList = contentsPage;
                    const LeaveStep expected = !contentsPage ? onAPage.byPhase[p] : logsOffFirst ? logsOff : leaves;
                    expectStep(session, road, serverSession, expected,
                               std::string(onAPage.what) + (serverSession ? " in a session" : "") + " from "
                                   + phaseNames[p] + (contentsPage ? " on a contents page" : ""));
                }
        }
}

// Each row: a road out of the run, the run's phase and the test's settings, whether the candidate
// is logged on to a server; what the window says first and does. Either setting alone keeps
// results worth a question; without both, or once the results were kept, nothing is asked;
// closing after the finish asks only where the results could still be saved; a preview closes
// unasked.
TEST(TestSessionLeaving, WhatTheTestKeepsDecidesTheQuestion)
{
    const std::string saving = "<allowSaving>1</allowSaving>";
    const std::string printing = "<allowPrinting>1</allowPrinting>";
    const std::string both = saving + printing;
    const std::string preview = "<questionPreview>1</questionPreview>" + both;
    struct Row {
        const char* what;
        LeavingFor road;
        RunPhase phase;
        std::string settings;
        bool serverSession = false;
        LeaveStep step;
    };
    const Row rows[] = {
        {"another bank from the pre-test", LeavingFor::anotherBank, RunPhase::preTest, saving, false, question(73)},
        {"another bank from a test", LeavingFor::anotherBank, RunPhase::test, printing, false, question(74)},
        {"another bank after finishing", LeavingFor::anotherBank, RunPhase::finished, saving, false, question(75)},
        {"another bank after the results were kept", LeavingFor::anotherBank, RunPhase::resultsShown, saving, false, leaves},
        {"another bank from a test that keeps nothing", LeavingFor::anotherBank, RunPhase::test, "", false, leaves},
        {"a results file from the pre-test", LeavingFor::resultsFile, RunPhase::preTest, printing, false, question(60)},
        {"a results file from a test", LeavingFor::resultsFile, RunPhase::test, saving, false, question(61)},
        {"a results file after finishing", LeavingFor::resultsFile, RunPhase::finished, printing, false, question(62)},
        {"a server page from the pre-test", LeavingFor::serverPage, RunPhase::preTest, saving, true, question(106)},
        {"a server page from a test", LeavingFor::serverPage, RunPhase::test, printing, true, question(107)},
        {"the log-on from the pre-test", LeavingFor::connecting, RunPhase::preTest, saving, false, question(106)},
        {"the log-on from a test", LeavingFor::connecting, RunPhase::test, printing, false, question(107)},
        {"the log-off from the pre-test", LeavingFor::connecting, RunPhase::preTest, saving, true, question(173)},
        {"the log-off from a test", LeavingFor::connecting, RunPhase::test, printing, true, question(174)},
        {"the log-on from a test that keeps nothing", LeavingFor::connecting, RunPhase::test, "", false, leaves},
        {"the log-on after finishing, printing only", LeavingFor::connecting, RunPhase::finished, printing, false, question(197)},
        {"the log-off after finishing, saving only", LeavingFor::connecting, RunPhase::finished, saving, true, question(198)},
        {"the log-off after the results were kept", LeavingFor::connecting, RunPhase::resultsShown, both, true, leaves},
        {"a server page after finishing a test that keeps nothing", LeavingFor::serverPage, RunPhase::finished, "", true, leaves},
        {"closing a preview", LeavingFor::closing, RunPhase::exam, preview, true, leaves},
        {"closing a session's test that keeps nothing", LeavingFor::closing, RunPhase::idle, "", true, logsOff},
        {"closing an exam without saving or printing", LeavingFor::closing, RunPhase::exam, "", false, notice(16)},
        {"closing with saving and printing off", LeavingFor::closing, RunPhase::test, "", false, leaves},
        {"closing a test with printing only", LeavingFor::closing, RunPhase::test, printing, false, question(17)},
        {"closing after finishing, saving allowed", LeavingFor::closing, RunPhase::finished, saving, false, question(18)},
        {"closing after finishing, printing only", LeavingFor::closing, RunPhase::finished, printing, false, leaves},
        {"closing a session after finishing, printing only", LeavingFor::closing, RunPhase::finished, printing, true, logsOff},
        {"the session's end after finishing, printing only", LeavingFor::loggedOff, RunPhase::finished, printing, true, staysUnasked},
        {"the session's end after finishing a test that keeps nothing", LeavingFor::loggedOff, RunPhase::finished, "", true, leaves},
        {"the session's end after the results were kept", LeavingFor::loggedOff, RunPhase::resultsShown, both, true, leaves},
        {"closing after the results were kept", LeavingFor::closing, RunPhase::resultsShown, both, false, leaves},
        {"closing with no test", LeavingFor::closing, RunPhase::idle, both, false, leaves},
    };
    for (const Row& row : rows) {
        TestSession session(noBank);
        ExamState& state = TestSessionProbe::state(session);
        state.phase = row.phase;
        state.settingsText = row.settings;
        expectStep(session, row.road, row.serverSession, row.step, row.what);
    }
}

// The results file holds only the pages decoded (a page never shown has no answers and would
// come back as a stale text), the order as far as the last question presented, the bank beside
// the file by a relative path, and the photographs of the second folder before the first's,
// leaving out an empty one.
TEST(TestSessionResults, TheResultsFileHoldsWhatTheRunKept)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string root = folder.path().toStdString();
    const auto photograph = [](const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; };
    std::filesystem::create_directories(root + "/first");
    std::filesystem::create_directories(root + "/second");
    photograph(root + "/first/a.jpg", "A");
    photograph(root + "/first/b.jpg", "");
    photograph(root + "/second/c.jpg", "C");

    TestSession session(noBank);
    ExamState& state = TestSessionProbe::state(session);
    state.bankPath = root + "/tests/bank.ovb";
    state.settingsText = "<TestName>Rivers</TestName>";
    state.photoFolder = root + "/first/";
    state.secondPhotoFolder = root + "/second/";
    state.lastQuestion = 1;
    state.questionOrder[0] = 2;
    state.questionOrder[1] = 0;
    state.questionOrder[2] = 1;
    state.questionTexts[0] = "<ovQuestion>first</ovQuestion>";
    state.questionDecoded[0] = true;
    state.questionTexts[1] = "<ovQuestion>stale</ovQuestion>";
    state.preTestTexts[1] = "<ovQuestion>name</ovQuestion>";
    state.preTestDecoded[1] = true;

    const resultsfile::Content content = session.resultsFileContent(root + "/results/r.ovr", "{\\rtf1 d}", "{\\rtf1 s}");
    EXPECT_EQ(content.bankPathAbs, root + "/tests/bank.ovb");
    EXPECT_EQ(content.bankPathRel, "../tests/bank.ovb");
    EXPECT_EQ(content.settingsText, "<TestName>Rivers</TestName>");
    EXPECT_EQ(content.questionPages, (std::map<int, std::string>{{0, "<ovQuestion>first</ovQuestion>"}}));
    EXPECT_EQ(content.preTestPages, (std::map<int, std::string>{{1, "<ovQuestion>name</ovQuestion>"}}));
    EXPECT_EQ(content.questionOrder, (std::vector<int>{2, 0}));
    EXPECT_EQ(content.photographs, (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(content.detailedRtf, "{\\rtf1 d}");
    EXPECT_EQ(content.summaryRtf, "{\\rtf1 s}");
}

} // namespace
