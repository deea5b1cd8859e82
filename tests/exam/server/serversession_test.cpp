// The server session over a connection the test drives: the connection window's keys and buttons,
// the replies to a log-on, the session's timers ticked by calling their handlers, the
// connection's errors by kind, and the log-off with its two ends.
#include "callscrambler.h"
#include "commsrig.h"
#include "serverrequest.h"
#include "tabextprogressbar.h"
#include "tagtext.h"
#include "testresultsserver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <limits>

namespace {

using resultsserver::Message;
using resultsserver::messageBytes;
using ErrorKind = ServerTransport::ErrorKind;
using Strings = std::vector<std::string>;

// The exam window's calls of a reset, as ResetConnection makes them.
const Strings resetCalls = {"freeServerPage", "ConnectMI caption Connect to Server...", "hide ContentsMI",
                            "show OpenBankButton", "enable OpenBankButton", "show ConnectToServerButton",
                            "enable ConnectToServerButton", "removeServerMenus", "show SaveResults1",
                            "enable SaveResults1", "show FileOpenItem", "enable FileOpenItem", "show Reopen",
                            "enable Reopen", "caption Orvandel Exam"};

std::string kindBytes(const std::string& kind, const std::string& callData = {})
{
    return messageBytes({kind, true, {}, callData, true, true});
}

std::string contentList(const std::string& serviceSettings)
{
    return kindBytes("contentlist", "<ovUserType>2</ovUserType><ovUserDisplayName>Zo\xeb &lt;Ann&gt; [*]</ovUserDisplayName>"
                                "<ovUserID>u17</ovUserID><ovUserData><ccount5>1</ccount5></ovUserData>"
                                "<ovLiveResults><record5>r</record5></ovLiveResults><ovServiceSettings>"
                                    + serviceSettings
                                    + "</ovServiceSettings><ovContentRecordList><ovCRec><id>5</id></ovCRec>"
                                      "</ovContentRecordList>");
}

// The request line and the decoded call data of each request written so far.
struct Written {
    std::string line;
    std::string data;
};
std::vector<Written> requestsIn(const std::string& written)
{
    std::vector<Written> requests;
    std::size_t from = 0;
    for (std::size_t end = written.find(serverrequest::endMarker); end != std::string::npos;
         end = written.find(serverrequest::endMarker, from)) {
        const std::string_view request = std::string_view(written).substr(from, end - from);
        requests.push_back({std::string(request.substr(0, request.find("\r\n"))),
                            unpackCallData(getTag(request, "ovcalldata"), servercallconstants::sendSelectors).value_or("?")});
        from = end + serverrequest::endMarker.size();
    }
    return requests;
}

// Connected and redirected into session /exam/s1/, the log-on sent as bob's; nothing recorded.
ChunkTransport& redirected(CommsRig& rig)
{
    ChunkTransport& transport = rig.useChunks();
    rig.comms.cAddressF->setEditText(QStringLiteral("exams.example.org/exam/"));
    rig.comms.ConnectionCall();
    transport.accept();
    rig.comms.cUsername->setText(QStringLiteral("bobby"));
    rig.comms.cPassword->setText(QStringLiteral("tables"));
    transport.deliver(resultsserver::redirectBytes("/exam/s1/"));
    transport.drainAll();
    transport.written.clear();
    rig.window.takeCalls();
    return transport;
}

// Logged on as bob with these service settings.
ChunkTransport& loggedOn(CommsRig& rig, const std::string& serviceSettings = {})
{
    ChunkTransport& transport = redirected(rig);
    transport.deliver(contentList(serviceSettings));
    rig.window.takeCalls();
    rig.shown.clear();
    return transport;
}

TEST(ConnectionWindow, EnterInEachBoxConnects)
{
    for (const char* box : {"cAddressF", "cUsername", "cPassword"}) {
        CommsRig rig;
        ChunkTransport& transport = rig.useChunks();
        rig.comms.cAddressF->setEditText(QStringLiteral(" exams.example.org:8080/exam/ "));
        QWidget* target = rig.comms.findChild<QWidget*>(QString::fromLatin1(box));
        if (auto* combo = qobject_cast<QComboBox*>(target))
            target = combo->lineEdit();
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_EQ(transport.opens, 1) << box;
        EXPECT_EQ(transport.openedHost, "exams.example.org") << box;
        EXPECT_EQ(transport.openedPort, 8080) << box;
        QTest::keyClick(target, Qt::Key_Enter);
        EXPECT_EQ(transport.opens, 1) << box << ": Connect is disabled while connecting";
    }
}

// A new connection puts the typed address on top of the list, disables what a session must not
// use, and shows the strip of connecting; the credentials are not read yet.
TEST(ConnectionWindow, ConnectStartsANewConnection)
{
    CommsRig rig;
    ChunkTransport& transport = rig.useChunks();
    rig.comms.cAddressF->clear(); // what earlier tests left in the store
    for (const char* address : {"first.example.org", "exams.example.org/exam/", "last.example.org"})
        rig.comms.cAddressF->addItem(QString::fromLatin1(address));
    rig.comms.cAddressF->setEditText(QStringLiteral("  exams.example.org/exam/ "));
    rig.comms.cUsername->setText(QStringLiteral("alice"));
    rig.comms.ConnectionCall();
    EXPECT_EQ(rig.window.takeCalls(), (Strings{"disable SaveResults1", "disable FileOpenItem", "disable Reopen"}));
    EXPECT_FALSE(rig.comms.cConnectB->isEnabled());
    EXPECT_TRUE(rig.comms.CallTimer->isActive());
    EXPECT_TRUE(rig.strip.isVisible());
    EXPECT_EQ(rig.bar.MaxValue(), 300);
    EXPECT_EQ(rig.bar.Text(), "Contacting the server...");
    QStringList list;
    for (int i = 0; i < rig.comms.cAddressF->count(); ++i)
        list << rig.comms.cAddressF->itemText(i);
    EXPECT_EQ(list, (QStringList{"exams.example.org/exam/", "first.example.org", "last.example.org"}));
    EXPECT_EQ(rig.comms.cAddressF->currentIndex(), 0);
    transport.accept();
    transport.drainAll();
    ASSERT_EQ(requestsIn(transport.written).size(), 1u);
    EXPECT_EQ(requestsIn(transport.written)[0].line, "GET /exam/ HTTP/1.1");
    EXPECT_EQ(requestsIn(transport.written)[0].data, "") << "no credentials before the redirect";
}

// Cancel ends a connection that is open and keeps the window; without one it closes the window.
// Any other close ends the connection too, and nothing of it warns or gives up afterwards.
TEST(ConnectionWindow, CancelAndCloseEndTheConnection)
{
    CommsRig rig;
    ChunkTransport& transport = rig.useChunks();
    rig.comms.show();
    rig.comms.cAddressF->setEditText(QStringLiteral("exams.example.org"));
    rig.comms.ConnectionCall();
    rig.comms.cCancelB->click();
    EXPECT_FALSE(transport.isOpen());
    EXPECT_TRUE(rig.comms.isVisible());
    EXPECT_FALSE(rig.strip.isVisible());
    EXPECT_FALSE(rig.comms.CallTimer->isActive()) << "no 'no answer' message for a cancelled connection";
    EXPECT_TRUE(rig.comms.cConnectB->isEnabled());
    rig.comms.cCancelB->click();
    EXPECT_FALSE(rig.comms.isVisible());
    EXPECT_EQ(rig.comms.result(), QDialog::Rejected);

    rig.comms.show();
    rig.comms.ConnectionCall();
    transport.accept();
    EXPECT_TRUE(rig.comms.sessionActive);
    rig.comms.close();
    EXPECT_FALSE(rig.comms.isVisible());
    EXPECT_FALSE(rig.comms.sessionActive);
    EXPECT_FALSE(transport.isOpen());
    EXPECT_TRUE(rig.shown.empty());
}

TEST(ConnectionWindow, ShowingItPutsTheFocusInTheAddress)
{
    CommsRig rig;
    rig.mainForm.show();
    rig.comms.show();
    rig.comms.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.comms));
    EXPECT_TRUE(rig.comms.cAddressF->hasFocus());
}

