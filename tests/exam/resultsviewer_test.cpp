// Results files in the exam window: a finished test saved, moved with its bank and opened again
// shows the same reports, photographs and marked answers; what Save Results refuses and how a
// failed save keeps the results to save; the viewer's messages; broken files; printing. A fault
// here loses a candidate's results or shows them wrongly.
#include "finishingfixture.h"

#include "filebytes.h"
#include "fixedrandom.h"
#include "ovbutton.h"
#include "ovfile.h"
#include "paths.h"
#include "resultsdocument.h"
#include "resultsfile.h"
#include "resultsname.h"
#include "resultsprinter.h"
#include "rtfwriter.h"
#include "tagtext.h"
#include "toolrun.h"
#include "tovtransmit.h"
#include "unprivileged.h"

#include <QAction>
#include <QDir>
#include <QPrinter>
#include <QScrollBar>
#include <QTextEdit>

#include <sys/stat.h>

#include <filesystem>
#include <map>

namespace resultsviewer {

std::string page(const std::string& blocks)
{
    return "<ovQuestion><qSettings><bgColour>clWhite</bgColour></qSettings>\r\n" + blocks + "</ovQuestion>";
}

// A 24 × 24 select button earning 1.00 when chosen; answer is its stored state.
std::string button(int answer = 0)
{
    return "<ovButton><id>B1</id><ButtonLayer>3</ButtonLayer><buttonType>0</buttonType><buttonLeft>40</buttonLeft>"
           "<buttonTop>40</buttonTop><s1>s1.gif</s1><s2>s2.gif</s2><s3>s3.gif</s3>"
           "<buttonMarkIfSelected>1</buttonMarkIfSelected><buttonMarkIfNotSelected>0</buttonMarkIfNotSelected>"
           "<ResultsText>-empty45646-</ResultsText><userAnswer>" + std::to_string(answer) + "</userAnswer></ovButton>\r\n";
}

// A pre-test page whose name field holds the candidate's name.
std::string nameForm()
{
    return page("<ovField><id>F1</id><FieldLeft>40</FieldLeft><FieldTop>40</FieldTop><FieldWidth>200</FieldWidth>"
                "<FieldResultsText>Name:</FieldResultsText><userAnswer>  Jane   Smith </userAnswer></ovField>\r\n");
}

const std::string reviewed = "<TestName>Rivers</TestName><ExaminerName>Ann Lee</ExaminerName><showResults>1</showResults>"
                             "<showResultsSummary>1</showResultsSummary><ResultsSummaryPriority>1</ResultsSummaryPriority>"
                             "<allowFinishedQuestionViewing>1</allowFinishedQuestionViewing><allowSaving>1</allowSaving>"
                             "<allowPrinting>1</allowPrinting>";

std::string plainText(QWidget* view)
{
    const auto* edit = qobject_cast<QTextEdit*>(view);
    return edit ? edit->toPlainText().toStdString() : "(no view)";
}

class ResultsFiles : public examtest::FinishingFixture {
protected:
    void TearDown() override
    {
        resultsprinter::setDialogHook({});
        FinishingFixture::TearDown();
    }

    // A bank of select-button questions at path, after these pre-test pages.
    void writeBank(const std::string& path, const std::string& settings, int questions = 3,
                   const std::vector<std::string>& preTests = {})
    {
        bankfile::BankContent content;
        content.jobText = settings + "<numQinBank>" + std::to_string(questions) + "</numQinBank>" + banktest::jobText;
        content.questionList = banktest::encodedList(std::vector<std::string>(static_cast<std::size_t>(questions), page(button())));
        content.preTestList = banktest::encodedList(preTests);
        content.media = media;
        ASSERT_TRUE(bankfile::writeBank(path, content).ok);
    }

