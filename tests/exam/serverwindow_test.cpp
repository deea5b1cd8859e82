// The exam window as the server client sees it: each call reaches the window's own member of that
// name, and a reset of the connection leaves the window's menus and buttons as without a session.
// A session at the test results server as the candidate meets it in the window.
#include "bankjobfixture.h"
#include "chunktransport.h"
#include "codepage.h"
#include "enginetool.h"
#include "examfixture.h"
#include "examrunprobe.h"
#include "fakemediabackend.h"
#include "mainformserverwindow.h"
#include "riverbank.h"
#include "samplelist.h"
#include "sitefileunpacker.h"
#include "tagtext.h"
#include "testresultsserver.h"
#include "tovcomms.h"
#include "tovverification.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace serverwindowtest {

// The engine's output choice that makes a plain site file.
constexpr int plainSiteFile = 4;

using examtest::ExamFixture;
using Command = ServerClientWindow::Command;

class ServerWindow : public ExamFixture {};

TEST_F(ServerWindow, CallsReachTheWindowsOwnMembers)
{
    registerBankType();
    const auto form = start();
    MainFormServerWindow window(*form);

    bankfile::BankContent content;
    content.variant = bankfile::Variant::Server;
    content.jobText = banktest::jobText;
    content.questionList = banktest::encodedList({banktest::preparedPage("Rhine"), banktest::preparedPage("Danube")});
    content.preTestList = banktest::encodedList({banktest::preparedPage("Welcome")});
    content.media.push_back({documents.write("medium.png", banktest::mediumBytes(10, 7)), false});
    const std::string path = documents.path("Server7_2");
    ASSERT_TRUE(bankfile::writeBank(path, content).ok);
    window.openBank(path);
    EXPECT_TRUE(form->state.serverBank);
    EXPECT_EQ(window.phase(), RunPhase::preTest) << "the bank opened on its pre-test page";
    EXPECT_NE(form->state.settingsText.str().find("<TestName>Rivers of Europe</TestName>"), std::string::npos);
    EXPECT_NE(form->session.bank().getQuestionString(0, ExamBankReader::preTestPage).text.find("Welcome"),
              std::string::npos);
    window.resultsKept();
    EXPECT_EQ(form->state.phase, RunPhase::resultsShown);
    window.resetTest();
    EXPECT_EQ(form->state.phase, RunPhase::idle);

    window.buildServerMenus("<ovCRec><id>2</id><name>Zeta</name><type>1</type></ovCRec>"
                            "<ovCRec><id>1</id><name>Alpha</name><type>1</type></ovCRec>");
    ASSERT_EQ(window.contentRecords().size(), 2u);
    EXPECT_NE(window.contentRecords()[0].find("Alpha"), std::string::npos);
    EXPECT_TRUE(form->ContentsMI->menuAction()->isVisible());
    EXPECT_TRUE(window.enableGoBack(false));
    window.showServerPage("");
    EXPECT_NE(form->serverPageBox, nullptr);
    window.freeServerPage();
    EXPECT_EQ(form->serverPageBox, nullptr);
    window.removeServerMenus();
    EXPECT_FALSE(form->ContentsMI->menuAction()->isVisible());

    window.setCaption("Orvandel Exam - Zo\xeb");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Orvandel Exam - Zo\u00eb"));
    window.setConnectCaption("Log Off");
    EXPECT_EQ(form->item("ConnectMI")->text(), "Log Off");
    window.showCommand(Command::OpenBankButton, false);
    window.enableCommand(Command::ConnectToServerButton, false);
    window.enableCommand(Command::Reopen, false);
    EXPECT_FALSE(form->OpenBankButton->isVisible());
    EXPECT_FALSE(form->ConnectToServerButton->isEnabled());
    EXPECT_FALSE(form->Reopen->menuAction()->isEnabled());
    window.closeWindow();
    EXPECT_FALSE(form->isVisible());
}

