/*
 * Resets the run's state and keeps the language texts by number. The constructor calls
 * resetTestState, which ends in forgetAttempt; the latter clears just the answers, marks and
 * times, so it can also be used while the bank stays open.
 */
#include "examstate.h"

#include <numeric>

void ExamState::resetTestState()
{
    phase = RunPhase::idle;
    testSecondsLeft = -1;
    questionSecondsLeft = -1;
    pendingBankPath.clear();
    media.clear();
    settingsText.clear();
    questionFileSection = {};
    preTestFileSection = {};
    questionDecoded.fill(false);
    // Puts the questions in bank order: position 5 shows question 5 until another order is stored.
    std::iota(questionOrder.begin(), questionOrder.end(), 0);
    finishCount = 0;
    summaryPlaceholder.reset();
    currentPageText.clear();
    bankPath.clear();
    currentPage = -1;
    lastQuestion = 0;
    lastPreTestPage = 0;
    forgetAttempt();
}

void ExamState::forgetAttempt()
{
    for (auto* lists : {&attempt.questionCodes, &attempt.questionTexts})
        lists->fill({});
    for (auto* lists : {&attempt.preTestCodes, &attempt.preTestTexts})
        lists->fill({});
    attempt.questionEntryCount = 0;
    attempt.questionTotals.fill(0);
    attempt.questionMaxima.fill(0);
    attempt.totals = {};
    attempt.startTime.clear();
    attempt.testTimeGiven = -1;
    attempt.questionTimeGiven = -1;
}

void ExamState::setText(int n, std::string text)
{
    if (n < examcapacity::firstLanguageText || n > examcapacity::lastLanguageText)
        return;
    // The list grows only as needed: storing text 500 in an empty list makes 501 entries, the
    // others empty.
    if (static_cast<std::size_t>(n) >= languageText.size())
        languageText.resize(static_cast<std::size_t>(n) + 1);
    languageText[static_cast<std::size_t>(n)] = std::move(text);
}

const std::string& ExamState::text(int n) const
{
    // Static, so the reference returned for an unknown number outlives the call.
    static const std::string none;
    if (n < examcapacity::firstLanguageText || static_cast<std::size_t>(n) >= languageText.size())
        return none;
    return languageText[static_cast<std::size_t>(n)];
}
