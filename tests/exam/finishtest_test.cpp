// Finishing a test in the exam window: the results lines around the marking, the results views,
// the PDF report, the second pass over the failed questions, the automatic save of a CD run and
// exam mode. A fault here loses a candidate's result or shows the wrong one.
#include "finishingfixture.h"

#include "dialogcomponent.h"
#include "filebytes.h"
#include "fixedclock.h"
#include "fixedrandom.h"
#include "keptpictures.h"
#include "ovbutton.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "picturefiles.h"
#include "resultslines.h"
#include "sleeper.h"
#include "tagtext.h"
#include "tovcomms.h"
#include "tovvideocap.h"
#include "tzcolorbtn.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace finishtest {

// Wraps the blocks in a question with a white background and no settings for finishing or sound.
std::string page(const std::string& blocks)
{
    return "<ovQuestion><qSettings><bgColour>clWhite</bgColour></qSettings>\r\n" + blocks + "</ovQuestion>";
}

// A 24 × 24 select button earning 1.00 when chosen; answer is its stored state.
std::string button(int top, int answer = 0)
{
    // Only the top and the stored answer vary. The id is B1 each time, so a page should hold one
    // such button. The three picture names are those that the fixture puts into its media.
    return "<ovButton><id>B1</id><ButtonLayer>3</ButtonLayer><buttonType>0</buttonType><buttonLeft>40</buttonLeft>"
           "<buttonTop>" + std::to_string(top) + "</buttonTop><s1>s1.gif</s1><s2>s2.gif</s2><s3>s3.gif</s3>"
           "<buttonMarkIfSelected>1</buttonMarkIfSelected><buttonMarkIfNotSelected>0</buttonMarkIfNotSelected>"
           "<ResultsText>-empty45646-</ResultsText><userAnswer>" + std::to_string(answer) + "</userAnswer></ovButton>\r\n";
}

// One field and one menu, both with a results text, so that each gives a line in the results. The
// menu's entries count from 0: Red is 0 and Blue is 1.
const std::string preTestPage = page(
    "<ovField><id>F1</id><FieldLeft>40</FieldLeft><FieldTop>40</FieldTop><FieldWidth>200</FieldWidth>"
    "<FieldEditType>0</FieldEditType><FieldResultsText>Name:</FieldResultsText></ovField>\r\n"
    "<ovMenu><id>M1</id><MenuLeft>40</MenuLeft><MenuTop>90</MenuTop><MenuWidth>120</MenuWidth><MenuResultsText>Class:"
    "</MenuResultsText><mItems><mt0>0</mt0> <mi0>Red</mi0> <mt1>0</mt1> <mi1>Blue</mi1> </mItems></ovMenu>\r\n");

// The references of the pre-test pages come first, without categories, followed by one for each
// question. questionRefs(1, three categories) gives four references, the second of which is for
// question 0.
std::string questionRefs(int preTests, const std::vector<std::string>& categories)
{
    std::string refs;
    for (int k = 0; k < preTests; ++k)
        refs += "<ovQuestionRef><Categories></Categories></ovQuestionRef>";
    for (const std::string& category : categories)
        refs += "<ovQuestionRef><Categories>" + category + "</Categories></ovQuestionRef>";
    return refs;
}

// Name, examiner and date fill the header of the results; the test that uses them finds the score
// at index 5 because of it.
const std::string rivers = "<TestName>Rivers</TestName><ExaminerName>Ann Lee</ExaminerName>"
                           "<creationDisplayDate>1 May</creationDisplayDate>";