// A session's window (Log Off, server menus, start buttons hidden, files locked), reset by the
// connection window: everything as without a session, in the language's own words.
TEST_F(ServerWindow, ResetConnectionLeavesTheWindowAsWithoutASession)
{
    const auto form = start();
    auto transport = std::make_unique<ChunkTransport>();
    ChunkTransport& connection = *transport;
    form->ovComms->setTransport(std::move(transport));
    form->ovComms->connectToAddress("exams.example.org/exam/");
    connection.accept();
    EXPECT_EQ(form->item("ConnectMI")->text().toStdString(), form->messageText(113));
    form->buildServerMenus("<ovCRec><id>1</id><name>Alpha</name><type>1</type></ovCRec>");
    for (QWidget* button : {static_cast<QWidget*>(form->OpenBankButton), static_cast<QWidget*>(form->ConnectToServerButton)}) {
        button->hide();
        button->setEnabled(false);
    }
    for (const char* name : {"SaveResults1", "FileOpenItem"})
        form->item(name)->setEnabled(false);
    form->Reopen->menuAction()->setEnabled(false);
    form->setWindowTitle(QStringLiteral("Orvandel Exam - Alice"));

    form->ovComms->ResetConnection();
    EXPECT_FALSE(form->ovComms->sessionActive);
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(form->item("ConnectMI")->text().toStdString(), form->messageText(112));
    EXPECT_FALSE(form->ContentsMI->menuAction()->isVisible());
    for (QWidget* button : {static_cast<QWidget*>(form->OpenBankButton), static_cast<QWidget*>(form->ConnectToServerButton)}) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(button->isEnabled());
    }
    for (const char* name : {"SaveResults1", "FileOpenItem"})
        EXPECT_TRUE(form->item(name)->isEnabled()) << name;
    EXPECT_TRUE(form->Reopen->menuAction()->isEnabled());
    EXPECT_EQ(form->windowTitle().toStdString(), form->messageText(10));
}

// A session of the exam window at the test results server, from File > Connect: the connection
// window typed into and Connect pressed, as a candidate does.
class ServerSession : public ExamFixture {
protected:
    void SetUp() override
    {
        ExamFixture::SetUp();
        registerBankType();
        ASSERT_TRUE(server.listen());
        resultsserver::SessionScript script;
        script.accounts.push_back({"alice", "wonder land", "<b>Zo\xeb</b> [*]", "u1", "0", "", ""});
        script.contentRecords = "<ovCRec><id>t1</id><name>Rivers</name><type>1</type></ovCRec>"
                                "<ovCRec><id>c1</id><name>Geography</name><type>0</type></ovCRec>";
        server.play(script);
    }

    void TearDown() override
    {
        form.reset();
        TovComms::setModalHook({});
        ExamFixture::TearDown();
    }

