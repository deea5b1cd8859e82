// The server client over a connection the test drives chunk by chunk: requests written whole
// however few bytes the connection takes, the redirect and the log-on, the identity checks, the
// kinds this client carries out, and exactly which exam window calls each reply makes.
#include "commsrig.h"
#include "filebytes.h"
#include "goldenrequest.h"
#include "peakheap.h"
#include "servercallconstants.h"
#include "serverrequest.h"
#include "tabextprogressbar.h"
#include "tagtext.h"
#include "testresultsserver.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using resultsserver::Message;
using resultsserver::messageBytes;
using Strings = std::vector<std::string>;

TEST(TovComms, LogOnAfterTheRedirectIsWrittenWholeSevenBytesAtATime)
{
    CommsRig rig;
    ChunkTransport& transport = rig.useChunks();
    rig.comms.connectToAddress("  exams.example.org/exam/ ");
    EXPECT_EQ(transport.openedHost, "exams.example.org");
    EXPECT_EQ(transport.openedPort, 80);
    EXPECT_FALSE(rig.comms.sessionActive);
    transport.accept();
    EXPECT_TRUE(rig.comms.sessionActive);
    EXPECT_EQ(rig.window.takeCalls(), Strings{"ConnectMI caption Log Off"});
    EXPECT_EQ(transport.written.size(), 7u) << "the connection took only its first bytes";
    transport.drainAll();
    EXPECT_EQ(transport.written,
              serverrequest::requestBytes({serverrequest::getMethod, "", "/exam/", "exams.example.org", ""}));

    rig.comms.cUsername->setText(QStringLiteral(" alice "));
    rig.comms.cPassword->setText(QStringLiteral("pa<ss&"));
    transport.written.clear();
    transport.deliver(resultsserver::redirectBytes("/exam/s1/"));
    transport.drainAll();
    EXPECT_EQ(transport.written, goldenListContentRequest);
    EXPECT_EQ(rig.comms.sessionPath, "/exam/s1/");
    EXPECT_TRUE(rig.comms.cUsername->text().isEmpty());
    EXPECT_TRUE(rig.comms.cPassword->text().isEmpty());
    EXPECT_EQ(rig.comms.cCancelB->text(), "Close");
    EXPECT_TRUE(rig.comms.CallTimer->isActive());
    EXPECT_TRUE(rig.comms.awaitingReply);
    EXPECT_EQ(rig.bar.MaxValue(), 300);
    EXPECT_EQ(rig.bar.Text(), "Contacting the server...");
    EXPECT_TRUE(rig.window.takeCalls().empty());
}

// A user name of three characters or fewer sends no credentials, and nor does one the box holds
// only blanks of: no-break, ideographic and zero-width spaces used to go out as a user name (the
// latter two as question marks, which the code page holds in their place).
TEST(TovComms, AShortOrBlankUserNameSendsNoCredentials)
{
    for (const char16_t* typed : {u"bob", u"\u00A0\u00A0\u00A0\u00A0", u"\u3000\u3000\u3000\u3000", u"\u200B\u200B\u200B\u200B",
                                  u"\t\u00A0\u200B\u3000\u00AD "}) {
        SCOPED_TRACE(QString::fromUtf16(typed).toStdString());
        CommsRig rig;
        ChunkTransport& transport = rig.connectThroughChunks();
        rig.comms.cUsername->setText(QString::fromUtf16(typed));
        rig.comms.cPassword->setText(QStringLiteral("secret"));
        transport.deliver(resultsserver::redirectBytes("/exam/s1/"));
        transport.drainAll();
        EXPECT_TRUE(transport.written.starts_with("GET /exam/s1/listcontent HTTP/1.1\r\n"));
        EXPECT_NE(transport.written.find("<ovcalldata></ovcalldata>"), std::string::npos);
    }
}