// The accepted log-on: every field taken, the caption with the name as it stands, the server's
// menus rebuilt, the idle time-out from the service settings, pings on, the window closed with OK.
TEST(LogOn, AcceptedTakesTheSessionAndClosesTheWindow)
{
    CommsRig rig;
    rig.comms.show();
    ChunkTransport& transport = redirected(rig);
    transport.deliver(contentList("<ssTimeOut>20</ssTimeOut>"));
    EXPECT_EQ(rig.window.takeCalls(),
              (Strings{"caption Orvandel Exam - Zo\xeb <Ann> [*]", "removeServerMenus",
                       "buildServerMenus <ovCRec><id>5</id></ovCRec>"}));
    EXPECT_EQ(rig.session.userType, 2);
    EXPECT_EQ(rig.session.userDisplayName, "Zo\xeb <Ann> [*]");
    EXPECT_EQ(rig.session.userId, "u17");
    EXPECT_EQ(rig.session.userData, "<ccount5>1</ccount5>");
    EXPECT_EQ(rig.session.liveResults, "<record5>r</record5>");
    EXPECT_EQ(rig.session.serviceSettings, "<ssTimeOut>20</ssTimeOut>");
    EXPECT_EQ(rig.comms.TimeOutTimer->interval(), 20 * 60'000);
    EXPECT_TRUE(rig.comms.TimeOutTimer->isActive());
    EXPECT_TRUE(rig.comms.PingTimer->isActive());
    EXPECT_FALSE(rig.comms.CallTimer->isActive());
    EXPECT_FALSE(rig.comms.cConnectB->isEnabled());
    EXPECT_FALSE(rig.comms.isVisible());
    EXPECT_EQ(rig.comms.result(), QDialog::Accepted);
    EXPECT_TRUE(rig.comms.sessionActive) << "closing with OK keeps the session";
    EXPECT_TRUE(transport.isOpen());
    EXPECT_TRUE(rig.shown.empty());
}

// ssTimeOut in minutes: missing or not a number is 15; none at all for 0 or less (a timer of
// 0 ms would fire at once), also after the connection is made again; the longest a timer takes.
TEST(LogOn, IdleTimeOutFollowsTheServiceSettings)
{
    const int never = 0;
    const struct {
        const char* settings;
        int interval;
    } rows[] = {
        {"", 15 * 60'000},
        {"<ssTimeOut>x</ssTimeOut>", 15 * 60'000},
        {"<ssTimeOut>99999999999</ssTimeOut>", 15 * 60'000},
        {"<ssTimeOut>1</ssTimeOut>", 60'000},
        {"<ssTimeOut>0</ssTimeOut>", never},
        {"<ssTimeOut>-5</ssTimeOut>", never},
        {"<ssTimeOut>99999999</ssTimeOut>", std::numeric_limits<int>::max()},
    };
    for (const auto& row : rows) {
        CommsRig rig;
        ChunkTransport& transport = loggedOn(rig, row.settings);
        EXPECT_EQ(rig.comms.TimeOutTimer->interval(), row.interval) << row.settings;
        EXPECT_EQ(rig.comms.TimeOutTimer->isActive(), row.interval != never) << row.settings;
        rig.comms.restartTimeOut();
        EXPECT_EQ(rig.comms.TimeOutTimer->isActive(), row.interval != never) << row.settings;
        transport.closeByServer();
        rig.comms.Pinger();
        transport.accept();
        EXPECT_EQ(rig.comms.TimeOutTimer->isActive(), row.interval != never) << row.settings << " after reconnecting";
        rig.comms.ResetConnection();
        EXPECT_EQ(rig.comms.TimeOutTimer->interval(), 15 * 60'000) << "the next session starts afresh";
    }
}

// Refused: the credentials forgotten, the menus of the public content, the window kept; Logon
// logs on again on the same connection and session with what is typed then, without a new
// redirect. Refused again after that: the session ends.
TEST(LogOn, RefusedThenLogonOnTheSameConnection)
{
    CommsRig rig;
    rig.comms.show();
    ChunkTransport& transport = redirected(rig);
    transport.deliver(kindBytes("usernamerejected", "<ovContentRecordList><ovCRec><id>9</id></ovCRec></ovContentRecordList>"));
    EXPECT_EQ(rig.window.takeCalls(), (Strings{"removeServerMenus", "buildServerMenus <ovCRec><id>9</id></ovCRec>"}));
    EXPECT_EQ(rig.shown, Strings{"Log-on refused."});
    EXPECT_EQ(rig.comms.cConnectB->text(), "Logon");
    EXPECT_TRUE(rig.comms.cConnectB->isEnabled());
    EXPECT_TRUE(rig.comms.userName.empty());
    EXPECT_TRUE(rig.comms.password.empty());
    EXPECT_TRUE(rig.comms.isVisible());
    EXPECT_TRUE(transport.isOpen());

    rig.comms.cUsername->setText(QStringLiteral(" carol "));
    rig.comms.cPassword->setText(QStringLiteral("secret"));
    rig.comms.cConnectB->click();
    transport.drainAll();
    EXPECT_EQ(transport.opens, 1);
    const std::vector<Written> sent = requestsIn(transport.written);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].line, "GET /exam/s1/listcontent HTTP/1.1");
    EXPECT_EQ(sent[0].data, "<username>carol</username><password>secret</password>");
    EXPECT_TRUE(rig.comms.CallTimer->isActive());

    rig.window.takeCalls();
    rig.shown.clear();
    transport.deliver(kindBytes("usernamerejectedonrelogon"));
    EXPECT_EQ(rig.shown, Strings{"Log-on refused again."});
    EXPECT_EQ(rig.window.takeCalls(), resetCalls);
    EXPECT_FALSE(rig.comms.sessionActive);
    EXPECT_FALSE(transport.isOpen());
    EXPECT_EQ(rig.comms.cConnectB->text(), "Connect");
}

TEST(SessionTimers, PingsGoOutOnlyWhenNothingIsOutstanding)
{
    CommsRig rig;
    ChunkTransport& transport = loggedOn(rig);
    rig.comms.Pinger();
    transport.drainAll();
    ASSERT_EQ(requestsIn(transport.written).size(), 1u);
    EXPECT_EQ(requestsIn(transport.written)[0].line, "GET /exam/s1/pinger HTTP/1.1");
    EXPECT_EQ(requestsIn(transport.written)[0].data, "<username>bobby</username><password>tables</password>");
    rig.comms.Pinger();
    transport.drainAll();
    EXPECT_EQ(requestsIn(transport.written).size(), 1u) << "skipped while the reply is awaited";
    transport.deliver(kindBytes("pingreceived"));

    // A call waiting for a connection that failed to open is not replaced by a ping: the tick
    // opens the connection again for it.
    transport.closeByServer();
    rig.comms.callName = "saveresult";
    rig.comms.SendCall();
    transport.close();
    rig.comms.ConnectionGError(ErrorKind::Connect);
    rig.comms.Pinger();
    EXPECT_EQ(rig.comms.callName, "saveresult");
    EXPECT_EQ(transport.opens, 3);
    transport.written.clear();
    transport.accept();
    transport.drainAll();
    ASSERT_EQ(requestsIn(transport.written).size(), 1u);
    EXPECT_EQ(requestsIn(transport.written)[0].line, "GET /exam/s1/saveresult HTTP/1.1");
    EXPECT_TRUE(rig.shown.empty()) << "the warning waits for its tick";
}

// 300 steps of 100 ms without an answer: the strip goes and a message says so. The window used
// to stay with Connect grey and nothing to say that only Close would help: the attempt ends and
// Connect tries again at once.
TEST(SessionTimers, ConnectingGivesUpAfterThreeHundredStepsAndIsReadyAgain)
{
    CommsRig rig;
    ChunkTransport& transport = rig.useChunks();
    rig.comms.cAddressF->setEditText(QStringLiteral("exams.example.org/exam/"));
    rig.comms.ConnectionCall();
    transport.accept();
    rig.comms.cUsername->setText(QStringLiteral("bobby"));
    rig.comms.cPassword->setText(QStringLiteral("tables"));
    transport.deliver(resultsserver::redirectBytes("/exam/s1/"));
    for (int step = 1; step < 300; ++step)
        rig.comms.CallTimerCall();
    EXPECT_EQ(rig.bar.Progress(), 299);
    EXPECT_TRUE(rig.strip.isVisible());
    EXPECT_TRUE(rig.shown.empty());
    EXPECT_FALSE(rig.comms.cConnectB->isEnabled());
    rig.comms.CallTimerCall();
    EXPECT_FALSE(rig.comms.CallTimer->isActive());
    EXPECT_FALSE(rig.strip.isVisible());
    EXPECT_EQ(rig.shown, Strings{"No answer in 30 seconds."});
    EXPECT_FALSE(rig.comms.sessionActive);
    EXPECT_FALSE(transport.isOpen());
    EXPECT_TRUE(rig.comms.cConnectB->isEnabled());
    EXPECT_EQ(rig.comms.cAddressF->currentText(), QStringLiteral("exams.example.org/exam/")) << "the address stays";

    rig.comms.cUsername->setText(QStringLiteral("bobby"));
    rig.comms.cPassword->setText(QStringLiteral("tables"));
    QTest::keyClick(rig.comms.cPassword, Qt::Key_Return);
    EXPECT_EQ(transport.opens, 2) << "Enter connects again";
    transport.accept();
    transport.deliver(resultsserver::redirectBytes("/exam/s1/"));
    transport.deliver(contentList({}));
    EXPECT_EQ(rig.session.userId, "u17");
}

// Errors of the connection by kind, before a session, in one and after a log-on: what they start,
// say and end. A refused connection before a log-on used to wait for the warning, 30 s later and
// in the words of a server that does not answer: it is told at once.
TEST(SessionErrors, EachKindHasItsAction)
{
    enum class Stage { connecting, connected, loggedOn };
    const struct {
        const char* what;
        ErrorKind kind;
        Stage stage;
        bool warningStarted;
        bool reset;
    } rows[] = {
        {"general", ErrorKind::General, Stage::connected, false, false},
        {"accept", ErrorKind::Accept, Stage::connected, false, false},
        {"send", ErrorKind::Send, Stage::connected, true, false},
        {"receive", ErrorKind::Receive, Stage::connected, true, false},
        {"disconnect", ErrorKind::Disconnect, Stage::connected, true, false},
        {"connect after a log-on", ErrorKind::Connect, Stage::loggedOn, true, false},
        {"connect in a session before a log-on", ErrorKind::Connect, Stage::connected, false, true},
        {"connect before a session", ErrorKind::Connect, Stage::connecting, false, true},
        {"lookup in a session", ErrorKind::Lookup, Stage::connected, false, true},
        {"lookup before a session", ErrorKind::Lookup, Stage::connecting, false, true},
    };
    for (const auto& row : rows) {
        CommsRig rig;
        if (row.stage == Stage::loggedOn) {
            loggedOn(rig);
            rig.comms.ConnectionGDisconnect();
            rig.comms.StartCallProgress();
        } else {
            ChunkTransport& transport = rig.useChunks();
            rig.comms.cAddressF->setEditText(QStringLiteral("exams.example.org"));
            rig.comms.ConnectionCall();
            if (row.stage == Stage::connected)
                transport.accept();
        }
        rig.window.takeCalls();
        rig.comms.ConnectionGError(row.kind);
        EXPECT_EQ(rig.comms.WarningTimerG->isActive(), row.warningStarted) << row.what;
        EXPECT_EQ(rig.comms.sessionActive, row.stage != Stage::connecting && !row.reset) << row.what;
        EXPECT_EQ(rig.shown, row.reset ? Strings{"Cannot reach the server."} : Strings{}) << row.what;
        const Strings calls = rig.window.takeCalls();
        if (row.reset || row.stage != Stage::loggedOn) {
            EXPECT_EQ(calls, row.reset ? resetCalls : Strings{}) << row.what;
        }
        const bool connecting = row.kind != ErrorKind::Connect && row.kind != ErrorKind::Lookup;
        EXPECT_EQ(rig.comms.CallTimer->isActive(), connecting) << row.what;
        EXPECT_EQ(rig.strip.isVisible(), connecting) << row.what;
    }
}

// One warning 30 s after the first error, idle or in a test; later errors start no other until a
// reply has been processed.
TEST(SessionErrors, OneWarningUntilTheNextReply)
{
    for (const RunPhase examState : {RunPhase::idle, RunPhase::test}) {
        CommsRig rig;
        ChunkTransport& transport = loggedOn(rig);
        rig.window.state = examState;
        rig.comms.ConnectionGError(ErrorKind::Receive);
        ASSERT_TRUE(rig.comms.WarningTimerG->isActive());
        rig.comms.WarningCall();
        EXPECT_FALSE(rig.comms.WarningTimerG->isActive());
        EXPECT_TRUE(rig.session.warningShown);
        EXPECT_EQ(rig.shown, Strings{examState == RunPhase::idle ? "No answer." : "No answer; your answers are kept."});
        rig.comms.ConnectionGError(ErrorKind::Send);
        EXPECT_FALSE(rig.comms.WarningTimerG->isActive());
        EXPECT_TRUE(rig.comms.sessionActive);

        rig.comms.Pinger();
        transport.deliver(kindBytes("pingreceived"));
        EXPECT_FALSE(rig.session.warningShown);
        rig.comms.ConnectionGError(ErrorKind::Send);
        EXPECT_TRUE(rig.comms.WarningTimerG->isActive());
    }
}

// The log-off: the window back to idle without the server's menus or start buttons, "logoff"
// sent, the strip of 200 steps; it ends on the server's confirmation with a reset and the mode.
TEST(LogOff, EndsWhenTheServerConfirms)
{
    CommsRig rig;
    ChunkTransport& transport = loggedOn(rig);
    QSignalSpy ended(&rig.comms, &TovComms::loggedOff);
    rig.comms.LogOff(1);
    EXPECT_EQ(rig.window.takeCalls(), (Strings{"freeServerPage", "removeServerMenus", "hide OpenBankButton",
                                               "disable OpenBankButton", "hide ConnectToServerButton",
                                               "disable ConnectToServerButton", "resetTest"}));
    transport.drainAll();
    ASSERT_EQ(requestsIn(transport.written).size(), 1u);
    EXPECT_EQ(requestsIn(transport.written)[0].line, "GET /exam/s1/logoff HTTP/1.1");
    EXPECT_EQ(rig.comms.logOffMode, 1);
    EXPECT_TRUE(rig.comms.DisconnectTimer->isActive());
    for (QTimer* stopped : {rig.comms.TimeOutTimer, rig.comms.PingTimer, rig.comms.WarningTimerG, rig.comms.CallTimer})
        EXPECT_FALSE(stopped->isActive()) << stopped->objectName().toStdString();
    EXPECT_TRUE(rig.strip.isVisible());
    EXPECT_EQ(rig.bar.MaxValue(), 200);
    EXPECT_EQ(rig.bar.Text(), "Contacting the server...");

    rig.comms.LogOff(2);
    EXPECT_TRUE(rig.window.takeCalls().empty()) << "a log-off under way is not started again";
    EXPECT_EQ(rig.comms.logOffMode, 1);

    transport.deliver(kindBytes("logoffapproved"));
    EXPECT_EQ(rig.window.takeCalls(), resetCalls);
    EXPECT_FALSE(rig.comms.DisconnectTimer->isActive());
    EXPECT_FALSE(rig.strip.isVisible());
    EXPECT_FALSE(rig.comms.sessionActive);
    EXPECT_EQ(rig.comms.logOffMode, 0);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0][0].toInt(), 1);
}

// A server that never confirms: the log-off ends at the 200th step. Its mode reaches the window
// however the session ends, also when the server's host is gone.
TEST(LogOff, EndsAfterTwoHundredStepsOrWithTheSession)
{
    CommsRig rig;
    loggedOn(rig);
    QSignalSpy ended(&rig.comms, &TovComms::loggedOff);
    rig.comms.LogOff(2);
    for (int step = 1; step < 200; ++step)
        rig.comms.DisconnectTimerCall();
    EXPECT_TRUE(rig.comms.sessionActive);
    EXPECT_EQ(ended.size(), 0);
    rig.comms.DisconnectTimerCall();
    EXPECT_FALSE(rig.comms.sessionActive);
    EXPECT_FALSE(rig.comms.DisconnectTimer->isActive());
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0][0].toInt(), 2);

    CommsRig lost;
    ChunkTransport& transport = loggedOn(lost);
    QSignalSpy lostEnded(&lost.comms, &TovComms::loggedOff);
    transport.closeByServer();
    lost.comms.LogOff(2);
    lost.comms.ConnectionGError(ErrorKind::Lookup);
    ASSERT_EQ(lostEnded.size(), 1) << "a close waiting for the log-off is not lost";
    EXPECT_EQ(lostEnded[0][0].toInt(), 2);
    EXPECT_FALSE(lost.comms.DisconnectTimer->isActive());
}

