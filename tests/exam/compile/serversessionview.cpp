// The exam window reads the run's server session and cannot change it. As it stands this file
// builds with the test build; with one of the WRITE_THROUGH_* names defined it writes to the
// session by one way the window has, and must not compile (a ctest entry checks the error).
#include "tmainform.h"
#include "tovcomms.h"

std::size_t readTheServerSession(TMainForm& form)
{
#if defined(WRITE_THROUGH_VIEW)
    form.serverSession.resultId = "changed";
#elif defined(WRITE_THROUGH_RUN)
    form.run.server().keepMedia("<media></media>", true);
#elif defined(WRITE_THROUGH_CONNECTION)
    form.ovComms->serverSession.end();
#endif
    return form.serverSession.resultId.size() + form.run.server().userId.size();
}
