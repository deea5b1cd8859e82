// The test results server as a program, as process-level tests of the exam program use it: it
// tells its port, answers from its script or plays the script's session, and logs each request.
#include "commsrig.h"
#include "peakheap.h"
#include "tagescape.h"
#include "tagtext.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

std::string readFile(const QString& path)
{
    std::ifstream file(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The program started on a script; its port, or 0 when it did not say.
int startServer(QProcess& server, const QString& script, const QString& log)
{
    server.start(QStringLiteral(RESULTSSERVER_PROGRAM), {"--script", script, "--log", log});
    if (!server.waitForStarted(10'000) || !server.waitForReadyRead(10'000))
        return 0;
    const QByteArray firstLine = server.readLine().trimmed();
    return firstLine.startsWith("port ") ? firstLine.mid(5).toInt() : 0;
}

TEST(ResultsServerProgram, AnswersFromItsScriptAndLogsEachRequest)
{
    QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("script.txt"));
    const QString log = folder.filePath(QStringLiteral("log.txt"));
    std::ofstream(script.toStdString()) << "<reply><call>listcontent</call><kind>notrecognized</kind></reply>";
    QProcess server;
    const int port = startServer(server, script, log);
    ASSERT_NE(port, 0);

    CommsRig rig;
    rig.comms.cUsername->setText(QStringLiteral("alice"));
    rig.comms.cPassword->setText(QStringLiteral("a<b"));
    rig.comms.connectToAddress("127.0.0.1:" + std::to_string(port) + "/exam/");
    QElapsedTimer clock;
    clock.start();
    while (rig.shown.empty() && clock.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    server.terminate();
    server.waitForFinished(10'000);

    EXPECT_EQ(rig.shown, std::vector<std::string>{"Not recognised."});
    std::string text = readFile(log);
    std::string first, second, none;
    ASSERT_TRUE(cutNextTag(text, "request", first));
    ASSERT_TRUE(cutNextTag(text, "request", second));
    EXPECT_FALSE(cutNextTag(text, "request", none));
    EXPECT_EQ(getTag(first, "path"), "/exam/");
    EXPECT_EQ(getTag(second, "path"), "/exam/s1/listcontent");
    EXPECT_EQ(getTag(second, "call"), "listcontent");
    EXPECT_EQ(getTag(second, "username"), "alice");
    EXPECT_EQ(unescapeTagText(getTag(second, "password")), "a<b");
}

// A session script: its account logs on and gets its name and the content list; a log-off is
// left unanswered as the script asks.
TEST(ResultsServerProgram, PlaysASessionScript)
{
    QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("script.txt"));
    const QString log = folder.filePath(QStringLiteral("log.txt"));
    std::ofstream(script.toStdString())
        << "<session><account><username>alice</username><password>a&lt;b</password><displayname>Alice L.</displayname>"
           "<userid>u7</userid><usertype>1</usertype></account>"
           "<contentrecords><ovCRec><id>t1</id><name>Rivers</name><type>1</type></ovCRec></contentrecords>"
           "<servicesettings><ssTimeOut>5</ssTimeOut></servicesettings><logoff>silent</logoff></session>";
    QProcess server;
    const int port = startServer(server, script, log);
    ASSERT_NE(port, 0);

    CommsRig rig;
    rig.comms.cAddressF->setEditText(QString::fromStdString("127.0.0.1:" + std::to_string(port) + "/exam/"));
    rig.comms.cUsername->setText(QStringLiteral("alice"));
    rig.comms.cPassword->setText(QStringLiteral("a<b"));
    rig.comms.ConnectionCall();
    const bool loggedOn = QTest::qWaitFor([&] { return !rig.session.userId.empty(); }, 10'000);
    rig.comms.LogOff(1);
    const bool logOffLogged = QTest::qWaitFor([&] { return readFile(log).find("<call>logoff</call>") != std::string::npos; }, 10'000);
    // A ping sent after the log-off is answered; an answer to the log-off would have come before
    // it on the one connection.
    rig.comms.callName = "pinger";
    rig.comms.SendCall();
    const bool pingAnswered = QTest::qWaitFor([&] { return !rig.comms.awaitingReply; }, 10'000);
    server.terminate();
    server.waitForFinished(10'000);

    ASSERT_TRUE(loggedOn);
    EXPECT_EQ(rig.session.userId, "u7");
    EXPECT_EQ(rig.session.userType, 1);
    EXPECT_EQ(rig.session.userDisplayName, "Alice L.");
    EXPECT_EQ(rig.comms.TimeOutTimer->interval(), 5 * 60'000);
    EXPECT_NE(std::find(rig.window.calls.begin(), rig.window.calls.end(),
                        "buildServerMenus <ovCRec><id>t1</id><name>Rivers</name><type>1</type></ovCRec>"),
              rig.window.calls.end());
    ASSERT_TRUE(logOffLogged);
    ASSERT_TRUE(pingAnswered);
    EXPECT_TRUE(rig.comms.sessionActive) << "the log-off is not answered";
    EXPECT_TRUE(rig.shown.empty());
}

// An over-size log-on reply used to leave the rest of it unread on a socket that stayed open, the
// memory held while the note was on screen, and Connect grey until Close. The connection closes
// with the refusal, the client's memory comes back while the note is open, and Enter logs on at
// the next server without Close. The server runs as a program, so that only the client's memory
// is measured.
TEST(ResultsServerProgram, AnOverSizeReplyClosesItsConnectionAndTheWindowConnectsAgain)
{
    constexpr std::size_t limit = std::size_t{4} << 20;
    QTemporaryDir folder;
    const QString oversize = folder.filePath(QStringLiteral("oversize.txt"));
    std::ofstream(oversize.toStdString()) << "<reply><call>listcontent</call><kind>contentlist</kind><plain><pad>"
                                          << std::string(5 * limit, 'p') << "</pad></plain><data><ovUserID>u1</ovUserID>"
                                          << "</data></reply>";
    const QString session = folder.filePath(QStringLiteral("session.txt"));
    std::ofstream(session.toStdString()) << "<session><account><username>alice</username><password>wonder land</password>"
                                            "<displayname>Alice</displayname><userid>u1</userid></account></session>";
    QProcess first;
    const int firstPort = startServer(first, oversize, folder.filePath(QStringLiteral("first.log")));
    ASSERT_NE(firstPort, 0);

    CommsRig rig;
    rig.comms.collector = ReplyCollector(limit);
    const std::optional<std::size_t> before = testsupport::heapInUse();
    std::optional<std::size_t> whileTold;
    TovDlg::setModalHook([&](TovDlg& dialog) {
        rig.shown.push_back(dialog.ovMessage->text().toStdString());
        whileTold = testsupport::heapInUse();
        dialog.ModalCall(dialog.DlgOK);
    });
    const auto typeLogOn = [&rig](int port) {
        rig.comms.cAddressF->setEditText(QString::fromStdString("127.0.0.1:" + std::to_string(port) + "/exam/"));
        rig.comms.cUsername->setText(QStringLiteral("alice"));
        rig.comms.cPassword->setText(QStringLiteral("wonder land"));
        QTest::keyClick(rig.comms.cPassword, Qt::Key_Return);
    };
    typeLogOn(firstPort);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.shown.empty(); }, 30'000));
    EXPECT_EQ(rig.shown, std::vector<std::string>{"The reply was too large."});
    EXPECT_FALSE(rig.comms.sessionActive) << "the connection closed with the refusal";
    EXPECT_TRUE(rig.comms.cConnectB->isEnabled());
    if (before && whileTold) {
        EXPECT_LE(*whileTold, *before + *before / 10) << "the reply's memory is freed before the note waits";
    }
    first.terminate();
    first.waitForFinished(10'000);

    QProcess second;
    const int secondPort = startServer(second, session, folder.filePath(QStringLiteral("second.log")));
    ASSERT_NE(secondPort, 0);
    rig.shown.clear();
    typeLogOn(secondPort);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.session.userId == "u1"; }, 30'000)) << "logged on without Close";
    EXPECT_TRUE(rig.shown.empty());
    second.terminate();
    second.waitForFinished(10'000);
}

// Faults of a server that runs as a program of its own, as the candidate meets them: the server
// gone (its process ended) when a test is started, a server that closes the connection without
// answering the log-on or a start, and a log-on whose user id is blanks. A refused start and a
// closed connection used to wait 30 s and more for a timer, and the blanks logged a user on; each
// is told within 2 s, and only where a log-on had come does the candidate stay logged on.
TEST(ResultsServerProgram, FaultsAreToldWithinTwoSeconds)
{
    const struct {
        const char* what;
        std::string userId;
        std::string close; // the call the server closes the connection on, unanswered
        bool start;        // the fault meets a start, after the log-on
        bool gone;         // the server's process ended before the start
        std::string told;
        bool loggedOn;
    } rows[] = {
        {"the server gone at a start", "u1", "", true, true, "Cannot reach the server.", true},
        {"closed without answering the log-on", "u1", "listcontent", false, false, "The server closed the connection.", false},
        {"closed without answering a start", "u1", "startnofile", true, false, "The server closed the connection.", true},
        {"a user id of blanks", "   ", "", false, false, "No user named.", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir folder;
        const QString script = folder.filePath(QStringLiteral("script.txt"));
        std::ofstream(script.toStdString())
            << "<session><account><username>alice</username><password>wonder land</password><displayname>Alice</displayname>"
               "<userid>" << row.userId << "</userid></account><contentrecords><ovCRec><id>t1</id><name>Rivers</name>"
               "<type>1</type></ovCRec></contentrecords></session><content><id>t1</id><package>1</package></content>"
            << (row.close.empty() ? std::string() : "<close>" + row.close + "</close>");
        QProcess server;
        const int port = startServer(server, script, folder.filePath(QStringLiteral("log.txt")));
        ASSERT_NE(port, 0);

        CommsRig rig;
        rig.window.records = {"<id>t1</id><name>Rivers</name><activepackage>1</activepackage><maxattempts>0</maxattempts>"};
        rig.comms.cAddressF->setEditText(QString::fromStdString("127.0.0.1:" + std::to_string(port) + "/exam/"));
        rig.comms.cUsername->setText(QStringLiteral("alice"));
        rig.comms.cPassword->setText(QStringLiteral("wonder land"));
        QElapsedTimer clock;
        clock.start();
        rig.comms.ConnectionCall();
        if (row.start) {
            ASSERT_TRUE(QTest::qWaitFor([&rig] { return !rig.session.userId.empty(); }, 10'000));
            if (row.gone) {
                server.kill();
                server.waitForFinished(10'000);
                ASSERT_TRUE(QTest::qWaitFor([&rig] { return !rig.comms.connected; }, 10'000));
            }
            ASSERT_TRUE(rig.shown.empty());
            clock.restart();
            rig.comms.StartContent("t1");
        }
        EXPECT_TRUE(QTest::qWaitFor([&rig] { return !rig.shown.empty(); }, 2'000)) << clock.elapsed() << " ms";
        EXPECT_EQ(rig.shown, std::vector<std::string>{row.told});
        EXPECT_EQ(!rig.session.userId.empty(), row.loggedOn);
        EXPECT_EQ(rig.comms.sessionActive, row.loggedOn);
        server.terminate();
        server.waitForFinished(10'000);
    }
}

} // namespace