// Tests that start in the middle of a test call run(); the first one goes through the pre-test
// page and the start button instead.
class FinishTest : public examtest::FinishingFixture {
protected:
    // The window with a test of these question pages running, its pages as the candidate left
    // them.
    void run(const std::vector<std::string>& questions, const std::string& settings)
    {
        // The bank is written to disk and opened by the window as a real one, and only then is the
        // session moved by hand into a running test.
        bankfile::BankContent content;
        // The test's own settings come first, so that they win over the fixture's.
        content.jobText = settings + "<numQinBank>" + std::to_string(questions.size()) + "</numQinBank>" + banktest::jobText;
        content.questionList = banktest::encodedList(questions);
        content.preTestList = banktest::encodedList({});
        content.media = media;
        const std::string path = documents.path("test.ovb");
        // A failed ASSERT leaves only run(), not the test that called it, so the lines after the
        // call would still execute.
        ASSERT_TRUE(bankfile::writeBank(path, content).ok);
        form = start();
        // Stopped before the bank is opened, so that no tick of it comes between the steps that
        // the test takes by hand.
        form->ActionTimer->stop();
        form->openBank(path);
        form->clearPage();
        // -1 means that no page is shown. The page that openBank left is cleared just before, so
        // index and window agree.
        TestSessionProbe::state(form->session).currentPage = -1;
        // Indexes count from 0, so twenty questions give 19; with no pre-test pages their last
        // index is -1.
        TestSessionProbe::state(form->session).lastQuestion = static_cast<int>(questions.size()) - 1;
        TestSessionProbe::state(form->session).lastPreTestPage = -1;
        TestSessionProbe::state(form->session).phase = RunPhase::test;
        form->show();
    }

    // The last pages are the failed ones: selectPages(20, 4) stores a chosen button on pages 0 to
    // 15 and an unchosen one on pages 16 to 19.
    std::vector<std::string> selectPages(int count, int failed)
    {
        std::vector<std::string> pages;
        for (int k = 0; k < count; ++k)
            pages.push_back(page(button(40, k < count - failed ? 1 : 0)));
        return pages;
    }