    // The bank's test taken in the window (started when there is none), the buttons of the
    // questions chosen, and finished.
    void takeTest(const std::string& bank, const std::vector<int>& chosen)
    {
        if (!form) {
            form = start();
            form->ActionTimer->stop();
        }
        form->openBank(bank);
        form->clearPage();
        TestSessionProbe::state(form->session).currentPage = -1;
        TestSessionProbe::state(form->session).lastQuestion = getTagInt(TestSessionProbe::state(form->session).settingsText, "numQinBank", 0) - 1;
        TestSessionProbe::state(form->session).lastPreTestPage = getTagInt(TestSessionProbe::state(form->session).settingsText, "numPinBank", 0) - 1;
        TestSessionProbe::state(form->session).phase = RunPhase::test;
        form->show();
        for (const int k : chosen) {
            form->goToPage(k);
            auto& selected = dynamic_cast<runtime::ovButton&>(form->pageObjects.buttons[0]);
            selected.SelectMouseDown();
            selected.SelectMouseUp();
        }
        form->FinishTest();
    }

    // Save Results with the dialog answered by name; whether the dialog was shown.
    bool saveAs(const std::string& name)
    {
        bool asked = false;
        DialogComponent::setExecuteHook([&](DialogComponent& dialog) {
            asked = true;
            EXPECT_EQ(dialog.title.toStdString(), "Save results as...");
            EXPECT_TRUE(dialog.confirmOverwrite);
            dialog.fileName = QString::fromStdString(name);
            return true;
        });
        form->SaveResults1Click();
        DialogComponent::setExecuteHook({});
        return asked;
    }

    // A results file of these elements at path.
    static void writeResultsFile(const std::string& path, const resultsfile::Content& content)
    {
        ASSERT_TRUE(saveOvFile(resultsfile::write(content), path));
    }

    std::string text(int n) const { return form->state.text(n); }
    std::string notice() const { return form->ovDlg->isVisible() ? examtest::shownText(*form->ovDlg) : ""; }

    void screenshot(const char* name)
    {
        if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
            QDir().mkpath(folder);
            form->grab().save(QString::fromLocal8Bit(folder) + "/" + name);
        }
    }

};

