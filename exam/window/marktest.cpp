// The exam window's marking of a taken test: the session marks it and keeps the marks for the
// attempt's records, and the second pass is offered when the session says so.
#include "tmainform.h"

#include "resultslines.h"
#include "tovtransmit.h"

static_assert(resultslines::capacity == examcapacity::resultsLines);

bool TMainForm::markTest(bool withSummary)
{
    const TestMarked marked = session.markTest([this] { ovTransmit->StepIt(); });
    return marked.secondPassOffered && startSecondPass(withSummary);
}
