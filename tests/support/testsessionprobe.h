#pragma once
// The run's state as tests set it up: the session itself lets it only be read.

#include "testsession.h"

struct TestSessionProbe {
    static ExamState& state(TestSession& session) { return session.run; }
};