// Each reply to a logged-on candidate, by the exam window's state: the window calls it makes, the
// messages shown, and whether the session, its connection and the saved start request are still
// there afterwards (a start refused, or a session ended, takes the request with it and gives the
// Start button back). A reply whose header block lacks the server's identity is a foreign peer's
// however the reads bring it: it used to be ignored in a test when it came whole, and to end the
// session when its header block came alone, and a foreign peer met while idle was told and the
// session ended twice. Nothing of it is acted on; its connection goes, as nothing more can be read
// on it, and the session ends, told, only while idle.
TEST(TovComms, EachReplyMakesExactlyItsWindowCalls)
{
    const Strings reset = {"freeServerPage", "ConnectMI caption Connect to Server...", "hide ContentsMI",
                           "show OpenBankButton", "enable OpenBankButton", "show ConnectToServerButton",
                           "enable ConnectToServerButton", "removeServerMenus", "show SaveResults1",
                           "enable SaveResults1", "show FileOpenItem", "enable FileOpenItem", "show Reopen",
                           "enable Reopen", "caption Orvandel Exam"};
    const std::string identityLines = "Server: " + std::string(servercallconstants::identityText) + "\r\n"
        + std::string(servercallconstants::examEnabledLine) + "\r\n";
    const std::string foreign = "HTTP/1.1 200 OK\r\nServer: Apache\r\n\r\n<html>Welcome</html>";
    const struct {
        const char* what;
        RunPhase examState;
        std::string reply;
        Strings calls;
        Strings shown;
        bool sessionAfter;
        bool startRequestAfter;
        bool connectionAfter = sessionAfter;
    } rows[] = {
        {"no identity, idle", RunPhase::idle, messageBytes({"pingreceived", true, {}, {}, false, true}), reset,
         {"Not a results server."}, false, false},
        {"no identity, test running", RunPhase::test, messageBytes({"pingreceived", true, {}, {}, false, true}), {}, {}, true, true,
         false},
        {"no exam-enabled line, idle", RunPhase::idle, messageBytes({"pingreceived", true, {}, {}, true, false}), reset,
         {"Not for exams now."}, false, false},
        {"no exam-enabled line, finished", RunPhase::finished, messageBytes({"pingreceived", true, {}, {}, true, false}), {}, {}, true,
         true},
        {"identity only in the call data, idle", RunPhase::idle, messageBytes({"pingreceived", true, {}, identityLines, false, false}),
         reset, {"Not a results server."}, false, false},
        {"a foreign peer while a test runs", RunPhase::test, foreign, {}, {}, true, true, false},
        {"a foreign peer while idle", RunPhase::idle, foreign, reset, {"Not a results server."}, false, false},
        {"a redirect while a test runs", RunPhase::test, resultsserver::redirectBytes("/other/"), {}, {}, true, true},
        {"nobankfound", RunPhase::idle, messageBytes({"nobankfound", true, {}, {}, true, true}), {"reenableStart"}, {"No such test."},
         true, false},
        {"notrecognized", RunPhase::exam, messageBytes({"notrecognized", true, {}, {}, true, true}), {"reenableStart"},
         {"Not recognised."}, true, false},
        {"an empty kind", RunPhase::idle, messageBytes({"", true, {}, {}, true, true}), {"reenableStart"}, {"An empty reply."}, true,
         false},
        {"a kind with a trailing blank", RunPhase::idle, messageBytes({"pingreceived ", true, {}, {}, true, true}), {"reenableStart"},
         {"An unknown reply:\r\n\r\npingreceived "}, true, false},
        {"pingreceived", RunPhase::test, messageBytes({"pingreceived", true, {}, {}, true, true}), {}, {}, true, true},
    };
    for (const auto& row : rows) {
        CommsRig rig;
        ChunkTransport& transport = rig.connectThroughChunks();
        rig.session.userId = "u1";
        rig.window.state = row.examState;
        rig.session.startRequest = ServerSession::Post{"start", "", "GET "};
        transport.deliver(row.reply);
        EXPECT_EQ(rig.window.takeCalls(), row.calls) << row.what;
        EXPECT_EQ(rig.shown, row.shown) << row.what;
        EXPECT_EQ(rig.comms.sessionActive, row.sessionAfter) << row.what;
        EXPECT_EQ(transport.isOpen(), row.connectionAfter) << row.what;
        EXPECT_EQ(rig.session.startRequest.has_value(), row.startRequestAfter) << row.what;
        EXPECT_TRUE(transport.written.empty()) << row.what;
        EXPECT_FALSE(rig.comms.awaitingReply) << row.what;
    }
}

