// A whole session against the test results server over real TCP on 127.0.0.1, driven through the
// connection window as a candidate drives it: Connect, the redirect, the log-on with what was
// typed, pings, a refused log-on and Logon, the log-off, connections that fail, and a server that
// closes its connection or goes away in the middle of a session.
#include "commsrig.h"
#include "testresultsserver.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

namespace {

using resultsserver::Request;
using Strings = std::vector<std::string>;

constexpr int linkPatience = 10'000;

resultsserver::SessionScript aliceOnly(bool approveLogOff = true)
{
    resultsserver::SessionScript script;
    script.accounts.push_back({"alice", "wonder land", "Alice Liddell", "u1", "0", "<ccountt1>1</ccountt1>", ""});
    script.contentRecords = "<ovCRec><id>t1</id><name>Rivers</name><type>1</type></ovCRec>"
                            "<ovCRec><id>c1</id><name>Geography</name><type>0</type></ovCRec>";
    script.serviceSettings = "<ssTimeOut>30</ssTimeOut>";
    script.approveLogOff = approveLogOff;
    return script;
}

bool anyRedirectAfterTheFirst(const std::vector<Request>& log)
{
    return std::count_if(log.begin(), log.end(), [](const Request& request) { return request.sessionPath.empty(); }) > 1;
}

// Whether the events queued for the receiver so far have been handled: a call queued behind them
// has run.
bool queueRunThrough(QObject& receiver)
{
    const auto reached = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(&receiver, [reached] { *reached = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&] { return *reached; }, linkPatience);
}

class SessionLink : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        server.play(aliceOnly());
        rig.comms.show();
    }

    // Types the address and the log-on and presses Connect.
    void connectAs(const std::string& address, const char* user, const char* password)
    {
        rig.comms.cAddressF->setEditText(QString::fromStdString(address));
        rig.comms.cUsername->setText(QString::fromLatin1(user));
        rig.comms.cPassword->setText(QString::fromLatin1(password));
        rig.comms.cConnectB->click();
    }

    void logOnAsAlice()
    {
        connectAs(server.address("/exam/"), " alice ", "wonder land");
        ASSERT_TRUE(QTest::qWaitFor([this] { return !rig.comms.isVisible(); }, linkPatience));
    }

    // Waits until the server has logged a request of the call beyond those it had, and its reply
    // has been processed.
    bool answered(const std::string& call, std::size_t before)
    {
        return QTest::qWaitFor([&] { return server.requestsOf(call).size() > before && !rig.comms.awaitingReply; },
                               linkPatience);
    }

    resultsserver::TestResultsServer server;
    CommsRig rig;
};

TEST_F(SessionLink, ConnectLogsOnWithWhatWasTypedAndPingsKeepTheSession)
{
    logOnAsAlice();
    const std::vector<Request>& log = server.requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].path, "/exam/");
    EXPECT_EQ(log[0].userName, "");
    EXPECT_EQ(log[1].path, "/exam/s1/listcontent");
    EXPECT_EQ(log[1].userName, "alice");
    EXPECT_EQ(log[1].password, "wonder land");
    EXPECT_EQ(log[1].connection, log[0].connection);
    EXPECT_EQ(rig.comms.result(), QDialog::Accepted);
    const Strings calls = rig.window.takeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "caption Orvandel Exam - Alice Liddell"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "buildServerMenus " + aliceOnly().contentRecords), calls.end());
    EXPECT_EQ(rig.comms.TimeOutTimer->interval(), 30 * 60'000);
    EXPECT_TRUE(rig.comms.PingTimer->isActive());

    for (int tick = 1; tick <= 2; ++tick) {
        rig.comms.Pinger();
        ASSERT_TRUE(answered("pinger", static_cast<std::size_t>(tick - 1))) << "tick " << tick;
    }
    rig.comms.Pinger();
    rig.comms.Pinger();
    ASSERT_TRUE(answered("pinger", 2));
    EXPECT_EQ(server.requestsOf("pinger").size(), 3u) << "a tick while a reply is awaited sends nothing";
    EXPECT_TRUE(rig.shown.empty());
}