// The whole road: a test finished with two photographs, saved (a ".txt" name becomes ".ovr"),
// moved with its bank into another folder and opened in a new window. The bank is found by its
// relative path alone, the reports read the same, the photographs come back byte for byte, and
// the questions show the answers, marked.
TEST_F(ResultsFiles, ASavedTestMovedWithItsBankReopensAsItWas)
{
    const banktest::Folder first, second;
    writeBank(first.path("rivers.ovb"), reviewed);
    form = start();
    form->ActionTimer->stop();
    std::vector<std::string> photographs;
    for (int k = 0; k < 2; ++k) {
        photographs.push_back(*filebytes::read(
            pictures.writeJpeg("photo" + std::to_string(k) + ".jpg", PictureFiles::filled(32, 24, QColor(200, 60 * k, 90)))));
        ASSERT_TRUE(filebytes::write(form->state.photoFolder + "snap" + std::to_string(k) + ".jpg", photographs.back()).ok);
    }
    takeTest(first.path("rivers.ovb"), {0, 2});
    ASSERT_EQ(form->state.phase, RunPhase::finished);
    const std::string summary = plainText(form->resultsSummaryView);
    const std::string detailed = plainText(form->detailedResultsView);
    ASSERT_NE(summary.find("2.00"), std::string::npos) << summary;

    EXPECT_TRUE(saveAs(first.path("results.txt")));
    EXPECT_EQ(first.entries(), (std::vector<std::string>{"results.ovr", "rivers.ovb"}));
    EXPECT_EQ(form->state.phase, RunPhase::resultsShown);
    form.reset();
    for (const char* name : {"results.ovr", "rivers.ovb"})
        std::filesystem::rename(first.path(name), second.path(name));

    form = start();
    form->ActionTimer->stop();
    form->viewResults(second.path("results.ovr"));
    EXPECT_EQ(form->state.phase, RunPhase::resultsShown);
    EXPECT_EQ(form->state.bankPath, second.path("rivers.ovb"));
    EXPECT_EQ(plainText(form->resultsSummaryView), summary);
    EXPECT_EQ(plainText(form->detailedResultsView), detailed);
    ASSERT_TRUE(form->resultsSummaryView);
    EXPECT_TRUE(form->resultsSummaryView->isVisible());
    EXPECT_EQ(form->resultsSummaryView->width(), form->Client->width()) << "the view fills the window sized for the test";
    EXPECT_TRUE(form->item("DetailedResults1")->isEnabled());
    EXPECT_TRUE(form->item("Print1")->isEnabled());
    EXPECT_EQ(filebytes::read(form->state.photoFolder + "pic_0000.jpg"), photographs[0]);
    EXPECT_EQ(filebytes::read(form->state.photoFolder + "pic_0001.jpg"), photographs[1]);
    EXPECT_TRUE(form->item("VPicsMI")->isEnabled());
    EXPECT_FALSE(form->state.autoPlay);
    screenshot("results-reopened-summary.png");

    EXPECT_TRUE(form->questionSlider->isEnabled());
    EXPECT_EQ(form->questionSlider->maximum(), 3) << "the results page, then the three questions";
    for (const auto& [position, answer] : std::vector<std::pair<int, const char*>>{{1, "1"}, {2, "0"}, {3, "1"}}) {
        form->goToPage(position);
        EXPECT_EQ(form->state.currentPage, position);
        ASSERT_EQ(form->pageObjects.buttons.size(), 1u) << position;
        EXPECT_EQ(getTag(form->state.currentPageText, "userAnswer"), answer) << position;
        const auto& shown = dynamic_cast<runtime::ovButton&>(form->pageObjects.buttons[0]);
        EXPECT_EQ(shown.markPicture() && shown.markPicture()->isVisible(), *answer == '1') << position;
        if (position == 1)
            screenshot("results-reopened-question.png");
    }
    form->goToPage(0);
    EXPECT_TRUE(form->resultsSummaryView->isVisible()) << "position 0 is the results page";
}

// Without results views but with the questions to look at, the file opens onto question 0,
// its answer marked.
TEST_F(ResultsFiles, WithoutResultsViewsTheFileOpensOntoTheFirstQuestion)
{
    const banktest::Folder folder;
    writeBank(folder.path("bank.ovb"), "");
    resultsfile::Content content;
    content.bankPathRel = "bank.ovb";
    content.settingsText = "<allowFinishedQuestionViewing>1</allowFinishedQuestionViewing><numQinBank>3</numQinBank>";
    content.questionPages = {{2, page(button(1))}};
    content.questionOrder = {2, 0, 1};
    writeResultsFile(folder.path("plain.ovr"), content);
    form = start();
    form->ActionTimer->stop();
    form->viewResults(folder.path("plain.ovr"));
    EXPECT_EQ(form->resultsSummaryView, nullptr);
    EXPECT_EQ(form->detailedResultsView, nullptr);
    EXPECT_EQ(form->state.currentPage, 0);
    EXPECT_EQ(form->questionSlider->maximum(), 2);
    ASSERT_EQ(form->pageObjects.buttons.size(), 1u);
    const auto& shown = dynamic_cast<runtime::ovButton&>(form->pageObjects.buttons[0]);
    EXPECT_TRUE(shown.markPicture() && shown.markPicture()->isVisible());
}

