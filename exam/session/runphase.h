#pragma once
// The phase of a test run, in the order a run goes through them: what the exam window, its page
// objects and the results server's client ask of the run before they act.

enum class RunPhase {
    idle,         // no test
    preTest,      // the pre-test pages
    test,         // the test runs
    exam,         // the test runs as an exam: the window is locked to it
    finished,     // the test is over, its results not yet kept
    resultsShown, // the results were saved, sent to the server or opened from a file
};
