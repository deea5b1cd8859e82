// The server faults invigilators met, one row each, over a connection the test drives: what the
// candidate reads at each (never that results arrived before a reply named them), the Start
// button taking clicks again after a start that came to nothing, no window of the session left
// open once it ended, and nothing sent twice.
#include "codepage.h"
#include "commsrig.h"
#include "ovfile.h"
#include "redirectbodies.h"
#include "resultcachefiles.h"
#include "tagtext.h"
#include "testresultsserver.h"
#include "tovverification.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace serverfaultstest {

using Strings = std::vector<std::string>;
using ErrorKind = ServerTransport::ErrorKind;

const std::string received = "Results are with the server now.";
const std::string beingSent = "Results are being sent.";
const std::string keptHere = "Results are kept here until the next log-on.";

std::string reply(const std::string& kind, const std::string& callData = {})
{
    return resultsserver::messageBytes({kind, true, {}, callData, true, true});
}

std::string contentList(const std::string& records = {})
{
    return reply("contentlist", "<ovUserID>u1</ovUserID><ovUserDisplayName>Alice</ovUserDisplayName>"
                                "<ovContentRecordList>" + records + "</ovContentRecordList>");
}

// Counts the requests of a call in what was written.
std::size_t requestsOf(const std::string& written, const std::string& call)
{
    std::size_t count = 0;
    for (std::size_t at = written.find(" /exam/s1/" + call + " "); at != std::string::npos;
         at = written.find(" /exam/s1/" + call + " ", at + 1))
        ++count;
    return count;
}

struct Faults : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        folderPath = QDir(folder.path()).absolutePath().toStdString() + "/";
        rig.session.resultsFolder = rig.session.commonContentFolder = rig.session.userContentFolder = folderPath;
        rig.window.records = {"<id>t1</id><name>Rivers</name><activepackage>1</activepackage><maxattempts>0</maxattempts>",
                              "<id>t2</id><name>Lakes</name><maxattempts>0</maxattempts><verify>2</verify>"};
    }
    void TearDown() override { TovVerification::setModalHook({}); }

    // Connected and redirected to session /exam/s1/, the log-on sent.
    void redirect()
    {
        transport = &rig.useChunks();
        rig.comms.cAddressF->setEditText(QStringLiteral("exams.example.org/exam/"));
        rig.comms.ConnectionCall();
        transport->accept();
        transport->deliver(resultsserver::redirectBytes("/exam/s1/"));
    }

    // Logged on as u1 on session /exam/s1/; nothing recorded so far.
    void logOn()
    {
        redirect();
        transport->deliver(contentList());
        transport->drainAll();
        transport->written.clear();
        rig.window.takeCalls();
        rig.shown.clear();
    }

    // Messages answered and recorded as the rig does, after a hook of a test's own.
    void answerAsTheRig()
    {
        TovDlg::setModalHook([this](TovDlg& shownDialog) {
            rig.shown.push_back(shownDialog.ovMessage->text().toStdString());
            shownDialog.ModalCall(shownDialog.DlgOK);
        });
    }

    bool startReenabled()
    {
        const Strings calls = rig.window.takeCalls();
        return std::find(calls.begin(), calls.end(), "reenableStart") != calls.end();
    }

    QTemporaryDir folder;
    std::string folderPath;
    CommsRig rig;
    ChunkTransport* transport = nullptr;
};

// The server went away in the middle of the test, and the candidate finished: the finished record
// is kept here, the candidate reads that it is being sent and then that it stays here, never that
// the server received it.
TEST_F(Faults, ServerGoneMidTest)
{
    logOn();
    rig.window.state = RunPhase::test;
    rig.session.currentContentId = "t1";
    rig.session.resultId = "r1";
    rig.saveResult("incomplete");
    transport->closeByServer();
    rig.saveResult("incomplete");
    rig.comms.ConnectionGError(ErrorKind::Connect);
    rig.comms.WarningCall();
    rig.saveResult("finished");
    EXPECT_TRUE(rig.dialog.isVisible());
    EXPECT_EQ(rig.dialog.ovMessage->text().toStdString(), beingSent);
    rig.comms.ConnectionGError(ErrorKind::Connect);
    ASSERT_TRUE(rig.comms.WarningTimerG->isActive());
    rig.comms.WarningCall();
    EXPECT_EQ(rig.shown, (Strings{"No answer; your answers are kept.", keptHere}));
    ASSERT_EQ(rig.session.pendingResults.size(), 1u);
    EXPECT_EQ(getTag(rig.session.pendingResults.begin()->value, "status"), "finished");
    EXPECT_EQ(rig.session.pendingResults.read(ovOpen(folderPath + "u1.ovc")).size(), 1u);
}

