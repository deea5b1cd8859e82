#pragma once
// Leaving the run for something else: where the candidate goes, and what the window says and
// does first. The session decides it (TestSession::leave); the window shows the message and
// carries out the outcome.

// Where the candidate goes from the run.
enum class LeavingFor {
    anotherBank, // a bank opened
    resultsFile, // a results file opened for viewing
    serverPage,  // a server menu page or the server's home page
    connecting,  // the Connect command: the log-on, or in a session the log-off
    closing,     // the window closed
    loggedOff,   // the results server's session ended (by Connect, closing or the idle time-out)
};

struct LeaveStep {
    enum class Outcome {
        leave,
        stay,
        logOffThenLeave, // the window closes only once the server session has logged off
    };
    int message = 0;                // the message shown first; 0 for none
    bool question = false;          // a Yes/No question, whose No stays; else a notice that does not wait
    bool defaultNo = false;         // the question's default button
    Outcome outcome = Outcome::leave; // without a question, or after Yes
};