// What the written file holds of the window's state: the decoded pages by rising number, one
// order entry per position up to lastQuestion, and 100 of 120 photographs, the second folder's
// first.
TEST_F(ResultsFiles, TheFileHoldsTheTestAsTaken)
{
    const banktest::Folder folder;
    writeBank(folder.path("eight.ovb"), reviewed, 8);
    takeTest(folder.path("eight.ovb"), {});
    ExamState& state = TestSessionProbe::state(form->session);
    state.questionDecoded.fill(false);
    for (const int n : {7, 0, 3}) {
        state.questionDecoded[static_cast<std::size_t>(n)] = true;
        state.questionTexts[static_cast<std::size_t>(n)] = page("<n" + std::to_string(n) + ">");
    }
    state.lastQuestion = 4;
    for (int k = 0; k < 50; ++k)
        filebytes::write(state.photoFolder + "a" + std::to_string(100 + k) + ".jpg", "first " + std::to_string(k));
    for (int k = 0; k < 70; ++k)
        filebytes::write(state.secondPhotoFolder + "b" + std::to_string(100 + k) + ".jpg", "second " + std::to_string(k));

    const std::string path = folder.path("taken.ovr");
    ASSERT_TRUE(form->writeResults(path).ok);
    const std::string stored = ovOpen(path);
    const std::string list = getTag(stored, "qList");
    EXPECT_LT(list.find("<questionFile0>"), list.find("<questionFile3>"));
    EXPECT_LT(list.find("<questionFile3>"), list.find("<questionFile7>"));
    EXPECT_EQ(list.find("<questionFile1>"), std::string::npos);
    EXPECT_EQ(resultsfile::read(stored).questionOrder.size(), 5u);
    const std::vector<std::string> photographs = resultsfile::read(stored).photographs;
    ASSERT_EQ(photographs.size(), 100u);
    EXPECT_EQ(photographs[0], "second 0");
    EXPECT_EQ(photographs[70], "first 0");
    EXPECT_EQ(getTag(stored, "bankPathRel"), "eight.ovb");
    EXPECT_EQ(getTag(getTag(stored, "testSettings"), "testEndDate"), "20260305143007");
}

// Save Results while the test runs says so and writes nothing; the dialog is not shown.
// Save Results proposes the candidate's name, as the pre-test pages took it, and the test's, in the
// folder of the results file saved last; without a name, the test's with the time of the finish.
// (A missing desktop folder was once proposed as the file name.)
TEST_F(ResultsFiles, SaveResultsProposesTheCandidatesAndTheTestsNamesWhereResultsWentLast)
{
    const banktest::Folder folder;
    writeBank(folder.path("named.ovb"), reviewed + "<numPinBank>1</numPinBank>", 3, {nameForm()});
    writeBank(folder.path("unnamed.ovb"), reviewed + "<numPinBank>0</numPinBank>");
    QString proposed, where;
    const auto saveInto = [&](const std::string& target) {
        DialogComponent::setExecuteHook([&](DialogComponent& dialog) {
            proposed = dialog.fileName;
            where = dialog.initialDir;
            dialog.fileName = QString::fromStdString(target);
            return true;
        });
        form->SaveResults1Click();
        DialogComponent::setExecuteHook({});
    };
    takeTest(folder.path("named.ovb"), {0});
    std::filesystem::create_directory(folder.path("kept"));
    saveInto(folder.path("kept/first.ovr"));
    EXPECT_EQ(proposed.toStdString(), "Jane Smith - Rivers.ovr");
    EXPECT_TRUE(QDir(where).exists()) << where.toStdString();

    takeTest(folder.path("unnamed.ovb"), {1});
    saveInto(folder.path("second.ovr"));
    EXPECT_EQ(proposed.toStdString(), "Rivers 2026-03-05 14-30-07.ovr");
    EXPECT_EQ(QDir(where), QDir(QString::fromStdString(folder.path("kept")))) << "where the last results went";
}