// With the server in trouble at the finish, the candidate reads "received" only once the
// acknowledgement names the attempt.
TEST_F(Faults, ReceivedOnlyOnceTheReplyNamesTheAttempt)
{
    logOn();
    rig.window.state = RunPhase::test;
    rig.session.currentContentId = "t1";
    rig.session.resultId = "r1";
    rig.comms.ConnectionGError(ErrorKind::Receive);
    rig.saveResult("finished");
    transport->drainAll();
    EXPECT_TRUE(rig.shown.empty());
    transport->deliver(reply("resultreceived", "<ruid>other</ruid>"));
    EXPECT_TRUE(rig.shown.empty()) << "another attempt's acknowledgement";
    transport->deliver(reply("resultreceived", "<ruid>r1</ruid>"));
    EXPECT_EQ(rig.shown, Strings{received});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folderPath + "u1.ovc")));
}

// Rows of faults around a start and the session's end.
struct Fault {
    const char* name;
    std::function<void(Faults&)> play;
    Strings shown;        // the modal messages read, in order
    bool startReenabled;  // the chosen Start button takes clicks again
};

class StartFaults : public Faults, public testing::WithParamInterface<Fault> {};

TEST_P(StartFaults, TellsAndLeavesNothingOpen)
{
    const Fault& fault = GetParam();
    logOn();
    fault.play(*this);
    EXPECT_EQ(rig.shown, fault.shown);
    EXPECT_EQ(startReenabled(), fault.startReenabled);
    EXPECT_FALSE(rig.dialog.isVisible());
    EXPECT_FALSE(rig.comms.ovVerification->isVisible());
    for (const std::string& text : rig.shown)
        EXPECT_NE(text, received);
}

const Fault faults[] = {
    {"StartNeverAnswered",
     [](Faults& f) {
         f.rig.comms.StartContent("t1");
         f.transport->drainAll();
         EXPECT_EQ(requestsOf(f.transport->written, "startnofile"), 1u);
         ASSERT_TRUE(f.rig.comms.startReplyTimer->isActive());
         f.rig.comms.StartTimeOut();
         EXPECT_FALSE(f.rig.session.startRequest.has_value());
     },
     {"No answer in 30 seconds."},
     true},
    {"ReplyOverTheCap",
     [](Faults& f) {
         f.rig.comms.collector = ReplyCollector(4096);
         f.rig.comms.StartContent("t1");
         f.transport->deliver(reply("permissiongranted", "<contentid>t1</contentid><ovtranbank>" + std::string(8192, 'b')
                                                            + "</ovtranbank>"));
         EXPECT_FALSE(f.rig.comms.awaitingReply);
         EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.rig.shown.empty(); }, 10'000)) << "told once the read is over";
     },
     {"The reply was too large."},
     true},
    {"GarbageBank",
     [](Faults& f) {
         f.rig.comms.StartContent("t1");
         f.transport->deliver(reply("permissiongranted", "<contentid>t1</contentid><activepackage>1</activepackage>"
                                                         "<ovtranbank>\x01\x02garbage\xff</ovtranbank>"));
         EXPECT_FALSE(QFile::exists(QString::fromStdString(f.folderPath + "Servert1_1")));
     },
     {"The test is damaged."},
     true},
    {"InactivityLogOffWithTheVerifierOpen",
     [](Faults& f) {
         bool openAfterLogOff = true;
         TovVerification::setModalHook([&f, &openAfterLogOff](TovVerification& form) {
             f.rig.comms.TimeOut();
             openAfterLogOff = form.isVisible();
             if (form.isVisible())
                 form.verEnterB->click();
         });
         f.rig.comms.StartContent("t2");
         f.transport->drainAll();
         EXPECT_FALSE(openAfterLogOff);
         EXPECT_EQ(requestsOf(f.transport->written, "startnofile"), 0u);
         EXPECT_EQ(requestsOf(f.transport->written, "logoff"), 1u);
     },
     {"Logged off after inactivity."},
     true},
    {"ApprovalNoteClosesAtTheGrant",
     [](Faults& f) {
         f.rig.comms.StartContent("t1");
         f.transport->deliver(reply("waitingforexternalapproval", "<externalsysname>Board</externalsysname>"));
         EXPECT_TRUE(f.rig.dialog.isVisible());
         f.transport->deliver(reply("permissiongranted", "<contentid>t1</contentid><activepackage>1</activepackage>"));
     },
     {},
     false},
};