TEST(TovComms, AnyReplyMayCarryANewSessionAndEnablesConnect)
{
    CommsRig rig;
    ChunkTransport& transport = rig.connectThroughChunks();
    rig.comms.cConnectB->setEnabled(false);
    transport.deliver(messageBytes({"pingreceived", true, "<newsession>/exam/s9/</newsession>", {}, true, true}));
    EXPECT_EQ(rig.comms.sessionPath, "/exam/s9/");
    EXPECT_TRUE(rig.comms.cConnectB->isEnabled());
    transport.deliver(messageBytes({"pingreceived", true, {}, "<newsession>/exam/s10/</newsession>", true, true}));
    EXPECT_EQ(rig.comms.sessionPath, "/exam/s10/");
    transport.deliver(messageBytes({"pingreceived", true, "<newsession></newsession>", {}, true, true}));
    EXPECT_EQ(rig.comms.sessionPath, "/exam/s10/") << "an empty one changes nothing";
    rig.comms.callName = "pinger";
    rig.comms.SendCall();
    transport.drainAll();
    EXPECT_TRUE(transport.written.starts_with("GET /exam/s10/pinger HTTP/1.1\r\n"));
}

// The server closed the connection: the session goes on, and the next call connects again to
// the same host and port and goes out under the same session path.
TEST(TovComms, NextCallAfterTheServerClosedReconnects)
{
    CommsRig rig;
    ChunkTransport& transport = rig.useChunks();
    rig.comms.connectToAddress("exams.example.org:8080/exam/");
    transport.accept();
    transport.deliver(resultsserver::redirectBytes("/exam/s1/"));
    transport.deliver(messageBytes({"pingreceived", true, {}, {}, true, true}));
    transport.closeByServer();
    EXPECT_FALSE(rig.comms.connected);
    EXPECT_TRUE(rig.comms.sessionActive);

    transport.written.clear();
    rig.comms.callName = "pinger";
    rig.comms.SendCall();
    EXPECT_EQ(transport.opens, 2);
    EXPECT_EQ(transport.openedPort, 8080);
    EXPECT_TRUE(transport.written.empty()) << "the call waits for the connection";
    transport.accept();
    transport.drainAll();
    EXPECT_TRUE(transport.written.starts_with("GET /exam/s1/pinger HTTP/1.1\r\nHost: exams.example.org\r\n"));
    EXPECT_EQ(rig.comms.sessionPath, "/exam/s1/");
}

// Two requests sent back to back: their replies may share a read event, and each is dispatched
// once, whole.
TEST(TovComms, RepliesSharingAReadEventAreEachDispatchedOnce)
{
    CommsRig rig;
    ChunkTransport& transport = rig.connectThroughChunks();
    Strings dispatched;
    rig.comms.replies.add("echoed", [&](const servermessage::Message& message) {
        dispatched.push_back("file " + getTag(message.text, "n"));
    });
    for (const char* call : {"resultmediafile", "resultmediafile"}) {
        rig.comms.callName = call;
        rig.comms.callMethod = serverrequest::postMethod;
        rig.comms.SendCall();
    }
    const std::string first = messageBytes({"echoed", true, "<n>1</n>", {}, true, true});
    const std::string second = messageBytes({"echoed", true, "<n>2</n>", {}, true, true});
    transport.deliver(first + second.substr(0, 60));
    transport.deliver(second.substr(60));
    EXPECT_EQ(dispatched, (Strings{"file 1", "file 2"}));
    EXPECT_TRUE(rig.shown.empty());
}