// At the end of a test that asks for a PDF report, the report's save dialog proposes the folder
// and the name that Save Results proposes, with ".pdf", and comes with the progress strip gone.
// (It once proposed no name in the home folder, under the "Preparing the results..." strip.)
TEST_F(ResultsFiles, TheReportIsProposedWhereAndAsTheResultsAre)
{
    const banktest::Folder folder;
    const std::string report = "<createPDF>1</createPDF>";
    writeBank(folder.path("named.ovb"), reviewed + report + "<numPinBank>1</numPinBank>", 3, {nameForm()});
    writeBank(folder.path("unnamed.ovb"), reviewed + report + "<numPinBank>0</numPinBank>");
    std::filesystem::create_directory(folder.path("kept"));
    struct Proposal {
        std::string name;
        QString folder;
        bool underTheStrip = false;
    };
    std::map<std::string, Proposal> proposals; // by dialog
    DialogComponent::setExecuteHook([&](DialogComponent& dialog) {
        proposals[dialog.objectName().toStdString()] = {dialog.fileName.toStdString(), dialog.initialDir,
                                                        form->ovTransmit->isVisible()};
        dialog.fileName = QString::fromStdString(folder.path("kept/results.ovr"));
        return dialog.objectName() == "SaveDialog"; // the report is not wanted
    });
    const std::pair<const char*, const char*> runs[] = {{"named.ovb", "Jane Smith - Rivers.pdf"},
                                                        {"unnamed.ovb", "Rivers 2026-03-05 14-30-07.pdf"}};
    for (const auto& [bank, proposedReport] : runs) {
        proposals.clear();
        takeTest(folder.path(bank), {0});
        const Proposal shownAtTheFinish = proposals["PDFDialog"];
        form->SaveResults1Click();
        const Proposal& results = proposals["SaveDialog"];
        EXPECT_EQ(shownAtTheFinish.name, proposedReport);
        EXPECT_EQ(shownAtTheFinish.name, paths::changeExtension(results.name, ".pdf"));
        EXPECT_EQ(QDir(shownAtTheFinish.folder), QDir(results.folder)) << bank;
        EXPECT_TRUE(QDir(shownAtTheFinish.folder).exists()) << shownAtTheFinish.folder.toStdString();
        EXPECT_FALSE(shownAtTheFinish.underTheStrip) << bank;
    }
    EXPECT_EQ(QDir(proposals["PDFDialog"].folder), QDir(QString::fromStdString(folder.path("kept"))))
        << "where the last results went";
}

TEST(ResultsName, NamesBecomeAFileNameInItsFolder)
{
    struct Row {
        const char* candidate;
        const char* test;
        const char* finish;
        const char* proposed;
    };
    const Row rows[] = {
        {"Jane Smith", "Rivers of Europe", "20261215143207", "Jane Smith - Rivers of Europe.ovr"},
        {"", "Rivers", "20261215143207", "Rivers 2026-12-15 14-32-07.ovr"},
        {"Jane", "", "20261215143207", "Jane.ovr"},
        {"", "", "20261215143207", "Results 2026-12-15 14-32-07.ovr"},
        {"", "Rivers", "", "Rivers.ovr"},
        {"", "Rivers", "2026121514", "Rivers.ovr"},
        {"", "Rivers", "2026-12-15 14", "Rivers.ovr"},
        {"", "", "", "Results.ovr"},
        {"../../etc/x", "a/b\\c", "", "etc x - a b c.ovr"},
        {"Jo\tAnn:  \"Lee\"?", "Test <1> | *", "", "Jo Ann Lee - Test 1.ovr"},
        {"...", "  ", "20260305093000", "Results 2026-03-05 09-30-00.ovr"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(proposedResultsName(row.candidate, row.test, row.finish), row.proposed)
            << row.candidate << " / " << row.test << " / " << row.finish;
    EXPECT_EQ(proposedResultsName(std::string(200, 'a'), "", ""), std::string(80, 'a') + ".ovr");
}

// Candidates who take a test one after another on one computer are each offered a name of their
// own, with or without a name field, so none of them meets the replace question. (Every candidate
// of a test without a name field was once offered the same "Sample test.ovr".)
TEST(ResultsName, CandidatesOneAfterAnotherAreOfferedNamesOfTheirOwn)
{
    struct Row {
        const char* shows;
        const char* first;
        const char* second;
        const char* firstFinish;
        const char* secondFinish;
    };
    const Row rows[] = {
        {"no name field, in one minute", "", "", "20261215143210", "20261215143250"},
        {"no name field, in two minutes", "", "", "20261215143250", "20261215143310"},
        {"a name field, in one minute", "Jane Smith", "Tom Reed", "20261215143210", "20261215143250"},
        {"a name field, in two minutes", "Jane Smith", "Tom Reed", "20261215143250", "20261215143310"},
    };
    for (const Row& row : rows)
        EXPECT_NE(proposedResultsName(row.first, "Sample test", row.firstFinish),
                  proposedResultsName(row.second, "Sample test", row.secondFinish))
            << row.shows;
}

TEST_F(ResultsFiles, SavingDuringTheTestWritesNothing)
{
    const banktest::Folder folder;
    writeBank(folder.path("rivers.ovb"), reviewed);
    form = start();
    form->ActionTimer->stop();
    form->openBank(folder.path("rivers.ovb"));
    TestSessionProbe::state(form->session).phase = RunPhase::test;
    EXPECT_FALSE(saveAs(folder.path("early.ovr")));
    EXPECT_EQ(notice(), text(22));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"rivers.ovb"});
}