INSTANTIATE_TEST_SUITE_P(Rows, StartFaults, testing::ValuesIn(faults),
                         [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// A live attempt's result id goes into every record and cache entry as it stands: one that is not
// a plain name starts the attempt afresh under an id of our own.
TEST_F(Faults, ALiveResultIdHoldingMarkupIsNotTaken)
{
    logOn();
    rig.session.liveResults = "<recordt1><ruid>a<status>finished</status></ruid><questionPos>1</questionPos></recordt1>";
    rig.comms.StartContent("t1");
    transport->deliver(reply("permissiongranted", "<contentid>t1</contentid><activepackage>1</activepackage>"));
    EXPECT_TRUE(rig.session.resultId.starts_with("ruid"));
    EXPECT_EQ(rig.session.resultId.find('<'), std::string::npos);
}

// The cache of another user id found under this candidate's name is set aside, never deleted
// unread; a user id holding markup is kept as a value in the file it names.
TEST_F(Faults, ACacheOfAnotherUserIsKeptAndMarkupInTheIdStaysAValue)
{
    const std::string user = "u<ovresult9>z</ovresult9>";
    const std::string cache = resultcache::filesOf(folderPath, user).results;
    ASSERT_TRUE(saveOvFile("<userID>someone else</userID> <ovresultr0><ovdata><ruid>r0</ruid></ovdata></ovresultr0> ", cache));
    rig.session.userId = user;
    rig.comms.LoadPendingResults();
    EXPECT_TRUE(rig.session.pendingResults.empty());
    EXPECT_NE(ovOpen(cache.substr(0, cache.size() - 4) + "-unread.ovc").find("<ovresultr0>"), std::string::npos) << "kept aside";

    rig.window.state = RunPhase::test;
    rig.session.currentContentId = "t1";
    rig.saveResult("incomplete");
    rig.comms.ResetConnection();
    rig.session.userId = user;
    rig.comms.LoadPendingResults();
    ASSERT_EQ(rig.session.pendingResults.size(), 1u) << "the candidate's own cache is recognised";
    EXPECT_EQ(rig.session.pendingResults.begin()->name, "ovresult" + getTag(rig.session.pendingResults.begin()->value, "ruid"))
        << "nothing invented from the id";
}

// A content list whose call data holds no user logged on a blank user without a word: only call
// data that is no base64 was refused, and the rest was called an empty reply. Every shape of it is
// refused as what it is, call data that cannot be read or a log-on that names no user (a user id of
// blanks of any kind names none, as the code page gives them: no-break spaces, and characters that
// show nothing, logged on a user of that name); nobody is logged on and the session ends.
TEST_F(Faults, ContentListWithoutAUserIsRefused)
{
    struct Row {
        const char* what;
        std::string plain;    // elements outside the call data, the call data among them
        std::string callData; // elements scrambled into the call data
        std::string told;
        int codePage = 1252;
    };
    const std::vector<Row> rows = {
        {"no base64", "<ovcalldata>*not base64*</ovcalldata>", {}, "The reply cannot be read."},
        {"base64 of garbage", "<ovcalldata>3q2+7wABAgP/QUJD</ovcalldata>", {}, "The reply cannot be read."},
        {"base64 of text without elements", {}, "Eve logged on", "The reply cannot be read."},
        {"empty", "<ovcalldata></ovcalldata>", {}, "No user named."},
        {"elements without a user", {}, "<ovUserDisplayName>Eve</ovUserDisplayName><ovContentRecordList></ovContentRecordList>",
         "No user named."},
        {"an empty user", {}, "<ovUserID></ovUserID><ovUserDisplayName>Eve</ovUserDisplayName>", "No user named."},
        {"a user id of blanks", {}, "<ovUserID> \t </ovUserID><ovUserDisplayName>Eve</ovUserDisplayName>", "No user named."},
        {"a user id of no-break spaces", {}, "<ovUserID>\xA0\xA0</ovUserID><ovUserDisplayName>Eve</ovUserDisplayName>",
         "No user named."},
        {"a user id of blanks of every kind", {}, "<ovUserID> \xA0\t\xA0\r\n</ovUserID>", "No user named."},
        {"a user id of soft hyphens", {}, "<ovUserID>\xAD\xA0\xAD</ovUserID>", "No user named."},
        {"a user id of ideographic spaces", {}, "<ovUserID>\x81\x40\x81\x40</ovUserID>", "No user named.", 932},
        {"a user id of zero-width non-joiners and direction marks", {}, "<ovUserID>\x9D\xFD\xFE</ovUserID>", "No user named.",
         1256},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        codepage::setCurrent(row.codePage);
        redirect();
        rig.window.takeCalls();
        rig.shown.clear();
        transport->deliver(resultsserver::messageBytes({"contentlist", true, row.plain, row.callData, true, true}));
        EXPECT_EQ(rig.shown, Strings{row.told});
        EXPECT_TRUE(rig.session.userId.empty());
        EXPECT_FALSE(rig.comms.sessionActive);
        const Strings calls = rig.window.takeCalls();
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("caption Orvandel Exam -"); }), 0);
        codepage::setCurrent(1252);
    }
}