    // The connection window, once on screen, filled in and Connect pressed; it is left to close.
    void typeLogOn()
    {
        TovComms::setModalHook([this](TovComms& comms) {
            ++logOnShown;
            comms.cAddressF->setEditText(QString::fromStdString(server.address("/exam/")));
            comms.cUsername->setText(QStringLiteral("alice"));
            comms.cPassword->setText(QStringLiteral("wonder land"));
            comms.cConnectB->click();
            static_cast<void>(QTest::qWaitFor([&comms] { return !comms.isVisible(); }, 10'000));
        });
    }

    void logOnFromTheMenu()
    {
        typeLogOn();
        form->item("ConnectMI")->trigger();
        ASSERT_EQ(logOnShown, 1);
        ASSERT_EQ(form->serverSession.userId, "u1");
    }

    bool logOffSent(std::size_t count) const
    {
        return QTest::qWaitFor([&] { return server.requestsOf("logoff").size() == count; }, 10'000);
    }

    std::vector<std::string> menuCaptions(const char* submenu) const
    {
        std::vector<std::string> captions;
        if (const auto* menu = form->ContentsMI->findChild<QMenu*>(QString::fromLatin1(submenu)))
            for (const QAction* entry : menu->actions())
                captions.push_back(entry->text().toStdString());
        return captions;
    }

    resultsserver::TestResultsServer server;
    std::unique_ptr<TMainForm> form;
    int logOnShown = 0;
};

// Logged on: the caption names the candidate as the server wrote it, the server's content fills
// the Tests and Courses menus, and Connect has become Log Off. The same item logs off, and the
// window stays, as without a session.
TEST_F(ServerSession, FileConnectLogsOnAndLogsOff)
{
    form = start();
    logOnFromTheMenu();
    EXPECT_EQ(form->ovComms->result(), QDialog::Accepted);
    const QString caption = codepage::toQString(form->messageText(10) + " - <b>Zo\xeb</b> [*]");
    EXPECT_EQ(form->windowHandle()->title(), caption) << "the name as plain text, its [*] kept";
    EXPECT_EQ(menuCaptions("ServerTestsMI"), std::vector<std::string>{"Rivers"});
    EXPECT_EQ(menuCaptions("ServerCoursesMI"), std::vector<std::string>{"Geography"});
    EXPECT_TRUE(form->ContentsMI->menuAction()->isVisible());
    EXPECT_EQ(form->item("ConnectMI")->text().toStdString(), form->messageText(113));

    form->item("ConnectMI")->trigger();
    ASSERT_TRUE(logOffSent(1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->ovComms->sessionActive; }, 10'000));
    EXPECT_EQ(logOnShown, 1) << "logging off shows no connection window";
    EXPECT_EQ(form->windowHandle()->title().toStdString(), form->messageText(10));
    EXPECT_EQ(form->item("ConnectMI")->text().toStdString(), form->messageText(112));
    EXPECT_FALSE(form->ContentsMI->menuAction()->isVisible());
    EXPECT_TRUE(form->OpenBankButton->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
}

// Closing the window in a session logs off first and closes once the server has confirmed; a
// close asked for while a log-off from Connect is under way does nothing.
TEST_F(ServerSession, ClosingTheWindowLogsOffFirst)
{
    form = start();
    logOnFromTheMenu();
    EXPECT_FALSE(form->close());
    ASSERT_TRUE(logOffSent(1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->isVisible(); }, 10'000));

    resultsserver::SessionScript silent;
    silent.accounts.push_back({"alice", "wonder land", "Alice", "u1", "0", "", ""});
    silent.approveLogOff = false;
    server.play(silent);
    form.reset();
    form = start();
    logOnShown = 0;
    logOnFromTheMenu();
    form->item("ConnectMI")->trigger();
    ASSERT_TRUE(logOffSent(2));
    EXPECT_FALSE(form->close());
    for (int step = 0; step < 200; ++step)
        form->ovComms->DisconnectTimerCall();
    EXPECT_FALSE(form->ovComms->sessionActive);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isVisible()) << "the log-off was not one before closing";
    EXPECT_EQ(server.requestsOf("logoff").size(), 2u);
}

// A page change restarts the idle time-out; its tick ends the test and the session, and says why.
TEST_F(ServerSession, InactivityEndsTheTestAndTheSession)
{
    form = openPages({banktest::preparedPage("One"), banktest::preparedPage("Two")}, "", {});
    TestSessionProbe::state(form->session).phase = RunPhase::idle; // a log-on is followed only then
    form->ovComms->cAddressF->setEditText(QString::fromStdString(server.address("/exam/")));
    form->ovComms->cUsername->setText(QStringLiteral("alice"));
    form->ovComms->cPassword->setText(QStringLiteral("wonder land"));
    form->ovComms->ConnectionCall();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->serverSession.userId == "u1"; }, 10'000));
    TestSessionProbe::state(form->session).phase = RunPhase::test;

    // Once the idle time has run 200 ms, a page change puts it back to its whole length: what is
    // left then is at least the length less the time the change took.
    QTimer& idle = *form->ovComms->TimeOutTimer;
    ASSERT_TRUE(idle.isActive());
    idle.setTimerType(Qt::PreciseTimer);
    idle.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return idle.remainingTime() <= idle.interval() - 200; }, 10'000));
    QElapsedTimer change;
    change.start();
    form->goToPage(1);
    EXPECT_GE(idle.remainingTime(), idle.interval() - change.elapsed() - 1) << "the page change restarted it";

    modalMessages.clear();
    form->ovComms->TimeOut();
    EXPECT_EQ(form->state.phase, RunPhase::idle);
    EXPECT_EQ(form->ovComms->logOffMode, 1);
    EXPECT_EQ(modalMessages, std::vector<std::string>{form->messageText(171)});
    ASSERT_TRUE(logOffSent(1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->ovComms->sessionActive; }, 10'000));
    EXPECT_TRUE(form->isVisible());
}

// The connection window over the exam window, captioned from the language file, at its size and
// centred on the window. ORVANDEL_SCREENSHOTS names a folder to keep a picture of it in.
TEST_F(ServerSession, TheConnectionWindowOverTheExamWindow)
{
    form = start();
    form->ovComms->cAddressF->addItem(QStringLiteral("exams.example.org/exam/"));
    QImage picture;
    TovComms::setModalHook([&](TovComms& comms) {
        ++logOnShown;
        comms.cUsername->setText(QStringLiteral("alice"));
        comms.cPassword->setText(QStringLiteral("wonder land"));
        const auto centred = [&] { return (comms.frameGeometry().center() - form->frameGeometry().center()).manhattanLength(); };
        (void)QTest::qWaitFor([&] { return centred() <= 2; });
        EXPECT_EQ(comms.windowTitle(), "Connect to a Server");
        const std::pair<QWidget*, const char*> captions[] = {{comms.chttpLabel, "Server address:"},
                                                             {comms.cUsernameLabel, "User name:"},
                                                             {comms.cPasswordLabel, "Password:"},
                                                             {comms.cCancelB, "Cancel"},
                                                             {comms.cConnectB, "Connect"}};
        for (const auto& [control, caption] : captions)
            EXPECT_EQ(control->property("text").toString(), QString::fromLatin1(caption));
        EXPECT_EQ(comms.size(), QSize(472, 131));
        EXPECT_LE(centred(), 2);
        EXPECT_EQ(comms.cPassword->echoMode(), QLineEdit::Password);
        EXPECT_EQ(comms.cAddressF->currentText(), "exams.example.org/exam/");
        picture = form->grab().toImage();
        QPainter painter(&picture);
        painter.drawImage(comms.frameGeometry().topLeft() - form->geometry().topLeft(), comms.grab().toImage());
    });
    form->item("ConnectMI")->trigger();
    ASSERT_EQ(logOnShown, 1);
    ASSERT_FALSE(picture.isNull());
    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS"))
        picture.save(QString::fromLocal8Bit(folder) + "/exam-connection-window.png");
}

// A test of the server taken in the window (the river bank).
class ServerTestStart : public ServerSession {
protected:
    void SetUp() override
    {
        ServerSession::SetUp();
        ASSERT_TRUE(contentFolder.isValid());
        bank = riverbank::write(documents);
        ASSERT_FALSE(bank.empty());
    }

    // Logged on with these unfinished attempts, the content folder the test's own.
    void logOnWith(const std::string& liveResults, const std::string& records)
    {
        resultsserver::SessionScript script;
        script.accounts.push_back({"alice", "wonder land", "Alice", "u1", "0", "", liveResults});
        script.contentRecords = records;
        server.play(script);
        form = start();
        ::ServerSession& session = ExamRunProbe::server(form->run);
        session.commonContentFolder = session.userContentFolder = folder();
        logOnFromTheMenu();
    }

    std::string folder() const { return QDir(contentFolder.path()).absolutePath().toStdString() + "/"; }

    // The Tests menu's item of the content chosen, its Start button pressed on the page that
    // shows it, and the bank opened once the server granted the start.
    bool chooseTest(const std::string& id)
    {
        return pressStart(id) && QTest::qWaitFor([this] { return form->state.phase != RunPhase::idle; }, 10'000);
    }

    // The Tests menu's item of the content chosen, and its Start button pressed on the page that
    // shows it; false when there was none to press.
    bool pressStart(const std::string& id)
    {
        const auto* tests = form->ContentsMI->findChild<QMenu*>(QStringLiteral("ServerTestsMI"));
        if (!tests)
            return false;
        for (QAction* entry : tests->actions())
            if (entry->objectName() == QString::fromStdString("ServerMenu" + id))
                entry->trigger();
        QPushButton* start = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                start = form->serverPageBox ? form->serverPageBox->findChild<QPushButton*>(QString::fromStdString("Start" + id))
                                            : nullptr;
                return start != nullptr;
            },
            10'000);
        if (!shown)
            return false;
        start->click();
        return true;
    }

    std::string storedFile(const std::string& name) const
    {
        std::ifstream file(folder() + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The content served and started, the answer of each bank question number typed into its
    // page's field, the test finished: the finished record the server kept.
    std::string answeredAndFinished(const std::string& content, const std::vector<std::string>& answers)
    {
        resultsserver::ContentScript script;
        script.contents.push_back({"t1", "2", content, false, {}, {}});
        server.serveContent(script);
        server.keepResults();
        logOnWith("", "<ovCRec><id>t1</id><name>Served test</name><type>1</type><status>1</status><activepackage>2</activepackage></ovCRec>");
        if (!chooseTest("t1")) {
            ADD_FAILURE() << "the test did not start";
            return {};
        }
        // The start button, or the picture the content brought for it.
        if (form->StartTestButtonC1->isVisible())
            QTest::mouseClick(form->StartTestButtonC1, Qt::LeftButton);
        else
            form->StartTestButton->click();
        if (!QTest::qWaitFor([this] { return form->state.phase == RunPhase::test; }, 10'000)) {
            ADD_FAILURE() << "the pre-test did not end";
            return {};
        }
        for (int page = 0; page <= form->state.lastQuestion; ++page) {
            form->goToPage(page);
            QCoreApplication::processEvents();
            QLineEdit* field = nullptr;
            for (QLineEdit* box : form->Client->findChildren<QLineEdit*>())
                if (box->isVisible())
                    field = box;
            if (!field) {
                ADD_FAILURE() << "no field on page " << page;
                return {};
            }
            QTest::keyClicks(field, QString::fromStdString(answers.at(static_cast<std::size_t>(form->state.questionOrder[page]))));
        }
        // The attempt's own record: an earlier test's may come again at the log-on.
        const std::string ruid = form->serverSession.resultId;
        form->FinishButtonClick();
        std::string finished;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto kept = server.results.find(ruid);
                if (kept != server.results.end() && getTag(kept->second, "status") == "finished")
                    finished = kept->second;
                return !finished.empty();
            },
            10'000));
        return finished;
    }

    void screenshot(const QImage& picture, const char* name)
    {
        if (const char* shots = std::getenv("ORVANDEL_SCREENSHOTS"))
            picture.save(QString::fromLocal8Bit(shots) + "/" + name);
    }

    QTemporaryDir contentFolder;
    std::string bank;
};

// Log on, choose the test from the Tests menu: the bank the server sends is kept in the content
// folder and opens on its first page, with no way back to the server's pages meanwhile.
TEST_F(ServerTestStart, ChosenTestIsStoredAndOpensOnItsFirstPage)
{
    resultsserver::ContentScript script;
    script.contents.push_back({"t1", "2", bank, false, {}, {}});
    server.serveContent(script);
    logOnWith("", "<ovCRec><id>t1</id><name>Rivers</name><type>1</type><status>1</status><activepackage>2</activepackage></ovCRec>");
    ASSERT_TRUE(chooseTest("t1"));
    ASSERT_EQ(server.requestsOf("startnofile").size(), 1u);
    EXPECT_EQ(server.requestsOf("startnofile")[0].data, "<contentid>t1</contentid><username>alice</username><password>wonder land</password>");
    EXPECT_EQ(storedFile("Servert1_2"), bank);
    EXPECT_EQ(form->state.bankPath, folder() + "Servert1_2");
    EXPECT_TRUE(form->state.serverBank);
    EXPECT_EQ(form->state.phase, RunPhase::preTest);
    EXPECT_EQ(form->state.currentPage, 0);
    EXPECT_EQ(form->serverPageBox, nullptr);
    EXPECT_FALSE(form->item("sBackAction") && form->item("sBackAction")->isEnabled());
    EXPECT_TRUE(form->serverSession.resultId.starts_with("ruid"));
    QCoreApplication::processEvents();
    std::vector<std::string> shown;
    for (const QWidget* control : form->Client->findChildren<QWidget*>())
        if (control->isVisible())
            for (const char* property : {"text", "plainText"})
                shown.push_back(control->property(property).toString().toStdString());
    EXPECT_NE(std::find(shown.begin(), shown.end(), riverbank::welcome), shown.end());
    EXPECT_TRUE(modalMessages.empty());
    screenshot(form->grab().toImage(), "exam-server-test-opened.png");
}

// An ordinary bank served as the server's test: the candidate reads one notice, that the test is
// damaged. A plain message said so first, and the notice that the bank holds no questions followed.
TEST_F(ServerTestStart, AnOrdinaryBankServedIsToldOnceAsDamaged)
{
    resultsserver::ContentScript script;
    script.contents.push_back({"t1", "2", riverbank::write(documents, bankfile::Variant::Local), false, {}, {}});
    server.serveContent(script);
    logOnWith("", "<ovCRec><id>t1</id><name>Rivers</name><type>1</type><status>1</status><activepackage>2</activepackage></ovCRec>");
    modalMessages.clear();
    reports.clear();
    ASSERT_TRUE(pressStart("t1"));
    const std::string served = folder() + "Servert1_2";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form->state.bankPath == served && !QFile::exists(QString::fromStdString(served)); }, 10'000))
        << "opened, and not kept as a test that cannot be taken";
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(modalMessages.empty());
    EXPECT_TRUE(form->ovDlg->isVisible());
    EXPECT_EQ(examtest::shownText(*form->ovDlg), "The test sent by the server is damaged and cannot be opened.");
    EXPECT_EQ(form->state.phase, RunPhase::idle);
}

// With a live attempt of the content, the test resumes at its question with its answers in place.
TEST_F(ServerTestStart, LiveAttemptResumesAtItsQuestionWithItsAnswers)
{
    resultsserver::ContentScript script;
    script.contents.push_back({"t1", "2", bank, false, {}, {}});
    server.serveContent(script);
    logOnWith("<recordt1>" + riverbank::liveAttempt + "</recordt1>",
              "<ovCRec><id>t1</id><name>Rivers</name><type>1</type><status>1</status><activepackage>2</activepackage></ovCRec>");
    ASSERT_TRUE(chooseTest("t1"));
    EXPECT_EQ(form->state.phase, RunPhase::test) << "the pre-test pages were passed over";
    EXPECT_EQ(form->state.currentPage, 2);
    EXPECT_EQ(form->serverSession.resultId, "ruidR7");
    EXPECT_EQ(form->state.attempt.startTime, "20260305140000");
    EXPECT_NE(form->state.questionTexts[0].find("<userAnswer>Rhine</userAnswer>"), std::string::npos);
    EXPECT_NE(form->state.questionTexts[2].find("<userAnswer>Danube</userAnswer>"), std::string::npos);
    QCoreApplication::processEvents();
    std::vector<std::string> typed;
    for (const QLineEdit* box : form->Client->findChildren<QLineEdit*>())
        if (box->isVisible())
            typed.push_back(box->text().toStdString());
    EXPECT_EQ(typed, std::vector<std::string>{"Danube"}) << "the shown question's field holds its answer";
    screenshot(form->grab().toImage(), "exam-server-test-resumed.png");
}

// Content served without the engine's empty answer lists in its settings (the river bank has
// none): every answer typed reaches the finished record the server keeps. Such records once held
// empty answer lists while their marks arrived.
TEST_F(ServerTestStart, EveryAnswerReachesTheFinishedRecord)
{
    const std::vector<std::string> rivers = {"Rhine", "Danube", "Elbe"};
    const std::string finished = answeredAndFinished(bank, rivers);
    EXPECT_EQ(getTag(finished, "qalist"), "[['Rhine'],['Danube'],['Elbe']]");
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(resultsserver::recordAnswers(finished, "qanswers", n), std::vector<std::string>{rivers[static_cast<std::size_t>(n)]})
            << n;
}

// The engine's own site output for the sample list, its bank served as the content: every answer
// reaches the finished record, beside the empty lists the engine put in the settings.
TEST_F(ServerTestStart, TheEnginesSiteOutputKeepsEveryAnswer)
{
    const bankjobtest::ProgramFolder program;
    std::filesystem::copy(testenv::programFolder() + "Settings", program.path() + "Settings",
                          std::filesystem::copy_options::recursive);
    QTemporaryDir work;
    const std::string lists = work.path().toStdString() + "/lists";
    const std::string site = work.path().toStdString() + "/site/";
    std::filesystem::create_directories(site);
    const enginetool::Run engine = enginetool::run(program.path(), site, webtest::sampleList(lists, plainSiteFile));
    ASSERT_TRUE(engine.ended) << engine.output;
    const sitefiletest::Unpacked unpacked = sitefiletest::unpackSiteFile(site + "Sampletest.ovw", sitefiletest::Pages::Scrambled);
    ASSERT_TRUE(unpacked.ok) << unpacked.error;
    ASSERT_NE(unpacked.find("content.ovb"), nullptr);

    // The second question plays its sound.
    FakeMediaBackend backend;
    // The planets, the notes heard and the shapes counted, by bank question number.
    const std::vector<std::string> answers = {"Jupiter", "3", "2"};
    const std::string finished = answeredAndFinished(unpacked.find("content.ovb")->bytes, answers);
    form.reset(); // its sound player goes before the backend
    EXPECT_EQ(getTag(finished, "qalist"), "[['Jupiter'],['3'],['2']]");
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(resultsserver::recordAnswers(finished, "qanswers", n), std::vector<std::string>{answers[static_cast<std::size_t>(n)]})
            << n;
}

// A content that needs a verifier: the verifier window over the exam window, in the language's
// words, and the start going on with the verifier's consent.
TEST_F(ServerTestStart, VerifierWindowOverTheExamWindow)
{
    resultsserver::ContentScript script;
    script.contents.push_back({"t1", "2", bank, true, {}, {}});
    script.verifiers.push_back({"proctor", "oak tree"});
    server.serveContent(script);
    logOnWith("", "<ovCRec><id>t1</id><name>Rivers</name><type>1</type><status>1</status><activepackage>2</activepackage><verify>2</verify></ovCRec>");
    QImage picture;
    TovVerification::setModalHook([&](TovVerification& shown) {
        const auto centred = [&] { return (shown.frameGeometry().center() - form->frameGeometry().center()).manhattanLength(); };
        (void)QTest::qWaitFor([&] { return centred() <= 2; });
        EXPECT_EQ(shown.windowTitle(), "Verification");
        const std::pair<QWidget*, const char*> captions[] = {
            {shown.verExplanation, "A supervisor must confirm the start of this test."},
            {shown.verUsernameLabel, "Supervisor:"}, {shown.verPasswordLabel, "Password:"}, {shown.verORLabel, "OR"},
            {shown.verSessionIDLabel, "Session password:"}, {shown.verCancelB, "Cancel"}, {shown.verEnterB, "Enter"}};
        for (const auto& [control, caption] : captions)
            EXPECT_EQ(control->property("text").toString(), QString::fromLatin1(caption));
        EXPECT_EQ(shown.font().family(), form->font().family());
        EXPECT_LE(centred(), 2);
        shown.verUsername->setText(QStringLiteral("proctor"));
        shown.verPassword->setText(QStringLiteral("oak tree"));
        shown.vervPassword->setText(QStringLiteral("unused"));
        picture = form->grab().toImage();
        QPainter painter(&picture);
        painter.drawImage(shown.frameGeometry().topLeft() - form->geometry().topLeft(), shown.grab().toImage());
        QTest::keyClick(shown.vervPassword, Qt::Key_Return);
    });
    ASSERT_TRUE(chooseTest("t1"));
    TovVerification::setModalHook({});
    ASSERT_FALSE(picture.isNull());
    screenshot(picture, "exam-verifier-window.png");
    EXPECT_EQ(form->state.bankPath, folder() + "Servert1_2");
    EXPECT_EQ(getTag(server.requestsOf("startnofile").at(0).data, "vusername"), "proctor");
}

} // namespace serverwindowtest
