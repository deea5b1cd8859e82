#pragma once
// A test run without its window: the run's state and phase, its bank, and the rules of opening
// the bank, moving between its pages and timing them. The exam window shows what the session's
// steps return and hands it what the candidate does.

#include "exambankreader.h"
#include "examstate.h"
#include "testmarking.h"
#include "testtimes.h"
#include "testtotals.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The phase of a run, in the order a run goes through them.
enum class RunPhase { idle, preTest, test, exam, finished, resultsShown };

// What a move to another page comes to, in the order its rules are tried.
enum class MoveOutcome {
    none,           // no page, or the page shown
    backRefused,    // each question has a time limit: no going back
    resultsPage,    // a finished test shows its results page in place of the page before the first
    viewingRefused, // a finished test whose questions may not be seen again
    pastLastPage,   // beyond the last page
    finishAsked,    // beyond the last page of a running test: the candidate is asked to finish
    show,           // the page is shown
};

struct PageMove {
    MoveOutcome outcome = MoveOutcome::none;
    // show: the page of the presented order (the pre-test page during the pre-test) and its place
    // on the slider, one further on while a finished test's results page comes first.
    int page = -1;
    int position = -1;
    bool preTestPage = false;
    bool keepsPageLeft = false;      // the answers of the page left are kept (not after the finish)
    bool insertsBestAnswers = false; // the test shows the correct answers as the candidate's
    bool offersStartTest = false;    // the last pre-test page offers the start of the test
};

// What one second did to a time limit.
struct ClockTick {
    bool counting = false;        // the limit runs: its count-down is shown
    bool finishes = false;        // the test ends: its time ran out, or the last question's did
    int nextPage = -1;            // a question's time ran out before the last: the page to move to
    bool fiveMinutesLeft = false; // the test's time: the warning five minutes before its end
};

// What opening a bank came to: the window shows the messages, then the notice.
struct BankOpened {
    bool opened = false;
    std::vector<std::string> messages; // plain messages, in order
    int notice = 0;                    // a language notice (0: none)
    std::string password;              // the bank's password to ask for ("": none)
};

// What starting the test came to; the window sets itself up for it, then calls beginTest.
struct TestStart {
    bool hasQuestions = false; // false: the bank has no questions, and the run goes back to idle
    bool exam = false;         // exam mode: the window locked to the test
    bool survey = false;       // no marking: neither Mark nor Cheat
    bool coverBehind = false;  // a test with the cover window behind it
    bool finishable = false;   // the Finish button takes input (not in a question preview)
};

// The test under way.
struct TestBegun {
    TestTimes times; // the time limits it starts with
    int firstPage = 0;
};

// The taken test marked: the marks and totals the server client is given, and whether the
// candidate is offered a second pass over the questions that did not earn their maximum.
struct TestMarked {
    testmarking::TestMarks marks;
    testmarking::TestTotals totals;
    bool secondPassOffered = false;
};

class TestSession {
public:
    // host: where the bank's page notices and the progress of reading go.
    explicit TestSession(BankReaderHost& host) : reader(run, host) {}

    // The run's state: the window and the server client read it here.
    ExamState& state() { return run; }
    const ExamState& state() const { return run; }
    RunPhase phase() const;
    // The open bank: its pages and media.
    ExamBankReader& bank() { return reader; }

    // Forgets the bank open and its test, then opens the bank at path and applies its settings
    // (auto play on, the page character set, choice shuffles). Refused after notice 79 (no length
    // field), 77 (no questions) or 64 (a newer version). passwordGranted: the results server
    // granted the bank, which then asks no password.
    BankOpened open(const std::string& path, bool passwordGranted);
    // Reads the bank at path into the run, settings included, its file table into mediaListText:
    // refused after notice 79, or without a notice when the file table is too short.
    BankOpened readBank(const std::string& path);

    // The test's start: the date kept in the settings, the number of questions, the questions
    // chosen and ordered (random selection by category as the settings ask).
    TestStart startTest();
    // The test runs (an exam or a test), with its time limits and every question unanswered.
    // resumedRecord: the results server's record of an attempt taken up again ("" for none),
    // which gives the time already used and the question to show first.
    TestBegun beginTest(const TestStart& start, std::string_view resumedRecord);

    // Marks every question of the test from its saved page text (stepProgress after each): the
    // correct and incorrect lines and the failed questions kept, then the summary entries on
    // their placeholders, the category lines and the custom results text added to the results
    // lines.
    TestMarked markTest(const std::function<void()>& stepProgress);

    // The rules of moving to page n of the presented order (pre-test page n during the pre-test).
    // A move on resets the question's time limit; the results page becomes the place shown. A page
    // to show is shown only once showPage is called.
    PageMove moveTo(int n);
    // The page of move (text: as the bank has it, or with the answers kept) becomes the page shown,
    // after the window kept the answers of the page left.
    void showPage(const PageMove& move, std::string text);
    // One second of the question's time limit, then of the test's. A limit that ran out stays at 0
    // until the page changes or the test finishes, so a move or finish refused for now (one
    // already running) comes again at the next second.
    ClockTick questionClockTick();
    ClockTick testClockTick();

    // Page n lies past the last question (past the failed questions during a second pass).
    bool isPastLastPage(int n) const;

    // The bank open and its test forgotten; path becomes the bank's ("" for none).
    void forgetBank(const std::string& path);

private:
    void chooseQuestions();

    ExamState run;
    ExamBankReader reader;
};
