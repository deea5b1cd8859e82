#pragma once
// An exam run's server session as tests set it up: the window itself only reads it.

#include "examrun.h"

struct ExamRunProbe {
    static ServerSession& server(ExamRun& run) { return run.serverSession; }
};
