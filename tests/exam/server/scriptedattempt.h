#pragma once
// The attempt the result-record tests script into a test run's state: a test of three questions
// presented as 2, 0, 1 and one pre-test page; questions 0 and 2 count for Maths, 1 and 2 for Art.
// It began at 14:00:00 on 5 March 2026 with 20 minutes to take, as content t1 (package p7, result
// id r42) of candidate u1.

#include "examstate.h"
#include "serversession.h"

#include <string>

namespace scriptedattempt {

// The server session of the attempt, its cache in resultsFolder (ending in "/").
inline void takeUp(ServerSession& session, const std::string& resultsFolder)
{
    session.resultsFolder = resultsFolder;
    session.userId = "u1";
    session.currentContentId = "t1";
    session.activePackage = "p7";
    session.resultId = "r42";
}

// The attempt under way on the first question, with the pre-test answered and no question yet.
inline void begin(ExamState& run)
{
    run.forgetAttempt();
    run.attempt.questionEntryCount = 3;
    run.attempt.startTime = "20260305140000";
    run.attempt.totals.testMaximumText = "6.00";
    run.attempt.totals.testMaximum = 600;
    run.attempt.testTimeGiven = 1200;
    run.attempt.questionTimeGiven = -1;
    run.attempt.preTestCodes[0] = "1,'Ann&#44; Lee'";
    run.attempt.preTestTexts[0] = "Red,'Ann&#44; Lee'";
    run.settingsText.clear();
    run.currentPage = 0;
    run.questionOrder[0] = 2;
    run.questionOrder[1] = 0;
    run.questionOrder[2] = 1;
    run.lastQuestion = 2;
    run.lastPreTestPage = 0;
    run.questionCategories = {"<cat>Maths</cat>", "<cat>Art</cat>", "<cat>Maths</cat><cat>Art</cat>"};
    run.testSecondsLeft = 1100;
}

// The attempt at its finish: question 1 answered, the marks and totals with both categories and
// a display rule's text, on the last question with 900 s left.
inline void finish(ExamState& run)
{
    AttemptState& attempt = run.attempt;
    attempt.questionCodes[1] = "0,1";
    attempt.questionTexts[1] = "0,1";
    attempt.questionTotals = {0, 100, 200};
    attempt.questionMaxima = {200, 200, 200};
    testmarking::ServerTotals& totals = attempt.totals;
    totals.categoryCount = 2;
    totals.categoryNames[0] = "Maths";
    totals.categoryNames[1] = "Art";
    totals.categoryScores[0] = testmarking::CategoryScore{400, 400};
    totals.categoryScores[1] = testmarking::CategoryScore{400, 400};
    totals.percentText = "50.00";
    totals.displayRuleResults = "<r>Try\r\nagain</r>";
    run.currentPage = 2;
    run.testSecondsLeft = 900;
}

} // namespace scriptedattempt