std::vector<std::string> longReplyChunks(std::int64_t contentLength, int chunks, std::size_t laterSize)
{
    std::string head = "HTTP/1.1 200 OK\r\nServer: " + std::string(servercallconstants::identityText) + "\r\n"
        + std::string(servercallconstants::examEnabledLine) + "\r\n" + std::string(servercallconstants::typeHeaderName)
        + " text/xml\r\nContent-Length: " + std::to_string(contentLength) + "\r\n\r\n";
    head.resize(200, 'a');
    std::vector<std::string> all{head};
    for (int i = 1; i < chunks; ++i)
        all.push_back(std::string(i < 10 ? 200 : laterSize, 'b'));
    return all;
}

// From the tenth chunk the strip counts the chunks against those expected; a later estimate below
// the count pulls the position down to it, so a full strip is always reached.
TEST(TovComms, LongReplyShowsItsChunksOnTheStrip)
{
    CommsRig rig;
    ChunkTransport& transport = rig.connectThroughChunks();
    const std::vector<std::string> chunks = longReplyChunks(5000, 30, 800);
    for (int i = 0; i < 9; ++i)
        transport.deliver(chunks[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(rig.strip.isVisible());
    transport.deliver(chunks[9]); // 2,000 bytes in 10 chunks: 25 expected
    EXPECT_TRUE(rig.strip.isVisible());
    EXPECT_EQ(rig.bar.Text(), "Receiving $p%");
    EXPECT_EQ(rig.bar.MaxValue(), 25);
    EXPECT_EQ(rig.bar.Progress(), 10);
    for (int i = 10; i < 29; ++i)
        transport.deliver(chunks[static_cast<std::size_t>(i)]);
    EXPECT_EQ(rig.bar.Progress(), 25) << "the count stops at the maximum";
    transport.deliver(chunks[29]); // 18,000 bytes in 30 chunks: 8 expected
    EXPECT_EQ(rig.bar.MaxValue(), 8);
    EXPECT_EQ(rig.bar.Progress(), 8);
    transport.deliver("<ovMessage>pingreceived</ovMessage>");
    EXPECT_FALSE(rig.strip.isVisible());
    EXPECT_FALSE(rig.comms.awaitingReply);
}

// Empty read events count as chunks: once the average chunk holds nothing, the strip keeps the
// maximum it had.
TEST(TovComms, EmptyChunksKeepTheStripsMaximum)
{
    CommsRig rig;
    ChunkTransport& transport = rig.connectThroughChunks();
    std::vector<std::string> chunks = longReplyChunks(5000, 1, 0);
    chunks[0].resize(chunks[0].find("\r\n\r\n") + 4); // the headers alone, under 200 bytes
    ASSERT_LT(chunks[0].size(), 200u);
    transport.deliver(chunks[0]);
    for (int chunk = 2; chunk <= 100; ++chunk)
        transport.deliver("");
    EXPECT_EQ(rig.bar.MaxValue(), 5000) << "an average of one byte";
    for (int chunk = 101; chunk <= 300; ++chunk)
        transport.deliver("");
    EXPECT_EQ(rig.bar.MaxValue(), 5000);
    EXPECT_EQ(rig.bar.Progress(), 300);
    EXPECT_TRUE(rig.comms.awaitingReply);
}

// The reply timer's tick hands over what came. Empty reads used to be handed over as a reply,
// which ended the wait for the answer (and a log-on's no-answer message with it): they are none.
TEST(TovComms, ReplyTimerCompletesWhatCame)
{
    CommsRig rig;
    ChunkTransport& transport = rig.connectThroughChunks();
    rig.comms.callName = "pinger";
    rig.comms.SendCall();
    for (int i = 0; i < 5; ++i)
        transport.deliver("");
    EXPECT_TRUE(rig.comms.ReceiveMessageTimeoutG->isActive());
    rig.comms.ConnectionReadTimeOut();
    EXPECT_TRUE(rig.comms.awaitingReply) << "the answer is still awaited";
    EXPECT_TRUE(rig.shown.empty());

    // A reply that never shows its kind but holds both identity headers is the empty kind.
    const std::string message = messageBytes({"", false, "<a>1</a>", {}, true, true});
    transport.deliver(message.substr(0, 50));
    transport.deliver(message.substr(50));
    EXPECT_TRUE(rig.shown.empty());
    rig.comms.ConnectionReadTimeOut();
    EXPECT_EQ(rig.shown, Strings{"An empty reply."});
}

// What came of a long reply used to stay held until the reply timer copied it into one string,
// twice the reply at once, also when the server had closed the connection under it. A reply cut
// short by the close is given back at once, and one that stopped coming when the reply timer runs
// out, without a copy.
TEST(TovComms, AReplyCutShortIsGivenBackAndTheReplyTimerCopiesNothing)
{
    constexpr std::size_t held = std::size_t{6} << 20;
    // A reply that announces more than the limit, cut short of it.
    const std::string head = "HTTP/1.1 200 OK\r\nServer: " + std::string(servercallconstants::identityText) + "\r\n"
        + std::string(servercallconstants::examEnabledLine) + "\r\nContent-Length: 20000000\r\n\r\n";
    const std::string piece(std::size_t{64} << 10, 'b');
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "the server closes the connection" : "the reply timer runs out");
        CommsRig rig;
        rig.comms.collector = ReplyCollector(std::size_t{8} << 20);
        ChunkTransport& transport = rig.connectThroughChunks();
        rig.comms.callName = "pinger";
        rig.comms.SendCall();
        transport.deliver(head);
        for (std::size_t i = 0; i < held / piece.size(); ++i)
            transport.deliver(piece);
        ASSERT_GE(rig.comms.collector.replySize(), held);
        const std::optional<std::size_t> before = testsupport::heapInUse();
        const std::optional<std::size_t> peak = testsupport::peakHeapDuring([&] {
            if (closed)
                transport.closeByServer();
            else
                rig.comms.ConnectionReadTimeOut();
        });
        const std::optional<std::size_t> after = testsupport::heapInUse();
        EXPECT_EQ(rig.comms.collector.replySize(), 0u);
        if (peak) {
            EXPECT_LE(*peak, std::size_t{2} << 20) << "nothing of the reply is copied";
        }
        if (before && after) {
            EXPECT_LE(*after + held, *before) << "the reply is given back";
        }
    }
}

