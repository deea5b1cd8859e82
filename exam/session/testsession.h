#pragma once
// A test run without its window: the run's state and phase, its bank, and the rules of opening
// the bank, moving between its pages and timing them. The exam window shows what the session's
// steps return and hands it what the candidate does.

#include "answerlists.h"
#include "exambankreader.h"
#include "examstate.h"
#include "leavingrun.h"
#include "runphase.h"
#include "resultsfile.h"
#include "takenattempt.h"
#include "testmarking.h"
#include "testtimes.h"
#include "testtotals.h"
#include "workfolders.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>


// What a move to another page comes to, in the order its rules are tried.
enum class MoveOutcome {
    none,           // no page, or the page shown
    backRefused,    // each question has a time limit: no going back
    resultsPage,    // a finished test shows its results page in place of the page before the first
    viewingRefused, // a finished test whose questions may not be seen again
    pastLastPage,   // beyond the last page
    finishAsked,    // beyond the last page of a running test: the candidate is asked to finish
    show,           // the page is shown
};

struct PageMove {
    MoveOutcome outcome = MoveOutcome::none;
    // show: the page of the presented order (the pre-test page during the pre-test) and its place
    // on the slider, one further on while a finished test's results page comes first.
    int page = -1;
    int position = -1;
    bool preTestPage = false;
    bool keepsPageLeft = false;      // the answers of the page left are kept (not after the finish)
    bool insertsBestAnswers = false; // the test shows the correct answers as the candidate's
    bool offersStartTest = false;    // the last pre-test page offers the start of the test
};

// What one second did to a time limit.
struct ClockTick {
    bool counting = false;        // the limit runs: its count-down is shown
    bool finishes = false;        // the test ends: its time ran out, or the last question's did
    int nextPage = -1;            // a question's time ran out before the last: the page to move to
    bool fiveMinutesLeft = false; // the test's time: the warning five minutes before its end
};

// What the page's own finish timer does at a tick.
enum class PageFinishStep {
    waits, // the page's sound or videos still play, or the run is paused or over
    stops, // the page does not finish by itself: the timer stops
    turns, // the page finished: the timer stops and the next page is shown
};

// How the page shown sets its own finish timer: stopped, left as it is, or started to tick every
// intervalMs.
struct PageFinishTimer {
    enum class Action { stop, leave, start };
    Action action = Action::stop;
    int intervalMs = 0;
};

// What opening a bank came to: the window shows the messages, then the notice.
struct BankOpened {
    bool opened = false;
    std::vector<std::string> messages; // plain messages, in order
    int notice = 0;                    // a language notice (0: none)
    std::string password;              // the bank's password to ask for ("": none)
};

// What starting the test came to; the window sets itself up for it, then calls beginTest.
struct TestStart {
    bool hasQuestions = false; // false: the bank has no questions, and the run goes back to idle
    bool exam = false;         // exam mode: the window locked to the test
    bool survey = false;       // no marking: neither Mark nor Cheat
    bool coverBehind = false;  // a test with the cover window behind it
    bool finishable = false;   // the Finish button takes input (not in a question preview)
};

// The test under way.
struct TestBegun {
    TestTimes times; // the time limits it starts with
    int firstPage = 0;
};

// The taken test marked: the marks and totals (the attempt keeps them for its records), and whether the
// candidate is offered a second pass over the questions that did not earn their maximum.
struct TestMarked {
    testmarking::TestMarks marks;
    testmarking::TestTotals totals;
    bool secondPassOffered = false;
};

// What preparing the pre-test came to: the window fits itself to the first question, then shows
// the first pre-test page or starts the test.
struct PreTestStart {
    bool hasQuestions = false;
    std::string firstPageText; // the first question as the bank has it
    bool firstPageDamaged = false;
    bool contentList = false; // a list of contents: no control panel
    bool hasPreTestPages = false;
};

class TestSession {
public:
    // host: where the bank's page notices and the progress of reading go.
    explicit TestSession(BankReaderHost& host) : reader(run, host) {}

    // The run's state, to be read: only the session's steps change it.
    const ExamState& state() const { return run; }
    RunPhase phase() const;
    // The open bank, to be read: its pages and media change only through the session's steps.
    const ExamBankReader& bank() const { return reader; }

    // Forgets the bank open and its test, then opens the bank at path and applies its settings
    // (auto play on, the page character set, choice shuffles). Refused after notice 79 (no length
    // field), 185 (a bank of another kind sent by the server), 77 (no questions) or 64 (a newer
    // version). passwordGranted: the results server granted the bank, which then asks no password.
    BankOpened open(const std::string& path, bool passwordGranted);
    // Reads the bank at path into the run, settings included, its file table into mediaListText:
    // refused after notice 79 or 185, or without a notice when the file table is too short.
    BankOpened readBank(const std::string& path);