// A save that fails (a folder the candidate may not write) is said with its reason, keeps the
// finished state, so that closing still offers to save, and leaves the old file as it was.
TEST_F(ResultsFiles, AFailedSaveKeepsTheResultsToSave)
{
    const banktest::Folder folder;
    writeBank(folder.path("rivers.ovb"), reviewed);
    takeTest(folder.path("rivers.ovb"), {0});
    const std::string target = folder.path("locked") + "/results.ovr";
    std::filesystem::create_directory(folder.path("locked"));
    ASSERT_TRUE(filebytes::write(target, "old results").ok);
    chmod(folder.path("").c_str(), 0755);
    chmod(target.c_str(), 0644);
    chmod(folder.path("locked").c_str(), 0555);
    const int failed = testenv::runUnprivileged([&] {
        modalMessages.clear();
        saveAs(target);
        const bool said = modalMessages.size() == 1 && modalMessages[0].starts_with(text(180))
                          && modalMessages[0].find(target) != std::string::npos;
        return (said ? 0 : 1) + (form->state.phase == RunPhase::finished ? 0 : 2);
    });
    chmod(folder.path("locked").c_str(), 0700);
    EXPECT_EQ(failed, 0) << "1: no message; 2: the state moved on";
    EXPECT_EQ(filebytes::read(target), "old results");
}

// A CD run saves every finished test by itself; both files open again.
TEST_F(ResultsFiles, TwoTestsOfACdRunLeaveTwoFilesThatReopen)
{
    std::uint32_t next = 7;
    testenv::FixedRandom random([&next](std::uint32_t bound) { return bound == 9999 ? next++ : 0u; });
    const banktest::Folder folder;
    writeBank(folder.path("rivers.ovb"), reviewed);
    const std::string results = folder.path("OVResults") + "/";
    std::filesystem::create_directory(results);
    form = start();
    form->ActionTimer->stop();
    TestSessionProbe::state(form->session).cdResultsFolder = results;
    takeTest(folder.path("rivers.ovb"), {0});
    takeTest(folder.path("rivers.ovb"), {0, 1, 2});
    EXPECT_TRUE(modalMessages.empty()) << modalMessages.front();
    const std::vector<std::string> files = paths::listFolder(results, paths::Entries::Files);
    ASSERT_EQ(files.size(), 2u);
    std::vector<std::string> marks;
    for (const std::string& name : files) {
        form->viewResults(results + name);
        marks.push_back(plainText(form->resultsSummaryView));
    }
    EXPECT_NE(marks[0].find(" 1.00 "), std::string::npos) << marks[0];
    EXPECT_NE(marks[1].find(" 3.00 " + text(41)), std::string::npos) << marks[1];
}

