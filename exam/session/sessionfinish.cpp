// The run's phases around the test: the pre-test's start, the exam lock, the finish with its
// results lines and the second pass.
#include "testsession.h"

#include "bankpages.h"
#include "finishinglines.h"
#include "pretestanswers.h"
#include "resultslines.h"
#include "tagtext.h"

#include <algorithm>

namespace {

constexpr int surveyText = 126;
// Outside every page range: the page change that shows the first failed question of a second
// pass stores no page for it.
constexpr int noPageToStore = 2000;

} // namespace

PreTestStart TestSession::preparePreTest()
{
    run.startTestRequested = false;
    const IndexedText& settings = run.settingsText;
    run.lastPreTestPage =
        std::clamp(getTagInt(settings, "numPinBank", -1), 0, static_cast<int>(examcapacity::preTestPages)) - 1;
    PreTestStart start;
    if (!bankfile::hasPage(run.questionFileSection, 0))
        return start;
    start.hasQuestions = true;
    bankfile::Page first = bankfile::readPage(run.questionFileSection, 0, bankfile::PageKind::Question);
    start.firstPageText = std::move(first.text);
    start.firstPageDamaged = !first.notice.empty();
    run.isContentList = getTagInt(settings, "isContentList", 0) != 0;
    start.contentList = run.isContentList;
    start.hasPreTestPages = run.lastPreTestPage >= 0;
    return start;
}

void TestSession::enterPreTest()
{
    run.phase = RunPhase::preTest;
}

void TestSession::enterExam()
{
    run.phase = RunPhase::exam;
}

void TestSession::stopClocks()
{
    run.testSecondsLeft = -1;
    run.questionSecondsLeft = -1;
}

void TestSession::beginFinish(const std::string& endDate, const std::string& endDisplayDate,
                              const std::vector<std::string>& preTestPages)
{
    run.failedCount = 0;
    ++run.finishCount;
    run.settingsText.setTag("testEndDate", endDate);
    run.settingsText.setTag("testEndDisplayDate", endDisplayDate);
    writeResultsHeader(preTestPages);
    run.resultsView = finishing::resultsViewOf(run.settingsText);
}

void TestSession::writeResultsHeader(const std::vector<std::string>& preTestPages)
{
    const testmarking::LanguageTexts texts = [this](int n) { return run.text(n); };
    run.resultsLines.clear();
    run.correctLines.clear();
    run.incorrectLines.clear();
    std::vector<std::string>& lines = run.resultsLines;
    run.summaryPlaceholder = finishing::addHeaderLines(lines, run.settingsText, texts);
    addPreTestAnswers(lines, preTestPages);
    if (getTagInt(run.settingsText, "isSurvey", 0) == 1) {
        resultslines::addResultsLine(lines, " ");
        resultslines::addResultsLine(lines, resultslines::line(run.text(surveyText), "<size>12</size><ovBold>"));
    }
    resultslines::addResultsLine(lines, " ");
}

void TestSession::finishTest()
{
    finishing::addQuestionReports(run.resultsLines, run.incorrectLines, run.correctLines, run.settingsText,
                                  [this](int n) { return run.text(n); });
    run.currentPage = -1;
    run.phase = RunPhase::finished;
}

bool TestSession::beginSecondPass()
{
    run.finishCount = 2;
    stopClocks();
    const std::int32_t testLimit = getTagInt(run.settingsText, "TimeLimit", -1);
    if (testLimit > 0)
        run.testSecondsLeft = testmarking::secondPassSeconds(run.failedCount, run.lastQuestion, testLimit);
    run.currentPage = noPageToStore;
    return testLimit > 0;
}

bool TestSession::startQuestionClock()
{
    // Set after the move to the first page: a running per-question limit refuses a move to a
    // lower page, and page 0 lies below the page number that stands for none.
    const std::int32_t questionLimit = getTagInt(run.settingsText, "TimeLimitPerQ", -1);
    if (questionLimit > 0)
        run.questionSecondsLeft = questionLimit;
    return questionLimit > 0;
}