// A server that closed the connection without answering was told only when the wait ran out: text
// 168 after 30 s at a log-on, and at a start. Whoever waits for the answer hears at once that the
// connection was closed, or, when part of the answer had come, that it was cut short (not that
// nothing came); what came is given back; a result posted on it waits for the warning as before.
TEST_F(Faults, AServerThatClosesWithoutAnsweringIsToldAtOnce)
{
    const std::string closed = "The server closed the connection.";
    const struct {
        const char* what;
        std::function<void(Faults&)> play;
        Strings shown;
        bool loggedOn; // the session goes on
        bool startReenabled;
    } rows[] = {
        {"at the first request",
         [](Faults& f) {
             f.transport = &f.rig.useChunks();
             f.rig.comms.cAddressF->setEditText(QStringLiteral("exams.example.org/exam/"));
             f.rig.comms.ConnectionCall();
             f.transport->accept();
             f.transport->closeByServer();
         },
         {closed}, false, false},
        {"at the log-on",
         [](Faults& f) {
             f.redirect();
             f.transport->closeByServer();
         },
         {closed}, false, false},
        {"within the answer to the log-on",
         [](Faults& f) {
             f.redirect();
             const std::string list = contentList();
             f.transport->deliver(list.substr(0, list.size() - 20));
             f.transport->closeByServer();
         },
         {"The reply was cut short."}, false, false},
        {"at a start",
         [](Faults& f) {
             f.logOn();
             f.rig.comms.StartContent("t1");
             f.transport->closeByServer();
         },
         {closed}, true, true},
        {"within the answer to a start",
         [](Faults& f) {
             f.logOn();
             f.rig.comms.StartContent("t1");
             const std::string grant = reply("permissiongranted", "<contentid>t1</contentid><ovtranbank>bank</ovtranbank>");
             f.transport->deliver(grant.substr(0, grant.size() / 2));
             f.transport->closeByServer();
             EXPECT_EQ(f.rig.comms.collector.replySize(), 0u) << "what came is given back";
         },
         {"The reply was cut short."}, true, true},
        {"under a result posted in a test",
         [](Faults& f) {
             f.logOn();
             f.rig.window.state = RunPhase::test;
             f.rig.session.currentContentId = "t1";
             f.rig.saveResult("incomplete");
             f.transport->closeByServer();
         },
         {}, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        rig.comms.ResetConnection();
        rig.window.state = RunPhase::idle;
        rig.window.takeCalls();
        rig.shown.clear();
        row.play(*this);
        EXPECT_EQ(rig.shown, row.shown);
        EXPECT_EQ(rig.comms.sessionActive, row.loggedOn);
        EXPECT_EQ(!rig.session.userId.empty(), row.loggedOn);
        EXPECT_EQ(startReenabled(), row.startReenabled);
        EXPECT_FALSE(rig.comms.CallTimer->isActive());
        EXPECT_FALSE(rig.comms.startReplyTimer->isActive());
        EXPECT_TRUE(rig.comms.cConnectB->isEnabled() || row.loggedOn);
    }
}

// A reply that stopped coming part of the way was told as no answer within 30 seconds, or handed
// over half as an empty reply, or both, whichever wait ran out first. The waits of a log-on and a
// start go on while part of their answer is in; the reply timer, 30 s after the last part, tells
// once that the reply stopped coming, ends what waited for it and closes the connection, on which
// the rest would be misread. The clocks are ticked here in either order.
TEST_F(Faults, AReplyThatStopsComingIsToldOnce)
{
    const std::string stopped = "The reply stopped coming.";
    const struct {
        const char* what;
        bool start;           // the answer to a start, else to the log-on
        bool replyTimerFirst; // the reply timer runs out before the wait of the log-on or the start
        bool loggedOn;        // the session goes on
    } rows[] = {
        {"the log-on's answer", false, false, false},
        {"the log-on's answer, the reply timer first", false, true, false},
        {"a start's answer", true, false, true},
        {"a start's answer, the reply timer first", true, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        rig.comms.ResetConnection();
        std::string answer;
        if (row.start) {
            logOn();
            rig.comms.StartContent("t1");
            answer = reply("permissiongranted", "<contentid>t1</contentid><ovtranbank>" + std::string(4000, 'b') + "</ovtranbank>");
        } else {
            redirect();
            answer = contentList();
        }
        rig.shown.clear();
        rig.window.takeCalls();
        const int opens = transport->opens;
        transport->deliver(answer.substr(0, answer.size() / 2));
        // A clock ticks while it runs.
        const auto waitRunsOut = [&] {
            if (row.start && rig.comms.startReplyTimer->isActive())
                rig.comms.StartTimeOut();
            for (int step = 0; !row.start && step < ServerSession::stepsWhileConnecting && rig.comms.CallTimer->isActive(); ++step)
                rig.comms.CallTimerCall();
        };
        if (!row.replyTimerFirst) {
            waitRunsOut();
            EXPECT_TRUE(rig.shown.empty()) << "part of the answer is in";
        }
        rig.comms.ConnectionReadTimeOut();
        if (row.replyTimerFirst)
            waitRunsOut();
        EXPECT_EQ(rig.shown, Strings{stopped});
        EXPECT_EQ(!rig.session.userId.empty(), row.loggedOn);
        EXPECT_EQ(startReenabled(), row.start);
        EXPECT_FALSE(rig.comms.startReplyTimer->isActive());
        EXPECT_FALSE(rig.comms.CallTimer->isActive());
        EXPECT_FALSE(transport->isOpen()) << "the rest of the reply has no connection to come on";
        EXPECT_EQ(rig.comms.collector.replySize(), 0u);
        if (row.loggedOn) {
            rig.comms.callName = "pinger";
            rig.comms.SendCall();
            EXPECT_EQ(transport->opens, opens + 1) << "the next call connects again";
        }
    }
}

// Connects to exams.example.org/exam/ through a fresh chunk transport, the first request taken.
ChunkTransport& connectAfresh(CommsRig& rig)
{
    rig.comms.ResetConnection();
    ChunkTransport& transport = rig.useChunks();
    rig.comms.connectToAddress("exams.example.org/exam/");
    transport.accept();
    transport.drainAll();
    transport.written.clear();
    rig.window.takeCalls();
    rig.shown.clear();
    return transport;
}

// The ways reads may cut bytes: in two at every byte from the one given, and one byte per read.
std::vector<std::vector<std::size_t>> readsOf(std::size_t size, std::size_t from)
{
    std::vector<std::vector<std::size_t>> reads{std::vector<std::size_t>(size, 1)};
    for (std::size_t at = std::max<std::size_t>(from, 1); at < size; ++at)
        reads.push_back({at, size - at});
    return reads;
}

// A redirect's body that came in a read after the one with its header block was taken for the
// answer to the log-on, which had gone out in between, and a blank line in it for the header block
// of a peer that is not the results server: the session ended without a word. A body in chunks,
// which announces no length, was read so however it came; one shorter than announced made the
// client pass over the start of the answer and take its rest for a foreign peer, without a word
// for over a minute. The log-on now goes out once the body is all in, never before, and however
// the reads cut the redirect, its body and the answer that follows the log-on, one outcome
// follows: the candidate is logged on, or is told why not and the window is ready to connect
// again. A body that never ends as announced is told as a reply that stopped coming, once the
// reply timer runs out. (Where reads cut a header block is the collector's own table; here they
// cut from its last line on.)
TEST_F(Faults, EveryRedirectComesToOneOutcomeHoweverItsBodyIsRead)
{
    using namespace redirectbodies;
    const std::string stopped = "The reply stopped coming.";
    const struct {
        const char* what;
        std::string sent;      // the redirect, its body and what the server sends with it
        std::size_t logOnFrom; // the bytes of it in before the log-on may go out (0: all)
        Strings shown;
        bool loggedOn;
    } rows[] = {
        {"no body", resultsserver::redirectBytes("/exam/s1/"), 0, {}, true},
        {"a body with a blank line", withBody("<html>\r\n\r\n<body>Moved</body></html>"), 0, {}, true},
        {"a body in chunks", inChunks(chunked({"<html>\r\n\r\n", "</ovMessage>", "<body>Moved</body></html>"})), 0, {}, true},
        {"chunks with extensions and a trailer", inChunks("7;q=1\r\n<html>\n\r\n0\r\nX-Note: 1\r\n\r\n"), 0, {}, true},
        {"a body longer than announced", withBody("<html>Moved</html>", 6), headerOf(withBody("", 6)).size() + 6, {}, true},
        {"a body longer than announced, with a blank line", withBody("<html>Moved\r\n\r\n</html>", 6),
         headerOf(withBody("", 6)).size() + 6, {"Not a results server."}, false},
        {"a body shorter than announced", withBody("<html>Moved</html>", 100), std::string::npos, {stopped}, false},
        {"chunks whose framing cannot be read", inChunks("<html>\r\n0\r\n\r\n"), std::string::npos, {stopped}, false},
    };
    const std::string list = contentList();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::size_t logOnFrom = row.logOnFrom == 0 ? row.sent.size() : row.logOnFrom;
        std::size_t failed = 0;
        for (const std::vector<std::size_t>& reads : readsOf(row.sent.size(), headerOf(row.sent).size() - 30)) {
            transport = &connectAfresh(rig);
            std::size_t in = 0;
            bool early = false;
            for (const std::size_t size : reads) {
                early = early || (requestsOf(transport->written, "listcontent") > 0 && in < logOnFrom);
                transport->deliver(std::string_view(row.sent).substr(in, size));
                in += size;
                transport->drainAll();
            }
            // The server answers the log-on it got; the reply timer runs out on what never ends.
            if (requestsOf(transport->written, "listcontent") == 1)
                transport->deliver(list);
            if (rig.comms.ReceiveMessageTimeoutG->isActive())
                rig.comms.ConnectionReadTimeOut();
            const bool asExpected = !early && rig.shown == row.shown && (rig.session.userId == "u1") == row.loggedOn
                && rig.comms.sessionActive == row.loggedOn && rig.comms.cConnectB->isEnabled() != row.loggedOn;
            if (!asExpected && failed++ == 0)
                ADD_FAILURE() << (reads.size() == 2 ? "split at " + std::to_string(reads[0]) : std::string("a byte per read"))
                              << (early ? ": the log-on went out early" : "") << "; shown " << testing::PrintToString(rig.shown);
        }
        EXPECT_EQ(failed, 0u);
    }
}

// A request sent while part of a reply was in, its header block or its body, gave up that reply:
// its rest was read as a reply of its own, and a blank line in it as a foreign peer's header block,
// which ended the session. Whatever byte the reply under way has reached, the request waits for its
// last, and then both come to what they would have come to one after the other: the answer to a
// ping is taken, then a start's answer opens the test, or a result's acknowledgement takes it off
// the cache. (A result is made at every ninth byte: keeping it writes the cache each time.)
TEST_F(Faults, ARequestMadeWhileAReplyComesWaitsForItsEnd)
{
    const std::string underWay = resultsserver::messageBytes({"pingreceived", true, "<note>\r\n\r\n</note>", {}, true, true});
    const struct {
        const char* what;
        std::size_t everyNth; // the bytes at which the request is made
        std::function<void(Faults&)> request;
        const char* call;
        std::string answer;
        std::function<bool(Faults&)> done;
    } rows[] = {
        {"a start", 1, [](Faults& f) { f.rig.comms.StartContent("t1"); }, "startnofile",
         reply("permissiongranted", "<contentid>t1</contentid><activepackage>1</activepackage>"),
         [](Faults& f) {
             const Strings calls = f.rig.window.takeCalls();
             return std::any_of(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("openBank"); });
         }},
        {"a result", 9, [](Faults& f) {
             f.rig.window.state = RunPhase::test;
             f.rig.session.currentContentId = "t1";
             f.rig.session.resultId = "r1";
             f.rig.saveResult("finished");
         },
         "saveresult", reply("resultreceived", "<ruid>r1</ruid>"),
         [](Faults& f) { return f.rig.session.pendingResults.empty(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        rig.comms.ResetConnection();
        rig.window.state = RunPhase::idle;
        logOn();
        std::size_t failed = 0;
        for (std::size_t at = 1; at < underWay.size(); at += row.everyNth) {
            rig.comms.callName = "pinger";
            rig.comms.SendCall();
            transport->drainAll();
            transport->written.clear();
            transport->deliver(underWay.substr(0, at));
            row.request(*this);
            transport->drainAll();
            const bool early = requestsOf(transport->written, row.call) > 0;
            transport->deliver(underWay.substr(at));
            transport->drainAll();
            const bool sent = requestsOf(transport->written, row.call) == 1;
            transport->deliver(row.answer);
            const bool asExpected = !early && sent && rig.shown.empty() && rig.comms.sessionActive && row.done(*this);
            if (!asExpected && failed++ == 0)
                ADD_FAILURE() << "made at byte " << at << (early ? ": it went out early" : "")
                              << "; shown " << testing::PrintToString(rig.shown);
        }
        EXPECT_EQ(failed, 0u);
    }
}

// A grant that came after the candidate was told that the start got no answer in time opened the
// test under that message, or after it; so did one nobody asked for. The answers to a start are
// acted on only while it is under way: the test is neither stored nor opened, and Start takes
// clicks again.
TEST_F(Faults, AGrantNoStartAwaitsOpensNothing)
{
    const std::string grant = reply("permissiongranted", "<contentid>t1</contentid><activepackage>1</activepackage>"
                                                         "<ovtranbank>00000000000000000100</ovtranbank>");
    const struct {
        const char* what;
        std::function<void(Faults&)> play;
        Strings shown;
    } rows[] = {
        {"while the no-answer message is on screen",
         [&grant](Faults& f) {
             f.rig.comms.StartContent("t1");
             TovDlg::setModalHook([&f, &grant](TovDlg& dialog) {
                 f.rig.shown.push_back(dialog.ovMessage->text().toStdString());
                 f.transport->deliver(grant);
                 dialog.ModalCall(dialog.DlgOK);
             });
             f.rig.comms.StartTimeOut();
             f.answerAsTheRig();
         },
         {"No answer in 30 seconds."}},
        {"after it",
         [&grant](Faults& f) {
             f.rig.comms.StartContent("t1");
             f.rig.comms.StartTimeOut();
             f.transport->deliver(grant);
         },
         {"No answer in 30 seconds."}},
        {"without a start", [&grant](Faults& f) { f.transport->deliver(grant); }, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        rig.comms.ResetConnection();
        logOn();
        row.play(*this);
        EXPECT_EQ(rig.shown, row.shown);
        const Strings calls = rig.window.takeCalls();
        EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("openBank"); }));
        EXPECT_FALSE(QFile::exists(QString::fromStdString(folderPath + "Servert1_1")));
        EXPECT_TRUE(rig.comms.sessionActive);
    }
}

// A start whose connection is refused was told after 33 s as one the server did not answer in
// 30 s; a log-on is told at once. So is a start now, and the candidate stays logged on.
TEST_F(Faults, AStartTheServerRefusesIsToldAtOnce)
{
    logOn();
    transport->closeByServer();
    EXPECT_TRUE(rig.shown.empty()) << "nothing was waiting";
    rig.comms.StartContent("t1");
    EXPECT_EQ(transport->opens, 2) << "the start connects again";
    rig.comms.ConnectionGError(ErrorKind::Connect);
    EXPECT_EQ(rig.shown, Strings{"Cannot reach the server."});
    EXPECT_TRUE(startReenabled());
    EXPECT_FALSE(rig.comms.startReplyTimer->isActive());
    EXPECT_FALSE(rig.comms.WarningTimerG->isActive()) << "told once";
    EXPECT_EQ(rig.session.userId, "u1");
    EXPECT_TRUE(rig.comms.sessionActive);
}

// A log-on answered with a reply of another kind (an acknowledgement, a grant, a log-off) used to
// be carried out or passed over without a word, the candidate left waiting. It is told with its
// kind, and nothing of it is carried out; the log-on's own answers and the server's "not
// recognised" keep theirs.
TEST_F(Faults, ALogOnAnsweredWithAnotherKindIsTold)
{
    const struct {
        std::string kind;
        std::string callData;
        Strings shown;
    } rows[] = {
        {"pingreceived", {}, {"The log-on got another reply:\r\n\r\npingreceived"}},
        {"resultreceived", "<ruid>r1</ruid>", {"The log-on got another reply:\r\n\r\nresultreceived"}},
        {"logoffapproved", {}, {"The log-on got another reply:\r\n\r\nlogoffapproved"}},
        {"permissiongranted", "<contentid>t1</contentid><activepackage>1</activepackage><ovtranbank>b</ovtranbank>",
         {"The log-on got another reply:\r\n\r\npermissiongranted"}},
        {"notrecognized", {}, {"Not recognised."}},
        {"usernamerejected", {}, {"Log-on refused."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        rig.comms.ResetConnection();
        redirect();
        rig.window.takeCalls();
        rig.shown.clear();
        transport->deliver(reply(row.kind, row.callData));
        EXPECT_EQ(rig.shown, row.shown);
        EXPECT_TRUE(rig.comms.sessionActive) << "the connection stays for another try";
        EXPECT_TRUE(rig.comms.cConnectB->isEnabled());
        const Strings calls = rig.window.takeCalls();
        EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("openBank"); }));
        EXPECT_FALSE(QFile::exists(QString::fromStdString(folderPath + "Servert1_1")));
    }
    // Once logged on, the same replies are carried out as ever.
    rig.comms.ResetConnection();
    logOn();
    transport->deliver(reply("pingreceived"));
    EXPECT_TRUE(rig.shown.empty());
}