// Accepting a server's test used to cost about 1.75 times the reply on top of what the program
// held: the call data was decoded into a second string, and the test copied out of the message to
// be stored. The message is decoded in its own room and the test stored from where it stands, so
// that a grant costs little more than the reply itself while it comes in, is read and is stored.
// The reply is one of 5.4 MB, where the 4 MB that such a second room takes stand far above what the
// rest of the work holds, in the socket's reads of 4 MB, which bring a header block and megabytes of
// body at once.
TEST(TovComms, AnAcceptedReplyCostsAboutItsOwnSize)
{
    std::string bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    std::string bank = "00000000000000000100"; // a bank's header, as far as the start looks at it
    while (bank.size() < (std::size_t{4} << 20))
        bank += bytes;
    const std::string grant = messageBytes(
        {"permissiongranted", true, {}, "<contentid>t1</contentid><ovtranbank>" + bank + "</ovtranbank>", true, true});
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string folderPath = QDir(folder.path()).absolutePath().toStdString() + "/";
    CommsRig rig;
    rig.session.commonContentFolder = rig.session.userContentFolder = folderPath;
    rig.window.records = {"<id>t1</id><activepackage>1</activepackage><maxattempts>0</maxattempts>"};
    ChunkTransport& transport = rig.connectThroughChunks();
    rig.comms.StartContent("t1");
    constexpr std::size_t readSize = std::size_t{4} << 20;
    const std::optional<std::size_t> peak = testsupport::peakHeapDuring([&] {
        for (std::size_t at = 0; at < grant.size(); at += readSize)
            transport.deliver(std::string_view(grant).substr(at, readSize));
    });

    const std::string stored = folderPath + "Servert1_1";
    EXPECT_TRUE(filebytes::read(stored) == bank) << "the test stored as it came";
    const Strings calls = rig.window.takeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "openBank " + stored), calls.end()) << "the stored test opened";
    if (peak) {
        EXPECT_LE(*peak, grant.size() + grant.size() / 4) << "a reply of " << grant.size() << " bytes";
    }
}

} // namespace
