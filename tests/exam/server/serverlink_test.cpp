// The server client against the test results server over real TCP on 127.0.0.1: the log-on road,
// replies in chunks and end tags split across them, many messages in one reply, several requests
// under way at once, and a server that closes connections or restarts between calls.
#include "commsrig.h"
#include "tagtext.h"
#include "testresultsserver.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

using resultsserver::Behaviour;
using resultsserver::kindReply;
using Strings = std::vector<std::string>;

// Runs the event loop until the condition holds; false after 10 seconds.
bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 10'000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class ServerLink : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        server.on("listcontent",
                  [](const resultsserver::Request&) { return kindReply("contentlist", "<ovUserID>link</ovUserID>"); });
    }

    // Connected to the server's /exam/ and logged on as alice through its redirect.
    void logOn()
    {
        rig.comms.cUsername->setText(QStringLiteral("alice"));
        rig.comms.cPassword->setText(QStringLiteral("wonder land"));
        rig.comms.connectToAddress(server.address("/exam/"));
        ASSERT_TRUE(waitFor([this] { return server.requestsOf("listcontent").size() == 1 && !rig.comms.awaitingReply; }));
    }

    // Sends the call and waits until the server has it and its reply is processed.
    void call(const std::string& name)
    {
        const std::size_t before = server.requestsOf(name).size();
        send(name);
        ASSERT_TRUE(waitFor([&] { return server.requestsOf(name).size() > before && !rig.comms.awaitingReply; }));
    }

    void send(const std::string& name)
    {
        rig.comms.callName = name;
        rig.comms.SendCall();
    }

    resultsserver::TestResultsServer server;
    CommsRig rig;
};

TEST_F(ServerLink, ConnectFollowsTheRedirectAndLogsOnUnderTheSessionPath)
{
    logOn();
    const std::vector<resultsserver::Request>& log = server.requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].method, "GET");
    EXPECT_EQ(log[0].path, "/exam/");
    EXPECT_EQ(log[0].sessionPath, "");
    EXPECT_EQ(log[0].userName, "") << "the first request carries no log-on";
    EXPECT_EQ(log[1].path, "/exam/s1/listcontent");
    EXPECT_EQ(log[1].call, "listcontent");
    EXPECT_EQ(log[1].userName, "alice");
    EXPECT_EQ(log[1].password, "wonder land");
    EXPECT_EQ(rig.comms.sessionPath, "/exam/s1/");
    EXPECT_TRUE(rig.comms.sessionActive);
    EXPECT_TRUE(rig.shown.empty());
}

TEST_F(ServerLink, AReplyInThreeChunksIsDispatchedOnce)
{
    logOn();
    Behaviour chunked;
    chunked.chunks = {30, 40};
    chunked.holdChunks = true;
    server.misbehave("pinger", chunked);
    server.queue("pinger", kindReply("nobankfound"));
    rig.comms.callName = "pinger";
    rig.comms.SendCall();
    for (int chunk = 1; chunk <= 3; ++chunk) {
        if (chunk > 1) {
            ASSERT_TRUE(server.releaseChunk());
        }
        ASSERT_TRUE(waitFor([&] { return rig.comms.collector.chunkCount() == chunk || !rig.comms.awaitingReply; }));
        EXPECT_EQ(rig.comms.awaitingReply, chunk < 3) << "chunk " << chunk;
    }
    EXPECT_EQ(rig.shown, Strings{"No such test."});
}

// An end tag cut over three reads or more used to wait for the reply timer; wherever the reads
// cut it, the reply completes with its last byte.
TEST_F(ServerLink, EndTagOverSeveralReadsCompletesAtOnce)
{
    logOn();
    const std::size_t length = resultsserver::replyBytes(kindReply("nobankfound")).size();
    // The end tag "</ovMessage>" is the reply's last 12 bytes.
    std::vector<std::size_t> byteByByte{length - 12};
    byteByByte.resize(12, 1);
    for (const std::vector<std::size_t>& cuts : {std::vector<std::size_t>{length - 5}, {length - 6, 3}, byteByByte}) {
        rig.shown.clear();
        Behaviour chunked;
        chunked.chunks = cuts;
        chunked.holdChunks = true;
        server.misbehave("pinger", chunked);
        server.queue("pinger", kindReply("nobankfound"));
        rig.comms.callName = "pinger";
        rig.comms.SendCall();
        for (std::size_t released = 0; released < cuts.size(); ++released) {
            ASSERT_TRUE(waitFor([&] { return rig.comms.collector.chunkCount() == static_cast<int>(released + 1); }));
            EXPECT_TRUE(rig.comms.awaitingReply);
            ASSERT_TRUE(server.releaseChunk());
        }
        ASSERT_TRUE(waitFor([this] { return !rig.comms.awaitingReply; }));
        EXPECT_EQ(rig.shown, Strings{"No such test."}) << cuts.size() + 1 << " reads";
    }
}

