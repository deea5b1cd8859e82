// The exam window's marking of a taken test: the questions marked from their saved page texts,
// their results kept in the window's lists and handed to the server client.
#include "tmainform.h"

#include "resultslines.h"
#include "testmarking.h"
#include "tovcomms.h"
#include "tovtransmit.h"

static_assert(resultslines::capacity == examcapacity::resultsLines);

bool TMainForm::markTest(bool withSummary)
{
    testmarking::TakenTest test;
    test.lastQuestion = state.lastQuestion;
    test.page = [this](int index) {
        const ExamBankReader::PageText page = bankReader.getQuestionString(index, ExamBankReader::questionPage, true);
        state.currentPageText = page.text;
        return testmarking::QuestionPage{page.text, page.bankNumber};
    };
    test.settingsText = state.settingsText;
    test.questionCategories = state.questionCategories;
    test.pageFeedbackTexts = state.pageFeedbackTexts;
    test.texts = [this](int n) { return state.text(n); };
    test.stepProgress = [this] { ovTransmit->StepIt(); };
    const testmarking::TestMarks marks = testmarking::markQuestions(test);

    for (const std::string& line : marks.correctLines)
        resultslines::addResultsLine(state.correctLines, line);
    for (const std::string& line : marks.incorrectLines)
        resultslines::addResultsLine(state.incorrectLines, line);
    for (int bankNumber : marks.failedQuestions) {
        if (static_cast<std::size_t>(state.failedCount) < state.failedQuestions.size())
            state.failedQuestions[static_cast<std::size_t>(state.failedCount++)] = bankNumber;
    }
    for (const testmarking::QuestionScore& score : marks.scores) {
        const auto at = static_cast<std::size_t>(score.bankNumber);
        if (score.bankNumber >= 0 && at < ovComms->questionScores.size()) {
            ovComms->questionScores[at] = score.total;
            ovComms->questionMaxima[at] = score.maximum;
        }
    }
    return sumUpTest(marks, withSummary);
}
