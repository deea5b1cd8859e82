/*
 * Takes a run from opening a bank to marking it, and decides which page may be shown on the way.
 * Opening clears the old state before reading and checking the new bank. Starting picks and orders
 * the questions, and beginning then sets the phase, the clocks and the unanswered marks from that
 * choice. A move is first judged, then its text is fetched, and only showing it records the new
 * page, save for the results page, which the judging records itself. Marking reads the pages back
 * and leaves marks, failed questions and results lines in run, the state all these steps share.
 */
#include "testsession.h"

#include "bankpages.h"
#include "datestamp.h"
#include "questionselection.h"
#include "randomsource.h"
#include "resultslines.h"
#include "tagtext.h"
#include "textoperations.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace {

constexpr int noLengthNotice = 79;
constexpr int noQuestionsNotice = 77;
constexpr int newerVersionNotice = 64;
constexpr int newestVersion = 2;
// A file table with fewer characters than this counts as a bank that did not open.
constexpr std::size_t shortestFileTable = 5;

// Replaces one line of the summary, found from where its placeholders begin. Without a text, or
// with an index past the end, the lines stay as they are.
void putEntry(std::vector<std::string>& lines, int entry, std::size_t firstPlaceholder, const std::optional<std::string>& text)
{
    const std::size_t at = testmarking::summaryEntryIndex(entry, firstPlaceholder);
    if (text && at < lines.size())
        lines[at] = *text;
}

// Turns a count into a last index within the capacity. With room for 500, counts of 10, 800 and 0
// give 9, 499 and -1, the last meaning there is nothing to index.
int lastIndexOf(int count, std::size_t capacity)
{
    return std::clamp(count, 0, static_cast<int>(capacity)) - 1;
}

} // namespace

RunPhase TestSession::phase() const
{
    return run.phase;
}

BankOpened TestSession::open(const std::string& path, bool passwordGranted)
{
    // Clearing comes before reading, since it empties the settings and file sections that the new
    // bank has to fill.
    forgetBank(path);
    BankOpened opened = readBank(path);
    if (!opened.opened) {
        // A notice that came with the reading is more exact and stands; the general one fills in
        // only when there is none.
        if (opened.notice == 0)
            opened.notice = noQuestionsNotice;
        return opened;
    }
    const IndexedText& settings = run.settingsText;
    // A bank without a version tag counts as version 0 and passes.
    if (getTagInt(settings, "version", 0) > newestVersion) {
        opened.opened = false;
        opened.notice = newerVersionNotice;
        return opened;
    }
    run.autoPlay = true;
    // -100 marks a missing tag, in which case the page keeps the character set it had.
    if (const int characterSet = getTagInt(settings, "cSet", -100); characterSet != -100)
        run.pageCharset = characterSet;
    run.shuffleChoices = getTagInt(settings, "shuffle", 0) == 1;
    // The password goes back to the caller, which has to ask for it; "0" means the bank has none.
    // A caller that already has it granted gets no password back.
    if (!passwordGranted) {
        opened.password = stripChars(getTag(settings, "BankPassword"), "");
        if (opened.password == "0")
            opened.password.clear();
    }
    return opened;
}

BankOpened TestSession::readBank(const std::string& path)
{
    run.bankPath = path;
    ExamBankReader::BankText text = reader.readText();
    BankOpened opened;
    opened.messages = std::move(text.messages);
    opened.notice = text.notice;
    // Without a length the reading ends here with its own notice, in place of the one the reader
    // gave, and the file table is not taken.
    if (!text.hasLength) {
        opened.notice = noLengthNotice;
        return opened;
    }
    run.mediaListText = std::move(text.fileTable);
    opened.opened = run.mediaListText.size() >= shortestFileTable;
    return opened;
}

void TestSession::forgetBank(const std::string& path)
{
    run.media.clear();
    run.settingsText.clear();
    run.questionFileSection = {};
    run.preTestFileSection = {};
    run.questionDecoded.fill(false);
    // Until questions are chosen, each position stands for the bank question of the same number.
    std::iota(run.questionOrder.begin(), run.questionOrder.end(), 0);
    run.finishCount = 0;
    run.preTestDecoded.fill(false);
    run.currentPageText.clear();
    run.bankPath = path;
    // No page is shown yet. With 0 here, moveTo(0) would take the first page as already shown and
    // do nothing.
    run.currentPage = -1;
    run.lastQuestion = 0;
    run.lastPreTestPage = 0;
}

TestStart TestSession::startTest()
{
    run.startTestRequested = false;
    IndexedText& settings = run.settingsText;
    settings.setTag("testStartDate", dateStamp());
    settings.setTag("testStartDisplayDate", displayDate());
    const int lastInBank = lastIndexOf(getTagInt(settings, "numQinBank", -1), examcapacity::questions);
    if (lastInBank < 0)
        return {};
    // In a bank of 50, a count of 20 gives 19, while 80 or a missing count gives 49, the whole
    // bank.
    run.lastQuestion = getTagInt(settings, "NumberOfQuestions", 0) - 1;
    if (run.lastQuestion < 0 || run.lastQuestion > lastInBank)
        run.lastQuestion = lastInBank;
    // The choice reads lastQuestion, so that must be settled first.
    chooseQuestions();
    TestStart start;
    start.hasQuestions = true;
    start.exam = getTagInt(settings, "isExam", 0) == 1;
    // An exam is not also a survey, and the cover is offered only when the test is neither.
    start.survey = !start.exam && getTagInt(settings, "isSurvey", 0) == 1;
    start.coverBehind = !start.exam && !start.survey && getTagInt(settings, "showBackgroundCover", 0) == 1;
    start.finishable = getTagInt(settings, "questionPreview", 0) == 0;
    return start;
}