// A log-on reply sent a byte at a time never logged anyone on: no end tag was seen, and the
// reply timer took what came as a reply without a kind. It logs on as its last byte comes.
TEST_F(ServerLink, ALogOnSentAByteAtATimeLogsOn)
{
    const resultsserver::Reply accepted =
        kindReply("contentlist", {}, "<ovUserID>u1</ovUserID><ovUserDisplayName>Ann</ovUserDisplayName>");
    Behaviour trickle;
    trickle.chunks.assign(resultsserver::replyBytes(accepted).size() - 1, 1);
    trickle.chunkDelayMs = 2;
    server.queue("listcontent", accepted);
    server.misbehave("listcontent", trickle);
    rig.comms.cUsername->setText(QStringLiteral("alice"));
    rig.comms.cPassword->setText(QStringLiteral("wonder land"));
    rig.comms.connectToAddress(server.address("/exam/"));
    ASSERT_TRUE(waitFor([this] { return !rig.session.userId.empty(); })) << "long before the reply timer";
    EXPECT_EQ(rig.session.userDisplayName, "Ann");
    EXPECT_TRUE(rig.shown.empty());
}

// A server that redirected without end was followed without end, each redirect waiting 30 s again,
// and from the second redirect on the log-on went out without the credentials typed. A few
// redirects are followed, each with the credentials; then the client leaves the server and says
// why, within seconds.
TEST_F(ServerLink, RedirectsAreFollowedAFewTimesEachWithTheCredentials)
{
    const struct {
        const char* what;
        int redirects; // before the log-on is answered; -1 for ever
        Strings shown;
    } rows[] = {
        {"three redirects, then the log-on", 3, {}},
        {"redirects without end", -1, {"The server keeps redirecting."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        CommsRig client;
        int redirected = 0;
        server.on("listcontent", [&row, &redirected](const resultsserver::Request& request) {
            if (row.redirects >= 0 && redirected == row.redirects)
                return kindReply("contentlist", "<ovUserID>u1</ovUserID>");
            ++redirected;
            return resultsserver::Reply{{}, resultsserver::redirectBytes(request.sessionPath), false};
        });
        const std::size_t before = server.requestsOf("listcontent").size();
        client.comms.cAddressF->setEditText(QString::fromStdString(server.address("/exam/")));
        client.comms.cUsername->setText(QStringLiteral("alice"));
        client.comms.cPassword->setText(QStringLiteral("wonder land"));
        QElapsedTimer clock;
        clock.start();
        client.comms.ConnectionCall();
        ASSERT_TRUE(waitFor([&client] { return !client.shown.empty() || !client.session.userId.empty(); }));
        EXPECT_LT(clock.elapsed(), 5'000);
        EXPECT_EQ(client.shown, row.shown);
        const bool loggedOn = row.redirects >= 0;
        EXPECT_EQ(client.session.userId, loggedOn ? "u1" : "");
        EXPECT_EQ(client.comms.sessionActive, loggedOn);
        const std::vector<resultsserver::Request> logOns = server.requestsOf("listcontent");
        ASSERT_GT(logOns.size(), before);
        const std::size_t sent = logOns.size() - before;
        if (loggedOn) {
            EXPECT_EQ(sent, 4u);
        } else {
            EXPECT_GT(sent, 4u) << "more than a handful";
            EXPECT_LE(sent, 20u) << "as few as web browsers follow";
        }
        for (std::size_t i = before; i < logOns.size(); ++i) {
            EXPECT_EQ(logOns[i].userName, "alice") << "log-on " << i - before + 1;
            EXPECT_EQ(logOns[i].password, "wonder land") << "log-on " << i - before + 1;
        }
    }
}

TEST_F(ServerLink, TwentyFiveMessagesDispatchTwentyThenTheRestOnce)
{
    logOn();
    std::vector<int> seen;
    rig.comms.replies.add("counted", [&](const servermessage::Message& message) {
        seen.push_back(std::stoi(getTag(message.text, "n")));
    });
    resultsserver::Reply many;
    for (int n = 1; n <= 25; ++n)
        many.messages.push_back({"counted", true, "<n>" + std::to_string(n) + "</n>", {}, true, true});
    server.queue("pinger", many);
    call("pinger");
    std::vector<int> expected(21);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(seen, expected) << "the rest (21 to 25) holds HTTP and goes as one message, read as its first";
}

TEST_F(ServerLink, SeveralRequestsUnderWayAtOnceAreAllAnswered)
{
    logOn();
    Strings seen;
    rig.comms.replies.add("echoed", [&](const servermessage::Message& message) { seen.push_back(getTag(message.text, "n")); });
    server.on("resultmediafile", [](const resultsserver::Request& request) {
        return kindReply("echoed", "<n>" + getTag(request.data, "n") + "</n>");
    });
    for (const char* n : {"1", "2", "3"}) {
        rig.comms.callName = "resultmediafile";
        rig.comms.callMethod = "POST ";
        rig.comms.callData = std::string("<n>") + n + "</n>";
        rig.comms.SendCall();
    }
    ASSERT_TRUE(waitFor([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (Strings{"1", "2", "3"}));
    for (const resultsserver::Request& request : server.requestsOf("resultmediafile"))
        EXPECT_EQ(request.method, "POST");
}

// Whether the server closes the connection between calls, after reading a request, within a
// reply or by restarting, the next call goes out on a new connection under the same session.
TEST_F(ServerLink, AConnectionTheServerClosesIsOpenedAgainForTheNextCall)
{
    logOn();
    Behaviour closeAfterStoring;
    closeAfterStoring.close = Behaviour::Close::AfterStoring;
    // Cut after the headers: what came goes with the connection.
    Behaviour closeWithin;
    closeWithin.close = Behaviour::Close::WithinReply;
    closeWithin.closeAfterBytes = resultsserver::replyBytes(kindReply("pingreceived")).find("\r\n\r\n") + 7;
    const struct {
        const char* what;
        std::function<void()> close;
    } rows[] = {
        {"closed between calls", [this] { server.closeConnections(); }},
        {"closed after a request", [&] {
             server.misbehave("pinger", closeAfterStoring);
             send("pinger");
         }},
        {"closed within a reply", [&] {
             server.misbehave("pinger", closeWithin);
             send("pinger");
         }},
        {"restarted on the same port", [this] { ASSERT_TRUE(server.restart()); }},
    };
    for (const auto& row : rows) {
        const int before = server.connectionsAccepted();
        row.close();
        ASSERT_TRUE(waitFor([this] { return !rig.comms.connected; })) << row.what;
        EXPECT_FALSE(rig.comms.awaitingReply) << row.what << ": no answer comes on a closed connection";
        EXPECT_TRUE(rig.comms.sessionActive) << row.what;
        server.queue("pinger", kindReply("nobankfound"));
        rig.shown.clear();
        call("pinger");
        EXPECT_EQ(server.connectionsAccepted(), before + 1) << row.what;
        EXPECT_EQ(server.requests().back().path, "/exam/s1/pinger") << row.what;
        EXPECT_EQ(std::count_if(server.requests().begin(), server.requests().end(),
                                [](const resultsserver::Request& request) { return request.sessionPath.empty(); }),
                  1)
            << row.what << ": no new redirect";
        EXPECT_EQ(rig.shown, Strings{"No such test."}) << row.what;
    }
}

// The server's own misbehaviour, which later tests rely on: a request closed on before it is
// stored leaves the server's state as it was, one closed on after it is stored changes it, and an
// answer may come late or never.
TEST_F(ServerLink, TheServerStoresOrNotAndAnswersLateOrNeverAsTold)
{
    logOn();
    int stored = 0;
    server.on("saveresult", [&stored](const resultsserver::Request&) {
        ++stored;
        return kindReply("pingreceived");
    });
    const auto misbehave = [this](auto change) {
        Behaviour behaviour;
        change(behaviour);
        server.misbehave("saveresult", behaviour);
    };
    misbehave([](Behaviour& b) { b.close = Behaviour::Close::BeforeStoring; });
    send("saveresult");
    ASSERT_TRUE(waitFor([this] { return !rig.comms.connected; }));
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(server.requestsOf("saveresult").size(), 1u) << "the request is logged all the same";

    misbehave([](Behaviour& b) { b.close = Behaviour::Close::AfterStoring; });
    send("saveresult");
    ASSERT_TRUE(waitFor([this] { return server.requestsOf("saveresult").size() == 2 && !rig.comms.connected; }));
    EXPECT_EQ(stored, 1);
    EXPECT_FALSE(rig.comms.awaitingReply) << "no reply comes on the closed connection";

    misbehave([](Behaviour& b) { b.answer = false; });
    send("saveresult");
    ASSERT_TRUE(waitFor([this] { return server.requestsOf("saveresult").size() == 3; }));
    QElapsedTimer waited;
    waited.start();
    waitFor([&waited] { return waited.elapsed() > 300; });
    EXPECT_EQ(stored, 2);
    EXPECT_TRUE(rig.comms.awaitingReply);
    EXPECT_TRUE(rig.comms.connected);

    misbehave([](Behaviour& b) { b.delayMs = 300; });
    QElapsedTimer late;
    late.start();
    call("saveresult");
    EXPECT_GE(late.elapsed(), 250);
    EXPECT_EQ(stored, 3);
}

TEST_F(ServerLink, APeerThatIsNotTheResultsServerEndsTheSession)
{
    server.queue("listcontent", {{}, "HTTP/1.1 200 OK\r\nServer: Apache/2.4\r\nContent-Length: 6\r\n\r\n<html>"});
    rig.comms.connectToAddress(server.address("/exam/"));
    ASSERT_TRUE(waitFor([this] { return !server.requestsOf("listcontent").empty() && !rig.comms.sessionActive; }));
    EXPECT_EQ(rig.shown, Strings{"Not a results server."});
    EXPECT_FALSE(rig.comms.connected);
    EXPECT_EQ(rig.comms.sessionPath, "");
}

// A server that refuses the connection used to be reported only by the warning, 30 s later, as
// one that does not answer, once the window had a session (a log-on refused on it). The refusal is
// told at once, and Connect tries again.
TEST_F(ServerLink, ARefusedConnectionIsToldAtOnce)
{
    for (const bool afterARefusedLogOn : {false, true}) {
        SCOPED_TRACE(afterARefusedLogOn ? "after a refused log-on" : "a first connection");
        CommsRig connecting;
        const std::string address = server.address("/exam/");
        connecting.comms.cAddressF->setEditText(QString::fromStdString(address));
        if (afterARefusedLogOn) {
            resultsserver::SessionScript script;
            script.accounts.push_back({"alice", "wonder land", "Alice", "u1", "0", {}, {}});
            server.play(script);
            connecting.comms.cUsername->setText(QStringLiteral("bob"));
            connecting.comms.cPassword->setText(QStringLiteral("tables"));
            connecting.comms.ConnectionCall();
            ASSERT_TRUE(waitFor([&connecting] { return connecting.shown == Strings{"Log-on refused."}; }));
            connecting.shown.clear();
        }
        server.stop();
        ASSERT_TRUE(waitFor([&connecting] { return !connecting.comms.connected; }));
        connecting.comms.ConnectionCall();
        QElapsedTimer clock;
        clock.start();
        while (connecting.shown.empty() && clock.elapsed() < 2'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(connecting.shown, Strings{"Cannot reach the server."}) << "within 2 s";
        EXPECT_FALSE(connecting.comms.sessionActive);
        EXPECT_TRUE(connecting.comms.cConnectB->isEnabled());
        ASSERT_TRUE(server.restart());
    }
}

} // namespace