// The viewer's refusals and questions, each from a window in the state that asks for it.
TEST_F(ResultsFiles, TheViewersMessages)
{
    const banktest::Folder folder;
    resultsfile::Content shown;
    shown.summaryRtf = rtf::write(resultsDocument({"<line>Shown results</line>"}), 1252);
    shown.settingsText = "<showResultsSummary>1</showResultsSummary><allowSaving>1</allowSaving>"
                         "<allowFinishedQuestionViewing>1</allowFinishedQuestionViewing><numQinBank>2</numQinBank>";
    shown.bankPathAbs = "/no/such/bank.ovb";
    shown.bankPathRel = "bank.ovb";
    writeResultsFile(folder.path("shown.ovr"), shown);
    resultsfile::Content newer = shown;
    newer.settingsText = "<version>3</version>" + shown.settingsText;
    writeResultsFile(folder.path("newer.ovr"), newer);
    writeResultsFile(folder.path("nothing.ovr"), {});

    struct Case {
        const char* name;
        RunPhase examState;
        const char* file;
        int notice, question;
        bool shown;
    } const cases[] = {
        {"no such file", RunPhase::idle, "missing.ovr", 57, 0, false},
        {"an exam runs", RunPhase::exam, "shown.ovr", 59, 0, false},
        {"a newer program's file", RunPhase::idle, "newer.ovr", 64, 0, false},
        {"nothing to show", RunPhase::idle, "nothing.ovr", 68, 0, false},
        {"the test in progress is left after its question", RunPhase::test, "shown.ovr", 0, 61, true},
        {"finished results are left after their question", RunPhase::finished, "shown.ovr", 0, 62, true},
    };
    for (const Case& c : cases) {
        form = start();
        TestSessionProbe::state(form->session).settingsText = "<allowSaving>1</allowSaving>";
        TestSessionProbe::state(form->session).phase = c.examState;
        TestSessionProbe::state(form->session).testSecondsLeft = 60;
        form->UserTimer->start();
        modalMessages.clear();
        form->viewResults(folder.path(c.file));
        EXPECT_EQ(notice(), c.notice ? text(c.notice) : "") << c.name;
        if (c.question) {
            ASSERT_FALSE(modalMessages.empty()) << c.name;
            EXPECT_EQ(modalMessages.front(), text(c.question)) << c.name;
        }
        if (c.shown) {
            EXPECT_EQ(modalMessages.back(), text(70)) << c.name << ": the bank is not at hand";
            EXPECT_EQ(plainText(form->resultsSummaryView), " \nShown results") << c.name;
            EXPECT_FALSE(form->questionSlider->isEnabled()) << c.name;
            EXPECT_TRUE(form->item("SaveResults1")->isEnabled()) << c.name;
            EXPECT_EQ(form->state.phase, RunPhase::resultsShown) << c.name;
            EXPECT_FALSE(form->UserTimer->isActive()) << c.name << ": the test left runs out of time no more";
            EXPECT_EQ(form->state.testSecondsLeft, -1) << c.name;
        } else {
            EXPECT_EQ(form->resultsSummaryView, nullptr) << c.name;
        }
        form.reset();
    }

    // No to the question leaves the test as it was.
    form = start();
    TestSessionProbe::state(form->session).settingsText = "<allowPrinting>1</allowPrinting>";
    TestSessionProbe::state(form->session).phase = RunPhase::preTest;
    TovDlg::setModalHook([this](TovDlg& dialog) {
        modalMessages.push_back(examtest::shownText(dialog));
        dialog.ModalCall(dialog.DlgNo);
    });
    modalMessages.clear();
    form->viewResults(folder.path("shown.ovr"));
    EXPECT_EQ(modalMessages, std::vector<std::string>{text(60)});
    EXPECT_EQ(form->state.phase, RunPhase::preTest);
    EXPECT_EQ(form->state.settingsText.str(), "<allowPrinting>1</allowPrinting>");
}