TestBegun TestSession::beginTest(const TestStart& start, std::string_view resumedRecord)
{
    run.phase = start.exam ? RunPhase::exam : RunPhase::test;
    TestBegun begun;
    begun.times = startingTimes(run.settingsText, resumedRecord);
    run.testSecondsLeft = begun.times.testSecondsLeft;
    run.questionSecondsLeft = begun.times.questionSecondsLeft;
    run.attempt.testTimeGiven = begun.times.testTimeGiven;
    run.attempt.questionTimeGiven = begun.times.questionTimeGiven;
    // Marks the positions 0 to lastQuestion, so startTest must have set lastQuestion to a valid
    // index before this.
    std::fill_n(run.unansweredPages.begin(), run.lastQuestion + 1, true);
    // The position from the record is held within this run: 40 with a last question of 19 opens
    // 19, and a missing one opens 0.
    if (!resumedRecord.empty())
        begun.firstPage = std::clamp(getTagInt(resumedRecord, "questionPos", 0), 0, run.lastQuestion);
    return begun;
}

void TestSession::chooseQuestions()
{
    const int lastInBank = lastIndexOf(getTagInt(run.settingsText, "numQinBank", -1), examcapacity::questions);
    questionselection::Categories categories =
        questionselection::readCategories(getTag(run.settingsText, "ovCategories"));
    const auto preTestPages = static_cast<int>(bankfile::pageCount(run.preTestFileSection, examcapacity::questions));
    run.questionCategories = questionselection::questionCategoryTexts(run.settingsText, preTestPages);
    // The pools are filled from the category texts of the questions, so those are worked out
    // first.
    questionselection::fillPools(categories, run.questionCategories, lastInBank);
    const std::vector<int> chosen =
        questionselection::chooseQuestions(std::move(categories), run.lastQuestion, lastInBank,
                                           getTagInt(run.settingsText, "PresentInRandomOrder", 0) == 1,
                                           platform::randomSource());
    // Only the front of the order is overwritten; positions beyond the chosen questions keep what
    // they held.
    std::copy(chosen.begin(), chosen.end(), run.questionOrder.begin());
}

TestMarked TestSession::markTest(const std::function<void()>& stepProgress)
{
    testmarking::TakenTest test;
    test.lastQuestion = run.lastQuestion;
    // Marking asks for pages by presented position, and the reader tells the bank number that goes
    // with each. Each page read also becomes the current page text, so the last one read stays
    // there.
    test.page = [this](int index) {
        const ExamBankReader::PageText page = reader.keepQuestionString(index, ExamBankReader::questionPage);
        run.currentPageText = page.text;
        return testmarking::QuestionPage{page.text, page.bankNumber};
    };
    test.settingsText = run.settingsText;
    test.questionCategories = run.questionCategories;
    test.pageFeedbackTexts = run.pageFeedbackTexts;
    const testmarking::LanguageTexts texts = [this](int n) { return run.text(n); };
    test.texts = texts;
    test.stepProgress = stepProgress;
    TestMarked marked;
    marked.marks = testmarking::markQuestions(test);
    const testmarking::TestMarks& marks = marked.marks;

    for (const std::string& line : marks.correctLines)
        resultslines::addResultsLine(run.correctLines, line);
    for (const std::string& line : marks.incorrectLines)
        resultslines::addResultsLine(run.incorrectLines, line);
    // Numbers beyond the room in the list are dropped, so failedCount always matches the entries
    // held, which isPastLastPage counts on in the second pass.
    for (int bankNumber : marks.failedQuestions) {
        if (static_cast<std::size_t>(run.failedCount) < run.failedQuestions.size())
            run.failedQuestions[static_cast<std::size_t>(run.failedCount++)] = bankNumber;
    }

    // Scores are filed by bank number, not by position: question 17 shown first still goes into
    // slot 17.
    for (const testmarking::QuestionScore& score : marks.scores) {
        if (score.bankNumber >= 0 && static_cast<std::size_t>(score.bankNumber) < examcapacity::questions) {
            run.attempt.questionTotals[static_cast<std::size_t>(score.bankNumber)] = score.total;
            run.attempt.questionMaxima[static_cast<std::size_t>(score.bankNumber)] = score.maximum;
        }
    }

    marked.totals = testmarking::sumUp(marks, run.settingsText, texts);
    if (!marks.survey)
        run.attempt.totals = marked.totals.server;
    std::vector<std::string>& lines = run.resultsLines;
    if (!marks.survey) {
        // A marking without a finish (a resumed attempt) wrote no placeholders: no entries.
        if (run.summaryPlaceholder) {
            const std::size_t first = *run.summaryPlaceholder;
            putEntry(lines, 5, first, marked.totals.entries.score);
            putEntry(lines, 6, first, marked.totals.entries.percentage);
            putEntry(lines, 7, first, marked.totals.entries.counted);
            putEntry(lines, 9, first, marked.totals.entries.rules);
        }
        for (const std::string& line : marked.totals.categoryLines)
            resultslines::addResultsLine(lines, line);
    }
    // This comes after the summary and the categories, and surveys get it too.
    resultslines::appendCustomResultsText(lines, run.settingsText, "customresultstext2");
    // A pass over no questions (a survey, or nothing failed) would only ask to finish again.
    marked.secondPassOffered = run.failedCount != 0
        && testmarking::secondPassOffered(run.settingsText, run.finishCount, marked.totals.percentage);
    return marked;
}