    // Compares whole lines, format tags included, so a right wording with a wrong size or weight
    // does not count.
    bool holds(const std::string& line) const
    {
        const auto& lines = form->state.resultsLines;
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Reads the text from the window's session, so a window has to be open when it is called.
    std::string text(int n) const { return form->state.text(n); }
};

// A bank opened, its pre-test page and questions answered through the page objects, finished:
// the results lines, both views, the PDF report and the window's finished state.
TEST_F(FinishTest, ABankAnsweredAndFinishedShowsItsResults)
{
    // All three start unanswered; the marks come from the clicks further down.
    const std::vector<std::string> questions = {page(button(40)), page(button(40)), page(button(40))};
    bankfile::BankContent content;
    // Questions 0 and 1 are in Maths, question 2 has no category, and Art is declared without any
    // question. Both views and the PDF are switched on, with the summary given priority.
    content.jobText = rivers +
                      "<showResults>1</showResults><showResultsSummary>1</showResultsSummary>"
                      "<ResultsSummaryPriority>1</ResultsSummaryPriority><createPDF>1</createPDF>"
                      "<ovCategories><ovCategory>Maths</ovCategory><ovCategory>Art</ovCategory></ovCategories>"
                      "<numQinBank>3</numQinBank><numPinBank>1</numPinBank>" +
                      questionRefs(1, {"<cat>Maths</cat>", "<cat>Maths</cat>", ""}) + banktest::jobText;
    content.questionList = banktest::encodedList(questions);
    content.preTestList = banktest::encodedList({preTestPage});
    content.media = media;
    const std::string path = documents.path("rivers.ovb");
    ASSERT_TRUE(bankfile::writeBank(path, content).ok);
    form = start();
    form->ActionTimer->stop();
    form->openBank(path);
    ASSERT_EQ(form->state.phase, RunPhase::preTest);

    // The cast to a reference throws if the page holds another kind, so it also proves that the
    // real field was made.
    auto& name = dynamic_cast<runtime::ovField&>(form->pageObjects.fields[0]);
    // Blanks at both ends and a run of blanks inside: the results are expected to hold "Jo", one
    // blank and the name, with the angle brackets escaped.
    name.edit()->setText("  Jo   <Smith> ");
    dynamic_cast<runtime::ovMenu&>(form->pageObjects.menus[0]).list()->setCurrentIndex(1);
    form->StartTestButton->click();
    ASSERT_EQ(form->state.phase, RunPhase::test);
    // Two of three are chosen, which makes 2.00 of 3.00. In Maths only question 0 is chosen, while
    // the highest mark there counts both of its questions.
    for (int k : {0, 2}) {
        form->goToPage(k);
        // Fetched again after each goToPage, because the page objects belong to the page now
        // shown.
        auto& chosen = dynamic_cast<runtime::ovButton&>(form->pageObjects.buttons[0]);
        // Press and release together make the click that selects the button.
        chosen.SelectMouseDown();
        chosen.SelectMouseUp();
    }
    const std::string pdf = documents.path("report.pdf");
    // Answers the file dialog with a path, as if the user had accepted it. The path is captured by
    // value because the hook stays set until TearDown.
    DialogComponent::setExecuteHook([pdf](DialogComponent& dialog) {
        dialog.fileName = QString::fromStdString(pdf);
        return true;
    });
    // The clock stands still, so it is moved on by hand before finishing; the end date below must
    // show 15:02:00 and not the 14:30:07 of the fixture.
    clock.time = {2026, 3, 5, 15, 2, 0, 0};
    form->FinishTest();

    EXPECT_EQ(form->state.phase, RunPhase::finished);
    EXPECT_EQ(getTag(form->state.settingsText, "testEndDate"), "20260305150200");
    const std::string score = "<line>" + text(31) + " 2.00 " + text(41) + " 3.00</line>";
    // Lines count from 0: the header fills 0 to 4 and the score follows at 5.
    EXPECT_EQ(form->state.resultsLines[5], score) << "the header has five lines";
    // 2 of 3 is 66.666..., and the percentage is cut after two decimals, not rounded to 66.67.
    EXPECT_EQ(form->state.resultsLines[6], "<line>" + text(42) + " 0.00 " + text(43) + " 66.66 %</line><ovBold>");
    EXPECT_TRUE(holds("<line>Name: Jo &lt;Smith&gt;</line><ovBold>")) << "a candidate's text is stored escaped";
    EXPECT_EQ(resultslines::formatOf("<line>Name: Jo &lt;Smith&gt;</line><ovBold>").text, "Name: Jo <Smith>")
        << "and shown as typed";
    EXPECT_TRUE(holds("<line>Class: Blue</line><ovBold>"));
    EXPECT_TRUE(holds("<line>" + text(47) + " Maths</line><ovBold>"));
    EXPECT_TRUE(holds("<line>" + text(48) + "</line><ovIndent>")) << "Art has no marked answers";
    EXPECT_TRUE(holds("<line>" + text(136) + "</line><ovBold><size>12</size>"));
    const TakenAttempt attempt = form->session.attempt();
    EXPECT_EQ(attempt.percentText, "66.66");
    ASSERT_FALSE(attempt.categories.empty());
    EXPECT_EQ(attempt.categories[0].name, "Maths");
    // Marks are held in hundredths: the two Maths questions at 1.00 each give 200.
    EXPECT_EQ(attempt.categories[0].highest, 200);

    auto* summary = qobject_cast<QTextEdit*>(form->resultsSummaryView);
    auto* detailed = qobject_cast<QTextEdit*>(form->detailedResultsView);
    // Both are asserted here because every check below goes through these pointers.
    ASSERT_TRUE(summary && detailed);
    // Both views exist but only one is visible; ResultsSummaryPriority 1 puts the summary in
    // front.
    EXPECT_TRUE(summary->isVisible());
    EXPECT_FALSE(detailed->isVisible());
    EXPECT_TRUE(summary->isReadOnly());
    EXPECT_TRUE(form->item("ResultsSummary1")->isChecked());
    EXPECT_TRUE(form->item("DetailedResults1")->isEnabled());
    const QString summaryText = summary->toPlainText();
    EXPECT_TRUE(summaryText.contains("66.66 %"));
    // Text 136 opens the part that belongs to the detailed report alone, so its absence here and
    // its presence in the other view show where the summary is cut.
    EXPECT_FALSE(summaryText.contains(QString::fromStdString(text(136)))) << "the summary ends before the reports";
    EXPECT_TRUE(detailed->toPlainText().contains(QString::fromStdString(text(136))));
    keepPicture(form->grab(), "finishtest-summary.png");
    // The views are swapped directly and not through the menu, as only the content and the scroll
    // position matter here.
    summary->hide();
    detailed->show();
    EXPECT_EQ(detailed->verticalScrollBar()->value(), 0) << "the report is shown from its start";
    keepPicture(form->grab(), "finishtest-detailed.png");

    EXPECT_FALSE(form->questionSlider->isEnabled());
    EXPECT_FALSE(form->FinishButton->isEnabled());
    EXPECT_FALSE(form->state.autoPlay);
    EXPECT_TRUE(form->item("FileOpenItem")->isEnabled());
    EXPECT_FALSE(form->item("VPicsMI")->isEnabled()) << "no photograph was taken";

    // Needs the pdftotext program on the search path; "-" sends the text to standard output. If
    // the program cannot be started, waitForFinished returns false and the test fails.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished());
    EXPECT_TRUE(pdftotext.readAllStandardOutput().contains(QByteArray::fromStdString(text(31) + " 2.00 " + text(41) + " 3.00")));
}

// The results views each setting combination shows, and message 54 when there is none to show.
TEST_F(FinishTest, ResultsViewsAndTheClosingMessage)
{
    // The menu items are enabled only where there are two views to switch between. In the third
    // row no priority is set, and the detailed view is the one shown, unlike in the test before.
    struct Case {
        const char* settings;
        bool summary, detailed, itemsEnabled;
    } const cases[] = {
        {"<showResults>0</showResults><showResultsSummary>1</showResultsSummary>", true, false, false},
        {"<showResults>1</showResults><showResultsSummary>0</showResultsSummary>", false, true, false},
        {"<showResults>1</showResults><showResultsSummary>1</showResultsSummary>", false, true, true},
        {"<showResults>0</showResults><showResultsSummary>0</showResultsSummary>", false, false, false},
    };
    for (const Case& c : cases) {
        run(selectPages(2, 1), c.settings);
        form->FinishTest();
        // A view that was not wanted is never created, so the pointer is tested before its
        // visibility.
        EXPECT_EQ(form->resultsSummaryView && form->resultsSummaryView->isVisible(), c.summary) << c.settings;
        EXPECT_EQ(form->detailedResultsView && form->detailedResultsView->isVisible(), c.detailed) << c.settings;
        EXPECT_EQ(form->item("ResultsSummary1")->isEnabled(), c.itemsEnabled) << c.settings;
        // Message 54 is for the candidate who gets no results at all; with a view on screen the
        // dialog has to stay hidden.
        const bool noView = !c.summary && !c.detailed;
        EXPECT_EQ(form->ovDlg->isVisible(), noView) << c.settings;
        if (noView) {
            EXPECT_EQ(examtest::shownText(*form->ovDlg), text(54));
            EXPECT_EQ(form->resultsSummaryView, nullptr);
            EXPECT_EQ(form->detailedResultsView, nullptr);
        }
        // The window goes before the next run(): start() would otherwise build a second main
        // window while the old one still exists.
        form.reset();
    }
}

// After a one-line header the summary entries stay on the placeholders; ShowScore 0 leaves its
// placeholder; the first real line (custom text 1) is kept.
TEST_F(FinishTest, SummaryEntriesKeepTheLinesAroundThem)
{
    run(selectPages(2, 1), "<TestName>0</TestName><ExaminerName>0</ExaminerName><ShowScore>0</ShowScore>"
                           "<customresultstext1>Good luck</customresultstext1>");
    form->FinishTest();
    const std::vector<std::string>& lines = form->state.resultsLines;
    // Asserted first, since the fixed indexes below would read past the end of a shorter list.
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(lines[9], "<line>Good luck</line><size>10</size>") << "the line after the placeholders";
    const std::vector<std::string> placeholders(lines.begin() + 1, lines.begin() + 9);
    // Three of the eight placeholders are replaced by summary entries and five remain. An entry
    // written one line too far would replace the custom text checked above.
    EXPECT_EQ(std::count(placeholders.begin(), placeholders.end(), "<size>4</size>"), 5) << "score and entry 8 left";
    EXPECT_NE(std::find(placeholders.begin(), placeholders.end(), "<line>" + text(45) + " 2</line>"), placeholders.end());
}

// A survey: no summary entries, no category lines, the survey line and custom text 2.
TEST_F(FinishTest, ASurveyGetsItsLineAndCustomTextOnly)
{
    // The categories and the second pass are switched on deliberately: for a survey both have to
    // be ignored.
    run(selectPages(2, 1), "<isSurvey>1</isSurvey><customresultstext2>Thanks</customresultstext2>"
                           "<ovCategories><ovCategory>Maths</ovCategory></ovCategories><representFailedQs>1</representFailedQs>");
    // A mark planted before finishing. It is still there afterwards only if the totals of the
    // attempt were not written.
    TestSessionProbe::state(form->session).attempt.totals.percentText = "kept";
    form->FinishTest();
    EXPECT_TRUE(holds("<line>" + text(126) + "</line><size>12</size><ovBold>"));
    EXPECT_TRUE(holds("<line>Thanks</line><size>10</size>"));
    EXPECT_FALSE(holds("<size>4</size>"));
    EXPECT_FALSE(holds("<line>" + text(46) + "</line><ovBold><size>11</size>"));
    EXPECT_EQ(form->session.attempt().percentText, "kept") << "a survey sends no totals";
    EXPECT_TRUE(modalMessages.empty()) << "no second pass over no questions";
    EXPECT_EQ(form->state.phase, RunPhase::finished);
}

// The second pass: offered at the first finish, the failed questions alone with their share of
// the time; the next finish writes the results.
TEST_F(FinishTest, TheSecondPassPresentsTheFailedQuestions)
{
    // 16 of 20 is 80 %, just under the reviewQmax of 81, so the second pass is offered.
    run(selectPages(20, 4), "<representFailedQs>1</representFailedQs><reviewQmax>81</reviewQmax><TimeLimit>30</TimeLimit>"
                            "<showResultsSummary>1</showResultsSummary>");
    bool summaryShown = false;
    TovDlg::setModalHook([this, &summaryShown](TovDlg& dialog) {
        modalMessages.push_back(examtest::shownText(dialog));
        // Noted while the question is open, because after Yes the view is gone and can no longer
        // be checked.
        summaryShown = form->resultsSummaryView && form->resultsSummaryView->isVisible();
        dialog.ModalCall(dialog.DlgYes);
    });
    form->FinishTest();
    EXPECT_EQ(modalMessages, std::vector<std::string>{text(91)});
    EXPECT_TRUE(summaryShown) << "the candidate sees the summary while deciding";
    // The first finish counts one and accepting the second pass counts another; a candidate who
    // declines stays at 1.
    EXPECT_EQ(form->state.finishCount, 2);
    EXPECT_EQ(form->state.failedCount, 4);
    // Only the first failedCount entries are compared. They are indexes into the whole test,
    // counted from 0.
    EXPECT_EQ(std::vector<int>(form->state.failedQuestions.begin(), form->state.failedQuestions.begin() + 4),
              (std::vector<int>{16, 17, 18, 19}));
    // 420 seconds are 7 minutes. The plain share of 30 minutes for 4 of 20 questions is 6, so the
    // pass gets a minute more than that.
    EXPECT_EQ(form->state.testSecondsLeft, 420);
    EXPECT_TRUE(form->UserTimer->isActive());
    EXPECT_EQ(form->state.currentPage, 0);
    // Page 0 of the full test holds a chosen button, so a stored 0 tells the failed question 16
    // from it.
    EXPECT_EQ(getTag(form->state.currentPageText, "userAnswer"), "0") << "page 0 is the first failed question";
    EXPECT_EQ(form->state.phase, RunPhase::test);
    EXPECT_EQ(form->resultsSummaryView, nullptr);
    EXPECT_TRUE(form->FinishButton->isEnabled());
    EXPECT_TRUE(form->state.autoPlay);
    EXPECT_TRUE(form->panel.panelButtonsEnabled);

    // Answers the first of the four failed questions and leaves the other three as they are.
    auto& chosen = dynamic_cast<runtime::ovButton&>(form->pageObjects.buttons[0]);
    chosen.SelectMouseDown();
    chosen.SelectMouseUp();
    // Emptied so that the check after the second finish sees only what that finish asks.
    modalMessages.clear();
    form->FinishTest();
    EXPECT_TRUE(modalMessages.empty()) << "offered once";
    EXPECT_EQ(form->state.finishCount, 3);
    EXPECT_EQ(form->state.phase, RunPhase::finished);
    // The total covers the whole test again and not the four repeated questions: 16 from the first
    // pass and 1 from the second.
    EXPECT_TRUE(holds("<line>" + text(31) + " 17.00 " + text(41) + " 20.00</line>"));
}

// A per-question limit does not keep the second pass from its first page; a No keeps the results.
TEST_F(FinishTest, SecondPassWithAQuestionLimitAndDeclined)
{
    const std::string settings = "<representFailedQs>1</representFailedQs><TimeLimitPerQ>45</TimeLimitPerQ>";
    run(selectPages(3, 2), settings);
    form->FinishTest();
    // The pass has to open its first page with a fresh 45 seconds. There is no limit for the test
    // as a whole, so its seconds stay at -1.
    EXPECT_EQ(form->state.currentPage, 0);
    EXPECT_EQ(form->state.questionSecondsLeft, 45);
    EXPECT_EQ(form->state.testSecondsLeft, -1);
    form.reset();

    // The same test again with No as the answer; the window of the first half is gone by then.
    TovDlg::setModalHook([this](TovDlg& dialog) {
        modalMessages.push_back(examtest::shownText(dialog));
        dialog.ModalCall(dialog.DlgNo);
    });
    run(selectPages(3, 2), settings);
    form->FinishTest();
    EXPECT_EQ(form->state.finishCount, 1);
    EXPECT_EQ(form->state.phase, RunPhase::finished);
}

// FinishTest runs once: a call while it runs (a time limit running out under its question) and
// a call after the test finished change nothing.
TEST_F(FinishTest, FinishingRunsOnce)
{
    run(selectPages(3, 2), "<representFailedQs>1</representFailedQs>");
    TovDlg::setModalHook([this](TovDlg& dialog) {
        modalMessages.push_back(examtest::shownText(dialog));
        // Called from inside the question that FinishTest itself is waiting for. This inner call
        // has to return at once: a second question would run this hook again, and so on without
        // end.
        form->FinishTest();
        dialog.ModalCall(dialog.DlgNo);
    });
    form->FinishTest();
    // Exactly one question proves that the inner call did not get as far as asking.
    EXPECT_EQ(modalMessages, std::vector<std::string>{text(91)});
    EXPECT_EQ(form->state.finishCount, 1);
    // A copy, so that the comparison after the next call is not one of the list with itself.
    const std::vector<std::string> results = form->state.resultsLines;
    form->FinishTest();
    EXPECT_EQ(form->state.finishCount, 1);
    EXPECT_EQ(form->state.resultsLines, results);
}

// The ticks of the time limits while the test finishes (its second-pass question open) move no
// page.
TEST_F(FinishTest, TicksWhileTheTestFinishesMoveNoPage)
{
    run(selectPages(3, 2), "<representFailedQs>1</representFailedQs>");
    // Page 1 is chosen because the second pass starts on page 0: a page moved by a tick and the
    // start of the pass can then be told apart.
    form->goToPage(1);
    TovDlg::setModalHook([this](TovDlg& dialog) {
        modalMessages.push_back(examtest::shownText(dialog));
        const int page = form->state.currentPage;
        // With no seconds left, the next tick of a running test would move on to another question.
        // Here it comes while the test is finishing and must do nothing.
        TestSessionProbe::state(form->session).questionSecondsLeft = 0;
        form->UserTimerCall();
        // The page timer has its own way of moving on, so it is ticked as well.
        form->ovTimerCall();
        EXPECT_EQ(form->state.currentPage, page);
        dialog.ModalCall(dialog.DlgYes);
    });
    form->FinishTest();
    EXPECT_EQ(modalMessages, std::vector<std::string>{text(91)});
    EXPECT_EQ(form->state.finishCount, 2);
    EXPECT_EQ(form->state.phase, RunPhase::test) << "the second pass goes on";
    EXPECT_EQ(form->state.currentPage, 0);
}

// Every finished test of a CD run is saved under a name of its own in the run's folder; a
// failed save is said.
TEST_F(FinishTest, EveryTestOfACdRunIsSaved)
{
    // The numbers drawn for the file names, in order. The first test takes 7; the second draws 7
    // again, finds that name taken and goes on to 8.
    std::vector<std::uint32_t> numbers = {7, 7, 8};
    // A draw with the bound 9999 is one for a file name, and every other draw gets 0. The list is
    // captured by reference, so that the loop further down can refill it.
    testenv::FixedRandom random([&numbers](std::uint32_t bound) {
        if (bound != 9999)
            return 0u; // the choice shuffles
        const std::uint32_t next = numbers.front();
        // The last number is never removed. Further draws repeat it, which later lets a name stay
        // taken for good.
        if (numbers.size() > 1)
            numbers.erase(numbers.begin());
        return next;
    });
    const std::string folder = documents.path("OVResults") + "/";
    std::filesystem::create_directory(folder);
    std::vector<std::string> written;
    for (int test = 0; test < 2; ++test) {
        run(selectPages(2, 1), "");
        // Set after run(), because run() builds a new window with a new session. A folder here is
        // what makes the finish save the results.
        TestSessionProbe::state(form->session).cdResultsFolder = folder;
        form->writeResults = [&written](const std::string& path) {
            written.push_back(path);
            // Really writes the file, since the second test must find the first name taken on
            // disk. The path is already in the list, so the first file reads "results 1".
            return filebytes::write(path, "results " + std::to_string(written.size()));
        };
        form->FinishTest();
        EXPECT_EQ(form->state.cdResultsFolder, folder) << "kept for the next test";
        form.reset();
    }
    ASSERT_EQ(written.size(), 2u);
    // The name is made of the clock and the number drawn: 2026-03-05, 14:30:07, 250 milliseconds,
    // then 7. As the clock stands still, only the number can make two names differ.
    EXPECT_EQ(written[0], folder + "r202603051430072507.ovr");
    EXPECT_EQ(written[1], folder + "r202603051430072508.ovr") << "the name taken is not written over";
    EXPECT_EQ(filebytes::read(written[0]), "results 1");
    EXPECT_TRUE(modalMessages.empty());

    // A failed write; then a name that stays taken however often it is drawn.
    for (std::uint32_t number : {9u, 8u}) {
        // With 9 the name is free but the write fails. With 8 the name belongs to the second file
        // above and each further draw gives 8 again, so the search has to give up by itself.
        numbers = {number};
        modalMessages.clear();
        run(selectPages(2, 1), "");
        TestSessionProbe::state(form->session).cdResultsFolder = folder;
        form->writeResults = [](const std::string&) { return filebytes::WriteResult{false, "disk full"}; };
        form->FinishTest();
        ASSERT_EQ(modalMessages.size(), 1u);
        EXPECT_TRUE(modalMessages[0].starts_with(text(180))) << modalMessages[0];
        // The reason "disk full" appears only in the case of 9; with 8 the writer is not reached,
        // so the message cannot hold its text.
        EXPECT_EQ(modalMessages[0].find("disk full") != std::string::npos, number == 9) << modalMessages[0];
        form.reset();
    }
    // The second file still has its content, so giving up on a name did not write over it.
    EXPECT_EQ(filebytes::read(written[1]), "results 2");
}

// Exam mode locks the window; finishing gives back the menus and the minimise button but not
// Mark and Cheat.
TEST_F(FinishTest, ExamModeAndItsUndoing)
{
    run(selectPages(2, 1), "");
    // Called on a test that is already running, so the locks are checked apart from the way a test
    // is started.
    form->enterExamMode();
    EXPECT_EQ(form->state.phase, RunPhase::exam);
    for (const char* name : {"FileOpenItem", "FileExitItem", "ConnectMI", "ovWebJump1", "ovWebJump4"})
        EXPECT_FALSE(form->item(name)->isEnabled()) << name;
    EXPECT_FALSE(form->Reopen->isEnabled());
    EXPECT_FALSE(form->ContentsMI->isEnabled());
    // isHidden() asks whether the button itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(form->MarkButton->isHidden());
    EXPECT_TRUE(form->CheatButton->isHidden());
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    // Both are set before finishing, because that is when the menu items are enabled again and
    // their texts are checked.
    form->projectAddress = "https://orvandel.example/";
    TestSessionProbe::state(form->session).setText(134, "javascript:alert(1)");
    form->FinishTest();
    EXPECT_EQ(form->state.phase, RunPhase::finished);
    for (const char* name : {"FileOpenItem", "FileExitItem", "ConnectMI", "ovWebJump1"})
        EXPECT_TRUE(form->item(name)->isEnabled()) << name;
    // Refused on its own: the first web item comes back although the fourth does not.
    EXPECT_FALSE(form->item("ovWebJump4")->isEnabled()) << "its text is no path of the project's site";
    EXPECT_TRUE(form->Reopen->isEnabled());
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Finishing does not simply undo every lock; this button stays hidden after the test.
    EXPECT_TRUE(form->MarkButton->isHidden());
}

// Settings a bank can hold that no editor writes still finish without harm.
TEST_F(FinishTest, MutatedSettingsFinish)
{
    std::string sixtyLines;
    for (int k = 0; k < 60; ++k)
        sixtyLines += "line " + std::to_string(k) + "\r\n";
    // A text of 1,048,576 characters, used for single lines far longer than an editor would give.
    const std::string huge(1 << 20, 'x');
    // Joined to the cases with extreme time limits, so that the share of the time for a second
    // pass is worked out from them too.
    const std::string offer = "<representFailedQs>1</representFailedQs><reviewQmax>100</reviewQmax>";
    // Too many lines, very long lines, tags that are never closed, and numbers beyond an int.
    // 2147483647 still fits a 32-bit int but overflows one when turned from minutes into seconds.
    const std::string cases[] = {
        "<customresultstext1>" + sixtyLines + "</customresultstext1><customresultstext3>" + huge + "</customresultstext3>",
        "<customresultstext2>" + huge + "\r\n" + huge + "</customresultstext2>",
        "<displayRules><dRule><oEnabled>1</oEnabled><oText>open",
        "<displayRules><dRule><oCat>[ovAll]</oCat><oScore>99999999999</oScore></dRule></displayRules>",
        offer + "<reviewQmin>-99999999999</reviewQmin><TimeLimit>99999999999</TimeLimit>",
        offer + "<TimeLimit>2147483647</TimeLimit><TimeLimitPerQ>2147483647</TimeLimitPerQ>",
        "<ovCategories><ovCategory>A<ovCategory></ovCategories><ShowScore>x</ShowScore>",
    };
    for (const std::string& settings : cases) {
        run(selectPages(2, 1), settings);
        form->FinishTest();
        // At least 1 and not exactly 1, since a case that offers the second pass may count a
        // second time. The settings are cut to 80 characters to keep a megabyte out of the failure
        // message.
        EXPECT_GE(form->state.finishCount, 1) << settings.substr(0, 80);
        // A bound on the list, so that large settings cannot make the results grow without limit.
        EXPECT_LE(form->state.resultsLines.size(), 5000u);
        form.reset();
    }
}

} // namespace finishtest