    // The test's start: the date kept in the settings, the number of questions, the questions
    // chosen and ordered (random selection by category as the settings ask).
    TestStart startTest();
    // The test runs (an exam or a test), with its time limits and every question unanswered.
    // resumedRecord: the results server's record of an attempt taken up again ("" for none),
    // which gives the time already used and the question to show first.
    TestBegun beginTest(const TestStart& start, std::string_view resumedRecord);

    // Marks every question of the test from its saved page text (stepProgress after each): the
    // correct and incorrect lines and the failed questions kept, then the summary entries on
    // their placeholders, the category lines and the custom results text added to the results
    // lines; each question's marks and (unless a survey) the totals kept for the attempt.
    TestMarked markTest(const std::function<void()>& stepProgress);

    // --- The attempt as its results records tell it ---
    // Its answers, marks, totals, categories and times, built into a record at once.
    TakenAttempt attempt() const;
    // The mark the page shown earned for bank question number while the test runs.
    void keepPageScore(int number, std::int32_t total);
    // The pre-test answer lists taken from the results server's live record of a resumed attempt
    // (liveRecord "" for a new one: from the test settings), and with a live record the pre-test
    // pages rebuilt with its answers: true when there was one (the pre-test is then passed over).
    bool restorePreTestAnswers(std::string_view liveRecord);
    // The question answer lists and the start time from the live record or the test settings,
    // an entry for every question presented whatever they hold, and with a live record the pages
    // presented rebuilt with its answers. The window marks the test again after it.
    void restoreQuestionAnswers(std::string_view liveRecord);

    // The rules of moving to page n of the presented order (pre-test page n during the pre-test).
    // A move on resets the question's time limit; the results page becomes the place shown. A page
    // to show is shown only once showPage is called.
    PageMove moveTo(int n);
    // The text of move's page, as the bank has it or with the answers kept into it, kept from now
    // on.
    std::string pageToShow(const PageMove& move);
    // The page of move (text: pageToShow's) becomes the page shown, after the window kept the
    // answers of the page left.
    void showPage(const PageMove& move, std::string text);
    // One second of the question's time limit, then of the test's. A limit that ran out stays at 0
    // until the page changes or the test finishes, so a move or finish refused for now (one
    // already running) comes again at the next second.
    ClockTick questionClockTick();
    ClockTick testClockTick();

    // Page n lies past the last question (past the failed questions during a second pass).
    bool isPastLastPage(int n) const;
    // The highest place in the pages gone through: the last question (the last failed one in the
    // second pass), one more after finishing when a results page comes first, the last pre-test
    // page during the pre-test.
    int lastPosition() const;
    // A tick of the page's own finish (its qFinish): after its question sound, after one of its
    // videos, or after its seconds. soundEnded and videoEnded are asked only for a page that
    // waits for them.
    PageFinishStep pageFinishTick(const std::function<bool()>& soundEnded,
                                  const std::function<bool()>& videoEnded) const;
    // The page's own finish timer for the page just shown: it watches the question sound or the
    // videos (when there are any) or waits the page's seconds.
    PageFinishTimer pageFinishTimer(bool pageHasVideos) const;

    // The bank open and its test forgotten; path becomes the bank's ("" for none).
    void forgetBank(const std::string& path);

    // --- The bank's media in the media folder ---
    // Every medium of the bank's file table extracted at once.
    void extractMedia() { reader.extractMedia(run.mediaListText); }
    // Every medium listed, to be extracted when a page first names it or by extractNextMedium.
    void listMedia() { reader.listMedia(run.mediaListText); }
    // The next listed medium extracted; false when none is left.
    bool extractNextMedium() { return reader.extractNextMedium(); }
    // The extracted file of a media name a page uses, extracted now if it was only listed.
    std::string resolveMediaName(const std::string& name) { return reader.resolveMediaName(name); }

    // --- Requests the window carries out at its action timer's next tick ---
    // A page move ("1" back, "2" on) or a server page's action.
    void requestAction(std::string action) { run.pendingAction = std::move(action); }
    // The action asked for, taken ("" for none).
    std::string takeAction();
    // The server page the candidate went to: the Go Back button asks for it again.
    void enterServerAction(std::string action) { run.currentServerAction = std::move(action); }
    void requestServerActionAgain();
    // A bank to open ("" for none).
    void requestBank(std::string path) { run.pendingBankPath = std::move(path); }
    void requestStartTest() { run.startTestRequested = true; }