PageMove TestSession::moveTo(int n)
{
    if (n < 0 || n == run.currentPage)
        return {};
    // While the question clock runs, the candidate can only go forward, and going forward gives
    // the next question its full time.
    if (run.questionSecondsLeft >= 0) {
        if (n < run.currentPage)
            return {MoveOutcome::backRefused};
        run.questionSecondsLeft = getTagInt(run.settingsText, "TimeLimitPerQ", -1);
    }
    const RunPhase now = phase();
    const bool finished = now >= RunPhase::finished;
    // After the finish the results page stands before the first question when it is shown.
    const bool resultsPageFirst = finished && run.resultsView != 0;
    if (resultsPageFirst) {
        // The results page is recorded as -1, not 0, and has no page text to fetch, so showPage is
        // not needed for it.
        if (n == 0) {
            run.currentPage = -1;
            return {MoveOutcome::resultsPage};
        }
        --n;
    }
    // This stands after the results page test, so that page can still be reached when the
    // questions may not be viewed.
    if (finished && getTagInt(run.settingsText, "allowFinishedQuestionViewing", 0) == 0)
        return {MoveOutcome::viewingRefused};
    // Going past the end means different things: the pre-test has its own last page, a running
    // test asks to finish, and a finished one just has no further page.
    if (now == RunPhase::preTest) {
        if (n > run.lastPreTestPage)
            return {MoveOutcome::pastLastPage};
    } else if (!finished && isPastLastPage(n)) {
        return {MoveOutcome::finishAsked};
    } else if (n > run.lastQuestion) {
        return {MoveOutcome::pastLastPage};
    }
    // The page indexes the questions and the position is what the candidate sees. With the results
    // page in front, a request for 3 gives page 2 at position 3.
    PageMove move{MoveOutcome::show, n, resultsPageFirst ? n + 1 : n};
    move.preTestPage = now == RunPhase::preTest;
    // Answers can still change until the finish, so only then is the page being left worth
    // keeping.
    move.keepsPageLeft = !finished;
    move.insertsBestAnswers = (now == RunPhase::test || now == RunPhase::exam)
        && getTagInt(run.settingsText, "insertCorrectAnswers", 0) == 1;
    move.offersStartTest = move.preTestPage && n == run.lastPreTestPage;
    return move;
}

std::string TestSession::pageToShow(const PageMove& move)
{
    const int kind = move.preTestPage ? ExamBankReader::preTestPage : ExamBankReader::questionPage;
    return reader.keepQuestionString(move.page, kind).text;
}

void TestSession::showPage(const PageMove& move, std::string text)
{
    // The position is kept, not the page, because moveTo compares the next request with it before
    // taking off the results page.
    run.currentPage = move.position;
    run.currentPageText = std::move(text);
    run.controlsLive = true;
}

ClockTick TestSession::questionClockTick()
{
    ClockTick tick;
    tick.counting = run.questionSecondsLeft >= 0;
    // The second that reaches 0 only counts down; the tick after it turns the page or finishes.
    // The clock then rests at 0 and reports again on each tick until a move renews it.
    if (run.questionSecondsLeft > 0) {
        --run.questionSecondsLeft;
    } else if (run.questionSecondsLeft == 0) {
        const int next = run.currentPage + 1;
        tick.finishes = isPastLastPage(next);
        tick.nextPage = tick.finishes ? -1 : next;
    }
    return tick;
}

ClockTick TestSession::testClockTick()
{
    constexpr int fiveMinutes = 300;
    ClockTick tick;
    tick.counting = run.testSecondsLeft >= 0;
    // Both reports look at the time before this tick takes its second, so a test of exactly 300
    // seconds gives its five-minute notice on the first tick.
    tick.finishes = run.testSecondsLeft == 0;
    tick.fiveMinutesLeft = run.testSecondsLeft == fiveMinutes;
    if (run.testSecondsLeft > 0)
        --run.testSecondsLeft;
    return tick;
}

bool TestSession::isPastLastPage(int n) const
{
    // The second pass shows only the failed questions, so their count is the limit: with three
    // failed, 2 is the last page and 3 is past it.
    return run.finishCount == 2 ? n >= run.failedCount : n > run.lastQuestion;
}