// Results files are outside input: question numbers beyond the bank, empty and cut-short
// elements, broken rich text and a damaged envelope open without harm (the sanitizers watch).
TEST_F(ResultsFiles, BrokenFilesNeverBringTheViewerDown)
{
    const banktest::Folder folder;
    writeBank(folder.path("bank.ovb"), reviewed);
    resultsfile::Content content;
    content.detailedRtf = std::string(30000, '{') + "\\b deep";
    content.summaryRtf = "{\\rtf1\\fs99999999 \\u-1\\'";
    content.bankPathRel = "bank.ovb";
    content.settingsText = reviewed + "<NumberOfQuestions>99999</NumberOfQuestions>";
    content.questionPages = {{1, page(button())}, {5, page(button())}, {999, "x"}};
    content.questionOrder = {2, 999, 1, 5, 0};
    content.photographs = {"first"};
    const std::string whole = resultsfile::write(content);
    ASSERT_TRUE(saveOvFile(whole + "<securitypic></securitypic><securitypic>after an empty one</securitypic>",
                           folder.path("broken.ovr")));

    form = start();
    form->ActionTimer->stop();
    form->viewResults(folder.path("broken.ovr"));
    EXPECT_EQ(form->state.lastQuestion, 2) << "no more questions than the bank holds";
    EXPECT_EQ(std::vector<int>(form->state.questionOrder.begin(), form->state.questionOrder.begin() + 3),
              (std::vector<int>{2, 1, 0})) << "numbers beyond the bank are dropped";
    EXPECT_FALSE(form->state.questionDecoded[5]);
    EXPECT_TRUE(form->state.questionDecoded[1]);
    EXPECT_EQ(paths::listFolder(form->state.photoFolder, paths::Entries::Files), std::vector<std::string>{"pic_0000.jpg"});
    for (int position = 0; position <= 3; ++position)
        form->goToPage(position);

    for (std::size_t length = 0; length < whole.size(); length += whole.size() / 9) {
        ASSERT_TRUE(saveOvFile(whole.substr(0, length), folder.path("cut.ovr")));
        form->viewResults(folder.path("cut.ovr"));
    }
    ASSERT_TRUE(filebytes::write(folder.path("damaged.ovr"), "ov2 this is no envelope").ok);
    reports.clear();
    form->viewResults(folder.path("damaged.ovr"));
    EXPECT_EQ(reports.size(), 1u) << "the damaged file is reported";
}

// File > Print with the dialog answered: the summary shown is printed, titled "Results", as a
// PDF whose text holds the results' lines; without a view the window itself is printed.
TEST_F(ResultsFiles, PrintingTheResults)
{
    const banktest::Folder folder;
    writeBank(folder.path("rivers.ovb"), reviewed);
    takeTest(folder.path("rivers.ovb"), {0, 2});
    std::vector<resultsprinter::Dialog> asked;
    std::string pdf = folder.path("printed.pdf");
    resultsprinter::setDialogHook([&](resultsprinter::Dialog dialog, QPrinter& printer) {
        asked.push_back(dialog);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        return true;
    });
    form->PrintSetup1Click();
    form->item("Print1")->trigger();
    EXPECT_EQ(asked, (std::vector<resultsprinter::Dialog>{resultsprinter::Dialog::PageSetup, resultsprinter::Dialog::Print}));
    const ToolRun pdftotext = runTool("pdftotext", {QString::fromStdString(pdf), "-"});
    ASSERT_EQ(pdftotext.exitCode, 0) << pdftotext.output;
    const std::string& printed = pdftotext.output;
    EXPECT_NE(printed.find("Rivers"), std::string::npos) << printed;
    EXPECT_NE(printed.find(text(31) + " 2.00 " + text(41) + " 3.00"), std::string::npos) << printed;
    const ToolRun info = runTool("pdfinfo", {QString::fromStdString(pdf)});
    ASSERT_EQ(info.exitCode, 0) << info.output;
    EXPECT_NE(info.output.find("Results"), std::string::npos) << info.output;

    form->resultsSummaryView->hide();
    pdf = folder.path("window.pdf");
    form->Print1Click();
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

} // namespace resultsviewer
