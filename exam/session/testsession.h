#pragma once
// A test run without its window: the run's state, its phase and the rules of moving between its
// pages. The exam window shows what the session's steps return and hands it what the candidate
// does.

#include "examstate.h"

#include <string>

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

class TestSession {
public:
    // The run's state: the window and the server client read it here.
    ExamState& state() { return run; }
    const ExamState& state() const { return run; }
    RunPhase phase() const;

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

private:
    ExamState run;
};