// A refused log-on keeps the connection: Logon sends the new credentials there, under the same
// session, with no new redirect. Refused on logging on again, the session ends.
TEST_F(SessionLink, RefusedLogOnThenLogonWithoutANewRedirect)
{
    connectAs(server.address("/exam/"), "alice", "wrong");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !rig.shown.empty(); }, linkPatience));
    EXPECT_EQ(rig.shown, Strings{"Log-on refused."});
    EXPECT_TRUE(rig.comms.isVisible());
    EXPECT_EQ(rig.comms.cConnectB->text(), "Logon");

    rig.comms.cUsername->setText(QStringLiteral("alice"));
    rig.comms.cPassword->setText(QStringLiteral("wonder land"));
    rig.comms.cConnectB->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !rig.comms.isVisible(); }, linkPatience));
    const std::vector<Request> logOns = server.requestsOf("listcontent");
    ASSERT_EQ(logOns.size(), 2u);
    EXPECT_EQ(logOns[1].password, "wonder land");
    EXPECT_EQ(logOns[1].connection, logOns[0].connection);
    EXPECT_FALSE(anyRedirectAfterTheFirst(server.requests()));
    EXPECT_EQ(rig.session.userDisplayName, "Alice Liddell");

    rig.shown.clear();
    rig.comms.cUsername->setText(QStringLiteral("mallory"));
    rig.comms.ConnectionCall();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !rig.comms.sessionActive; }, linkPatience));
    EXPECT_EQ(rig.shown, Strings{"Log-on refused again."});
    EXPECT_FALSE(anyRedirectAfterTheFirst(server.requests()));
}

// The log-off ends on the server's confirmation, or, from a silent server, at the strip's 200th
// step; either way the window hears its mode once.
TEST_F(SessionLink, LogOffEndsOnApprovalOrAfterTheStrip)
{
    for (const bool approve : {true, false}) {
        server.play(aliceOnly(approve));
        rig.comms.show();
        logOnAsAlice();
        QSignalSpy ended(&rig.comms, &TovComms::loggedOff);
        const std::size_t before = server.requestsOf("logoff").size();
        rig.comms.LogOff(2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestsOf("logoff").size() > before; }, linkPatience));
        if (approve) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return ended.size() == 1; }, linkPatience));
        } else {
            // The server has the request and says nothing; whatever the client queued on sending
            // it has run.
            ASSERT_TRUE(queueRunThrough(rig.comms));
            EXPECT_TRUE(rig.comms.sessionActive) << "silence keeps the log-off waiting";
            for (int step = 0; step < 200; ++step)
                rig.comms.DisconnectTimerCall();
        }
        ASSERT_EQ(ended.size(), 1) << approve;
        EXPECT_EQ(ended[0][0].toInt(), 2);
        EXPECT_FALSE(rig.comms.sessionActive);
        EXPECT_FALSE(rig.comms.connected);
        EXPECT_TRUE(rig.shown.empty());
    }
}

// No session yet: a server that cannot be found or refuses the connection gives its message and
// leaves everything idle.
TEST_F(SessionLink, AConnectionThatFailsBeforeASessionEndsIdle)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const std::string refused = "127.0.0.1:" + std::to_string(closed.serverPort()) + "/exam/";
    closed.close();
    for (const std::string& address : {refused, std::string(":8080/exam/")}) {
        rig.shown.clear();
        rig.window.takeCalls();
        connectAs(address, "alice", "wonder land");
        ASSERT_TRUE(QTest::qWaitFor([this] { return !rig.shown.empty(); }, linkPatience)) << address;
        EXPECT_EQ(rig.shown, Strings{"Cannot reach the server."}) << address;
        EXPECT_FALSE(rig.comms.sessionActive) << address;
        EXPECT_FALSE(rig.comms.CallTimer->isActive()) << address;
        EXPECT_FALSE(rig.strip.isVisible()) << address;
        EXPECT_TRUE(rig.comms.cConnectB->isEnabled()) << address;
        EXPECT_TRUE(rig.comms.isVisible()) << address;
    }
}

