// The exam window's marking of a taken test: the session marks it, the server client is given
// the scores and totals, and the second pass is offered when the session says so.
#include "tmainform.h"

#include "resultslines.h"
#include "tovcomms.h"
#include "tovtransmit.h"

static_assert(resultslines::capacity == examcapacity::resultsLines);

bool TMainForm::markTest(bool withSummary)
{
    const TestMarked marked = session.markTest([this] { ovTransmit->StepIt(); });
    for (const testmarking::QuestionScore& score : marked.marks.scores) {
        const auto at = static_cast<std::size_t>(score.bankNumber);
        if (score.bankNumber >= 0 && at < ovComms->questionScores.size()) {
            ovComms->questionScores[at] = score.total;
            ovComms->questionMaxima[at] = score.maximum;
        }
    }
    if (!marked.marks.survey)
        passToServer(marked.totals.server);
    return marked.secondPassOffered && startSecondPass(withSummary);
}
