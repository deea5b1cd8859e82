#pragma once
// Whether the exam window may close, and what it says first: a preview closes unasked; a server
// session closes only after its log-off; an exam never closes; a running test and results not
// saved are asked about; a contents page closes unasked. No widgets here: the window shows the
// message and carries out the outcome.

#include "runphase.h"

namespace closequestion {

struct Situation {
    bool preview = false;       // the test setting questionPreview is 1
    bool serverSession = false; // logged on to a server
    bool contentsPage = false;  // the open bank is a contents page
    RunPhase phase = RunPhase::idle;
    bool allowSaving = false;
    bool allowPrinting = false;
};

enum class Outcome { Close, Stay, LogOffThenClose };

struct Decision {
    int message = 0;        // the message shown first; 0 for none
    bool question = false;  // a Yes/No question; otherwise an OK notice that does not wait
    bool defaultNo = false; // the question's default button
    Outcome outcome = Outcome::Close; // without a question, or after Yes
    Outcome afterNo = Outcome::Stay;
};

Decision decide(const Situation& situation);

} // namespace closequestion