// The no-answer message of a log-on is closed when the log-on comes after all.
TEST_F(Faults, NoAnswerMessageClosesWhenTheLogOnComes)
{
    redirect();
    bool closedByTheLogOn = false;
    TovDlg::setModalHook([&](TovDlg& dialog) {
        transport->deliver(contentList());
        closedByTheLogOn = !dialog.isVisible();
    });
    for (int step = 0; step < 300; ++step)
        rig.comms.CallTimerCall();
    answerAsTheRig();
    EXPECT_TRUE(closedByTheLogOn);
    EXPECT_EQ(rig.session.userId, "u1");
}

// The program killed while the note of an earlier result is on screen: that result has left the
// cache file already, so the next start sends it no more.
TEST_F(Faults, AcknowledgedResultLeavesTheCacheBeforeItsNote)
{
    ASSERT_TRUE(saveOvFile("<userID>u1</userID> <ovresultr0><ovdata><contentid>t1</contentid><status>finished</status>"
                           "<ruid>r0</ruid></ovdata></ovresultr0> ",
                           folderPath + "u1.ovc"));
    logOn();
    ASSERT_EQ(rig.session.pendingResults.size(), 1u) << "sent again at the log-on";
    bool cachedWhileShown = true;
    TovDlg::setModalHook([&](TovDlg& dialog) {
        cachedWhileShown = QFile::exists(QString::fromStdString(folderPath + "u1.ovc"));
        dialog.ModalCall(dialog.DlgOK);
    });
    transport->deliver(reply("oldresultreceived", "<ruid>r0</ruid><contentid>t1</contentid>"));
    answerAsTheRig();
    EXPECT_FALSE(cachedWhileShown);
}

} // namespace serverfaultstest