// In a session the connection may go: closed by the server, the next ping opens it again at no
// cost; with the server gone, the next call fails and one warning follows at the warning tick,
// for an idle window or a test, and the session stays.
TEST_F(SessionLink, AConnectionLostInASessionCostsAWarningAtMost)
{
    logOnAsAlice();
    server.closeConnections();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !rig.comms.connected; }, linkPatience));
    rig.comms.Pinger();
    ASSERT_TRUE(answered("pinger", 0));
    EXPECT_EQ(server.requestsOf("pinger")[0].connection, 2);
    EXPECT_FALSE(anyRedirectAfterTheFirst(server.requests()));
    EXPECT_TRUE(rig.shown.empty());

    for (const RunPhase examState : {RunPhase::idle, RunPhase::test}) {
        rig.window.state = examState;
        rig.shown.clear();
        server.stop();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !rig.comms.connected; }, linkPatience));
        rig.comms.Pinger();
        ASSERT_TRUE(QTest::qWaitFor([this] { return rig.comms.WarningTimerG->isActive(); }, linkPatience));
        EXPECT_TRUE(rig.shown.empty()) << "nothing before the warning's tick";
        rig.comms.WarningCall();
        EXPECT_EQ(rig.shown, Strings{examState == RunPhase::idle ? "No answer." : "No answer; your answers are kept."});
        EXPECT_TRUE(rig.comms.sessionActive);

        // Back again: the next tick sends the ping that waited, on a new connection.
        ASSERT_TRUE(server.restart());
        const std::size_t before = server.requestsOf("pinger").size();
        rig.comms.Pinger();
        ASSERT_TRUE(answered("pinger", before));
        EXPECT_FALSE(rig.session.warningShown);
    }
}

// The ended session's credentials are not sent to the next server (its log shows the first request).
TEST_F(SessionLink, AfterALogOffAnotherServerGetsNoCredentials)
{
    logOnAsAlice();
    QSignalSpy ended(&rig.comms, &TovComms::loggedOff);
    rig.comms.LogOff(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.size() == 1; }, linkPatience));

    resultsserver::TestResultsServer other;
    ASSERT_TRUE(other.listen());
    rig.comms.show();
    rig.comms.cAddressF->setEditText(QString::fromStdString(other.address("/other/")));
    rig.comms.ConnectionCall();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !other.requests().empty(); }, linkPatience));
    EXPECT_EQ(other.requests()[0].path, "/other/");
    EXPECT_EQ(other.requests()[0].userName, "");
    EXPECT_EQ(other.requests()[0].data, "");
}

} // namespace

namespace {

// Runs the event loop, waking for each event, until the condition holds; false after the link's
// patience. Many round trips in a row take no longer than their events.
bool eachEventUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(linkPatience);
    QTimer wake;
    wake.start(100);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// A Connect right after a log-off once opened a connection that sent nothing: the log-on was told
// unanswered after 34 s, and its request reached the server 50 s later. Two hundred times over, the
// candidate connects again the moment a log-off ends, within the event that ends it, whether the
// server keeps the connection after its approval or closes it: each time the first request leaves
// on the connection just opened, the log-on follows on it, and the log-off goes there too; no
// connection is left without its requests.
TEST_F(SessionLink, EveryConnectRightAfterALogOffSendsAsItsConnectionOpens)
{
    constexpr int cycles = 200;
    for (int cycle = 0; cycle < cycles; cycle += 2) {
        resultsserver::Behaviour closing;
        closing.close = resultsserver::Behaviour::Close::WithinReply;
        closing.closeAfterBytes = std::numeric_limits<std::size_t>::max();
        server.misbehave("logoff", {});
        server.misbehave("logoff", closing);
    }
    QObject::connect(&rig.comms, &TovComms::loggedOff, &rig.comms,
                     [this] { connectAs(server.address("/exam/"), "alice", "wonder land"); });
    connectAs(server.address("/exam/"), "alice", "wonder land");
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        ASSERT_TRUE(eachEventUntil([this] { return rig.session.userId == "u1"; })) << "cycle " << cycle;
        rig.comms.LogOff(1);
        ASSERT_TRUE(eachEventUntil([this] { return rig.session.userId.empty(); })) << "cycle " << cycle;
    }
    std::vector<Strings> callsOn(static_cast<std::size_t>(server.connectionsAccepted()));
    for (const Request& request : server.requests())
        callsOn[static_cast<std::size_t>(request.connection - 1)].push_back(request.sessionPath.empty() ? "first" : request.call);
    ASSERT_GE(callsOn.size(), static_cast<std::size_t>(cycles));
    for (std::size_t connection = 0; connection < static_cast<std::size_t>(cycles); ++connection)
        EXPECT_EQ(callsOn[connection], (Strings{"first", "listcontent", "logoff"})) << "connection " << connection + 1;
    EXPECT_TRUE(rig.shown.empty());
}

} // namespace