    // --- The run's setting up ---
    // Whether the bank about to open, or open, came from the results server.
    void setServerBank(bool fromServer) { run.serverBank = fromServer; }
    // The run's results are kept or shown: saved to a file, sent to the results server, or a
    // results file opened.
    void enterResultsShown() { run.phase = RunPhase::resultsShown; }
    void setStandaloneProgram(bool standalone) { run.standaloneProgram = standalone; }
    void useWorkFolders(const WorkFolders& folders);
    // Results of a test from a CD go to this folder ("" for none).
    void setCdResultsFolder(std::string folder) { run.cdResultsFolder = std::move(folder); }
    // Entry n of the recent banks and results, as the settings keep them.
    void keepRecentFiles(std::size_t n, std::string bank, std::string results);
    void addRecentBank(const std::string& path);
    void addRecentResults(const std::string& path);
    // Recent files that no longer exist are left out (their entries emptied).
    void forgetMissingRecentFiles();
    void setAutoPlay(bool on) { run.autoPlay = on; }
    void setPaused(bool paused) { run.paused = paused; }
    // The password was not given: the bank's settings and questions go, the run is idle.
    void cancelOpening();
    // Every field of the test in progress back to its idle value.
    void resetTest() { run.resetTestState(); }

    // --- The language and its look ---
    void chooseLanguage(std::string name) { run.languageName = std::move(name); }
    // The language's character set; pages that followed the language's follow the new one.
    void setLanguageCharset(int characterSet);
    void setFont(std::optional<std::string> name, std::optional<int> size);
    void keepLanguageText(int n, std::string text) { run.setText(n, std::move(text)); }
    // Hint n's long text, by which a hint shown is known for its spoken message; n out of range
    // is ignored.
    void keepHintText(int n, std::string text);

    // --- The page shown ---
    void setPageShown(bool shown) { run.pageShown = shown; }
    // The shown page's text with its answers; question number's (-1: none) becomes it too, and
    // the page's answer lists the question's.
    void keepQuestionPage(int number, std::string text, const AnswerLists& answers);
    // The shown pre-test page's text with its answers, and its answer lists.
    void keepPreTestPage(std::string text, const AnswerLists& answers);
    // A problem of the page shown noted in its text, under the tag tagName.
    void notePageProblem(const std::string& tagName, const std::string& note);
    void keepPageFeedback(std::string texts);
    void markPageAnswered(int position, bool answered);
    // No page is shown, and none stored at the next move.
    void leavePage() { run.currentPage = -1; }
    // The run goes back to idle without a test.
    void returnToIdle() { run.phase = RunPhase::idle; }

    // --- The pre-test and the finish ---
    // The pre-test's pages counted and the run's kind read from the settings; the start request
    // taken. Whether the bank has a first question, and its text as the bank library read it.
    PreTestStart preparePreTest();
    void enterPreTest();
    void enterExam();
    // Both time limits stopped.
    void stopClocks();
    // The finish begun: the end dates kept in the settings, the results lines started with their
    // header (the pre-test's answers from preTestPages), the results view read.
    void beginFinish(const std::string& endDate, const std::string& endDisplayDate,
                     const std::vector<std::string>& preTestPages);
    // The question reports added to the results lines, the test finished with no page shown.
    void finishTest();
    // The second pass over the failed questions begins: the clocks stopped, the test's limit
    // shared out again; no page stored at the move to the first. Whether the test's clock runs.
    bool beginSecondPass();
    // The second pass's question limit starts, after its first page is shown: whether it runs.
    bool startQuestionClock();

    // --- The results: what the candidate may keep, the results file, a results file shown ---
    // What the test's settings let the candidate keep of the results. A test that lets them keep
    // any has results to keep, which leaving it asks about.
    struct ResultsKeeping {
        bool saving = false;   // saved to a results file
        bool printing = false; // printed
        bool any() const { return saving || printing; }
    };
    ResultsKeeping resultsKeeping() const;
    // Whether the candidate may leave the run by road, and what they are told or asked first: never
    // during an exam, after a question while answers or finished results the test lets them keep
    // would be lost, on every road; a contents page, which holds nothing to lose, is left unasked.
    // The end of a server session asks nobody and keeps a finished result not yet kept.
    // serverSession: the candidate is logged on to a results server.
    LeaveStep leave(LeavingFor road, bool serverSession) const;
    // The results file of the run, to be saved at path: the bank named absolutely and relative to
    // path, the settings, the pages decoded with the answers kept into them, the order of the
    // questions presented and the photographs taken; the views' rich texts as given.
    resultsfile::Content resultsFileContent(const std::string& path, std::string detailedRtf, std::string summaryRtf) const;
    // A results file shown: the run takes the settings of its test.
    void useResultsSettings(const std::string& settings);
    // The questions of a results file shown from bank questions 0 ... lastInBank: their order,
    // the last, and the pages with their answers.
    void presentResultsQuestions(const resultsfile::Content& content, int lastInBank);

private:
    // Tests set up a run's state directly.
    friend struct TestSessionProbe;

    void chooseQuestions();
    // A page text rebuilt with a resumed attempt's answers: it counts as decoded from now on.
    void keepRestoredPage(int number, bool preTest, const std::string& text);
    // The results header started again on empty results lines.
    void writeResultsHeader(const std::vector<std::string>& preTestPages);

    ExamState run;
    ExamBankReader reader;
};