// Inactivity: the test reset and a log-off of mode 1, then the message.
TEST(LogOff, InactivityLogsOff)
{
    CommsRig rig;
    ChunkTransport& transport = loggedOn(rig);
    rig.comms.TimeOut();
    EXPECT_EQ(rig.window.takeCalls(), (Strings{"resetTest", "freeServerPage", "removeServerMenus", "hide OpenBankButton",
                                               "disable OpenBankButton", "hide ConnectToServerButton",
                                               "disable ConnectToServerButton", "resetTest"}));
    EXPECT_EQ(rig.comms.logOffMode, 1);
    EXPECT_EQ(rig.shown, Strings{"Logged off after inactivity."});
    transport.drainAll();
    EXPECT_EQ(requestsIn(transport.written).back().line, "GET /exam/s1/logoff HTTP/1.1");
}

// The ended session's log-on goes nowhere else: the next connection's first request carries no
// credentials, whatever address it is made to.
TEST(LogOff, TheNextConnectionCarriesNoCredentials)
{
    CommsRig rig;
    ChunkTransport& transport = loggedOn(rig);
    rig.comms.LogOff(1);
    transport.deliver(kindBytes("logoffapproved"));
    ChunkTransport& next = rig.useChunks();
    rig.comms.cAddressF->setEditText(QStringLiteral("other.example.net/"));
    rig.comms.ConnectionCall();
    next.accept();
    next.drainAll();
    ASSERT_EQ(requestsIn(next.written).size(), 1u);
    EXPECT_EQ(requestsIn(next.written)[0].line, "GET / HTTP/1.1");
    EXPECT_EQ(requestsIn(next.written)[0].data, "");
}

} // namespace
