// The server session and the test run without any window: the run keeps the candidate's answers,
// the session builds each record from the attempt the run returns, caches it and says what to
// post. A connection that drops and a program killed before or after the finished record's
// acknowledgement lose nothing and send nothing twice.
#include "serversession.h"
#include "testsession.h"
#include "testsessionprobe.h"

#include "answerlists.h"
#include "fixedclock.h"
#include "ovfile.h"
#include "tagtext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <map>
#include <memory>
#include <optional>

namespace {

const std::string logOnReply = "<ovUserType>0</ovUserType><ovUserDisplayName>Ann</ovUserDisplayName><ovUserID>u1</ovUserID>";
const std::vector<std::string> rivers = {"Rhine", "Danube", "Elbe"};

// A step told in words, so that a table row says what it expects in one line: the clocks stopped
// and started, the calls posted, the window's part and the text told.
std::string told(const ServerSession::Step& step)
{
    static const char* const clockNames[] = {"ping", "warning", "startReply", "approval", "connecting", "loggingOff"};
    std::string words;
    for (const ServerSession::Clock clock : step.stopClocks)
        words += "stop " + std::string(clockNames[static_cast<int>(clock)]) + "; ";
    for (const ServerSession::Clock clock : step.startClocks)
        words += "start " + std::string(clockNames[static_cast<int>(clock)]) + "; ";
    if (step.startOver)
        words += "start over; ";
    for (const ServerSession::Post& post : step.posts)
        words += post.method + post.name + " " + post.data + "; ";
    if (step.retryCall)
        words += "retry; ";
    if (step.enableStart)
        words += "enable Start; ";
    if (step.logOff)
        words += "log off; ";
    if (step.endSession)
        words += "end; ";
    if (step.note != 0)
        words += "text " + std::to_string(step.note) + "; ";
    return words;
}

// A session whose cache files go to a fresh folder.
struct SessionWithCache {
    SessionWithCache() { session.resultsFolder = folder.path().toStdString() + "/"; }
    QTemporaryDir folder;
    ServerSession session;
};

class AttemptWithoutAWindow : public testing::Test {
protected:
    void SetUp() override
    {
        clock.time = {2026, 3, 5, 15, 0, 0, 0};
        platform::setClock(&clock);
        ASSERT_TRUE(folder.isValid());
        // Three questions presented as 2, 0, 1; content served without the engine's answer lists.
        ExamState& state = TestSessionProbe::state(run);
        state.phase = RunPhase::test;
        state.questionOrder[0] = 2;
        state.questionOrder[1] = 0;
        state.questionOrder[2] = 1;
        state.lastQuestion = 2;
        state.lastPreTestPage = -1;
        run.restoreQuestionAnswers("");
    }
    void TearDown() override { platform::setClock(nullptr); }

    // A session of the program logged on as the candidate: its pending results read back.
    std::unique_ptr<ServerSession> loggedOn(ServerSession::Step& atLogOn)
    {
        auto session = std::make_unique<ServerSession>();
        session->resultsFolder = folder.path().toStdString() + "/";
        atLogOn = session->logOn(logOnReply);
        return session;
    }

    // The candidate types the river of bank question number into its page's field.
    void answer(int number)
    {
        AnswerLists lists("Not placed");
        const std::string field = "<userAnswer>" + rivers[static_cast<std::size_t>(number)] + "</userAnswer>";
        lists.add(AnswerLists::Kind::field, field);
        run.keepQuestionPage(number, "<ovField>" + field + "</ovField>", lists);
    }

    FixedClock clock;
    QTemporaryDir folder;
    QuietBankHost noBank;
    TestSession run{noBank};
};

TEST_F(AttemptWithoutAWindow, AFinishedRecordSurvivesADropAndAKill)
{
    struct Row {
        const char* what;
        bool acknowledgedBeforeTheKill;
    };
    for (const Row row : {Row{"killed before the acknowledgement", false}, Row{"killed after the acknowledgement", true}}) {
        SCOPED_TRACE(row.what);
        ServerSession::Step step;
        std::unique_ptr<ServerSession> session = loggedOn(step);
        ASSERT_TRUE(step.posts.empty()) << "nothing pending before the attempt";
        session->currentContentId = "t1";
        session->beginAttempt("t1", "2");
        const std::string ruid = session->resultId;
        ASSERT_FALSE(ruid.empty());

        answer(2);
        step = session->keepResult("incomplete", run.attempt());
        ASSERT_EQ(step.posts.size(), 1u);
        EXPECT_EQ(step.posts[0].name, "saveresult");
        // A server that acknowledges every record by its id: the attempt keeps it.
        session->resultReceived("<ruid>" + ruid + "</ruid>");
        EXPECT_EQ(session->resultId, ruid);

        answer(0);
        answer(1);
        session->keepResult("incomplete", run.attempt());
        // The connection drops with the record on its way; the finished one follows.
        EXPECT_FALSE(session->connectionDropped());
        step = session->keepResult("finished", run.attempt());
        ASSERT_EQ(step.posts.size(), 1u);
        const std::string finished = step.posts[0].data;
        EXPECT_EQ(getTag(finished, "ruid"), ruid) << "every record of the attempt carries its id";
        EXPECT_EQ(getTag(finished, "status"), "finished");
        EXPECT_EQ(getTag(finished, "qalist"), "[['Rhine'],['Danube'],['Elbe']]");
        EXPECT_TRUE(session->connectionDropped()) << "the finished record's acknowledgement is awaited";
        if (row.acknowledgedBeforeTheKill) {
            session->resultReceived("<ruid>" + ruid + "</ruid>");
            EXPECT_TRUE(session->resultId.empty()) << "the finished record ends the attempt";
        }
        // Killed: no reply, no end of the session.
        session.reset();

        session = loggedOn(step);
        if (row.acknowledgedBeforeTheKill) {
            EXPECT_TRUE(step.posts.empty()) << "an acknowledged record is never sent again";
        } else {
            ASSERT_EQ(step.posts.size(), 1u);
            EXPECT_EQ(step.posts[0].name, "saveoldresult");
            EXPECT_EQ(step.posts[0].data, finished) << "the finished record, not an earlier one";
            session->oldResultReceived("<contentid>t1</contentid><ruid>" + ruid + "</ruid>");
            EXPECT_TRUE(session->sendPendingResults().posts.empty());
        }
        EXPECT_TRUE(session->pendingResults.empty());
        session.reset();

        loggedOn(step);
        EXPECT_TRUE(step.posts.empty()) << "the next log-on resends nothing";
    }
}

// Each clock's tick decides from the session's state alone what the window does: a ping that
// never overtakes an awaited reply or a call waiting for its connection, the no-answer warning
// told once and in the words that fit (never "received" for unconfirmed results), the start's
// wait and poll that end with the kept request, and the strips that give up.
TEST_F(AttemptWithoutAWindow, EachClockTickSaysWhatTheWindowDoes)
{
    using Session = ServerSession;
    const std::string start = "GET startnofile <contentid>t1</contentid>; ";
    struct Row {
        const char* what;
        std::function<Session::Step(Session&)> ticks;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"a ping", [](Session& s) { return s.pingTick(false, false); }, "GET pinger ; "},
        {"no ping while a reply is awaited", [](Session& s) { return s.pingTick(true, true); }, ""},
        {"the waiting call instead of a ping", [](Session& s) { return s.pingTick(false, true); }, "retry; "},
        {"trouble starts the warning's wait", [](Session& s) { return s.warnLater(false); }, "start warning; "},
        {"not again while it runs", [](Session& s) { return s.warnLater(true); }, ""},
        {"the warning while idle", [](Session& s) { return s.warningTick(false); }, "stop warning; stop connecting; text 164; "},
        {"the warning in a test", [](Session& s) { return s.warningTick(true); }, "stop warning; stop connecting; text 163; "},
        {"told once until a reply comes",
         [](Session& s) {
             s.warningTick(false);
             return s.warnLater(false);
         },
         ""},
        {"a reply lets it be told again",
         [](Session& s) {
             s.warningTick(false);
             s.replyArrived();
             return s.warnLater(false);
         },
         "start warning; "},
        {"finished results unconfirmed stay here",
         [this](Session& s) {
             s.keepResult("finished", run.attempt());
             return s.warningTick(true);
         },
         "stop warning; stop connecting; text 183; "},
        {"a reply while the finished record is awaited waits again",
         [this](Session& s) {
             s.keepResult("finished", run.attempt());
             s.replyArrived();
             return s.replyHandled(false);
         },
         "start warning; "},
        {"inactivity", [](Session& s) { return s.idleTick(); }, "log off; text 171; "},
        {"a start request", [](Session& s) { return s.requestStart("t1", false, ""); }, "start startReply; " + start},
        {"its answer never came",
         [](Session& s) {
             s.requestStart("t1", false, "");
             return s.startReplyTick(false);
         },
         "stop startReply; stop approval; start over; enable Start; text 168; "},
        {"part of its answer is in: the reply timer decides",
         [](Session& s) {
             s.requestStart("t1", false, "");
             return s.startReplyTick(true);
         },
         "stop startReply; start startReply; "},
        {"the answer came before the tick",
         [](Session& s) {
             s.requestStart("t1", false, "");
             s.endStart(true, true);
             return s.startReplyTick(false);
         },
         "stop startReply; "},
        {"an outside system approves",
         [](Session& s) {
             s.requestStart("t1", false, "");
             return s.awaitApproval();
         },
         "stop startReply; start approval; "},
        {"the poll sends the kept request again",
         [](Session& s) {
             s.requestStart("t1", false, "");
             s.awaitApproval();
             return s.approvalTick();
         },
         "stop approval; start startReply; " + start},
        {"no poll once the start is refused",
         [](Session& s) {
             s.requestStart("t1", false, "");
             s.endStart(false, true);
             return s.approvalTick();
         },
         "stop approval; "},
        {"connecting gives up at the last step",
         [](Session& s) {
             s.beginConnecting();
             for (int step = 1; step < Session::stepsWhileConnecting; ++step)
                 if (!told(s.connectingTick(false)).empty())
                     return Session::Step{};
             return s.connectingTick(false);
         },
         "stop connecting; text 168; "},
        {"connecting steps are not counted while part of the reply is in",
         [](Session& s) {
             s.beginConnecting();
             for (int step = 1; step < Session::stepsWhileConnecting; ++step)
                 s.connectingTick(step % 2 == 0);
             return s.connectingTick(false);
         },
         ""},
        {"logging off ends the session at the last step",
         [](Session& s) {
             s.beginLoggingOff();
             for (int step = 1; step < Session::stepsWhileLoggingOff; ++step)
                 if (!told(s.loggingOffTick()).empty())
                     return Session::Step{};
             return s.loggingOffTick();
         },
         "stop loggingOff; end; "},
    };
    for (const Row& row : rows) {
        ServerSession::Step atLogOn;
        std::unique_ptr<ServerSession> session = loggedOn(atLogOn);
        session->currentContentId = "t1";
        EXPECT_EQ(told(row.ticks(*session)), row.expected) << row.what;
    }
}

// The start's own decisions: the attempt limit against the candidate's count (absent allows one,
// 0 or less any number), and the verifier's elements as they go in the request, escaped.
TEST(StartRequest, AttemptLimitAndVerifierElements)
{
    struct Limit {
        const char* record;
        const char* userData;
        std::string expected;
    };
    for (const Limit& row : {Limit{"", "", ""}, Limit{"", "<ccountt1>1</ccountt1>", "enable Start; text 111; "},
                             Limit{"<maxattempts>0</maxattempts>", "<ccountt1>9</ccountt1>", ""},
                             Limit{"<maxattempts>3</maxattempts>", "<ccountt1>3</ccountt1>", "enable Start; text 111; "},
                             Limit{"<maxattempts>3</maxattempts>", "<ccountt2>7</ccountt2>", ""}}) {
        ServerSession session;
        session.userData = row.userData;
        EXPECT_EQ(told(session.askStart("t1", std::string(row.record) + "<activepackage>07</activepackage>")), row.expected)
            << row.record << row.userData;
        EXPECT_EQ(session.activePackage, "7");
    }

    ServerSession session;
    EXPECT_TRUE(session.needsVerifier("<verify>2</verify>"));
    EXPECT_FALSE(session.needsVerifier("<verify>1</verify>"));
    session.serviceSettings = "<ssOverrideVerification>1</ssOverrideVerification>";
    EXPECT_FALSE(session.needsVerifier("<verify>2</verify>")) << "switched off by the service";
    EXPECT_EQ(ServerSession::verifierElements({"boss", "p<w", "s"}), "<vusername>boss</vusername><vpassword>p&lt;w</vpassword>");
    EXPECT_EQ(ServerSession::verifierElements({"bob", "p", "s&3"}), "<vsessionpassword>s&amp;3</vsessionpassword>")
        << "a name too short to be one";
    EXPECT_EQ(told(session.requestStart("t1", true, "<vusername>boss</vusername>")),
              "start startReply; GET starthavefile <contentid>t1</contentid><vusername>boss</vusername>; ");
}

// A server that acknowledges old results under an id that names none of them, or under none,
// must not keep the client sending within one log-on: each pending result goes once, the round
// ends, and what was not acknowledged stays cached for the next log-on.
TEST(PendingResultsRound, AcknowledgementsNamingNoEntrySendEachResultOnceALogOn)
{
    struct Row {
        const char* what;
        std::string acknowledgement;
        std::vector<std::string> left; // cached after the round
    };
    const std::vector<Row> rows = {
        {"an id that names no entry", "<contentid>t1</contentid><ruid>nobody</ruid>", {"ovresultr1", "ovresultr2", "ovresultr3"}},
        {"no id", "<contentid>t1</contentid>", {"ovresultr1", "ovresultr2", "ovresultr3"}},
        {"always the first one's id", "<contentid>t1</contentid><ruid>r1</ruid>", {"ovresultr2", "ovresultr3"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SessionWithCache fresh;
        ASSERT_TRUE(fresh.folder.isValid());
        ServerSession& session = fresh.session;
        std::string cache = "<userID>u1</userID> ";
        for (const std::string ruid : {"r1", "r2", "r3"})
            cache += "<ovresult" + ruid + "><ovdata><contentid>t1</contentid><status>finished</status><ruid>" + ruid
                + "</ruid></ovdata></ovresult" + ruid + "> ";
        ASSERT_TRUE(saveOvFile(cache, session.resultsFolder + "u1.ovc"));

        std::map<std::string, int> sent;
        ServerSession::Step step = session.logOn(logOnReply);
        for (int replies = 0; replies < 20 && !step.posts.empty(); ++replies) {
            for (const ServerSession::Post& post : step.posts)
                ++sent[getTag(post.data, "ruid")];
            session.oldResultReceived(row.acknowledgement);
            step = session.sendPendingResults();
        }
        EXPECT_TRUE(step.posts.empty()) << "the round ends";
        EXPECT_EQ(sent, (std::map<std::string, int>{{"r1", 1}, {"r2", 1}, {"r3", 1}})) << "each result once";
        std::vector<std::string> left;
        for (const PendingEntries::Entry& entry : session.pendingResults)
            left.push_back(entry.name);
        EXPECT_EQ(left, row.left);

        session.end();
        step = session.logOn(logOnReply);
        ASSERT_EQ(step.posts.size(), 1u) << "the next log-on sends again";
        EXPECT_EQ("ovresult" + getTag(step.posts[0].data, "ruid"), row.left.front());
    }
}

// The note that the server received earlier results used to follow any acknowledgement of an old
// result, also one naming a result this client never sent, while the results stayed cached and went
// out again. Only an acknowledgement of the result sent, which takes it off the cache, tells of a
// receipt, and names the content of that result; any other keeps every record.
TEST(PendingResultsRound, OnlyTheResultSentIsTakenAsReceived)
{
    struct Row {
        const char* what;
        std::string acknowledgement;
        std::optional<std::string> toldOf; // the content whose results the candidate reads were received
        std::vector<std::string> left;     // cached afterwards
    };
    const std::vector<Row> rows = {
        {"the result sent", "<contentid>t1</contentid><ruid>r1</ruid>", "t1", {"ovresultr2"}},
        {"the result sent, under another content", "<contentid>t2</contentid><ruid>r1</ruid>", "t1", {"ovresultr2"}},
        {"an id never sent", "<contentid>t1</contentid><ruid>r9</ruid>", std::nullopt, {"ovresultr1", "ovresultr2"}},
        {"a cached result not sent yet", "<contentid>t2</contentid><ruid>r2</ruid>", std::nullopt, {"ovresultr1", "ovresultr2"}},
        {"no id", "<contentid>t1</contentid>", std::nullopt, {"ovresultr1", "ovresultr2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SessionWithCache fresh;
        ASSERT_TRUE(fresh.folder.isValid());
        ServerSession& session = fresh.session;
        ASSERT_TRUE(saveOvFile("<userID>u1</userID> <ovresultr1><ovdata><contentid>t1</contentid><ruid>r1</ruid></ovdata>"
                               "</ovresultr1> <ovresultr2><ovdata><contentid>t2</contentid><ruid>r2</ruid></ovdata></ovresultr2> ",
                               session.resultsFolder + "u1.ovc"));
        const ServerSession::Step sent = session.logOn(logOnReply);
        ASSERT_EQ(sent.posts.size(), 1u);
        ASSERT_EQ(getTag(sent.posts[0].data, "ruid"), "r1");

        const ServerSession::Step acknowledged = session.oldResultReceived(row.acknowledgement);
        EXPECT_EQ(acknowledged.earlierResultOf, row.toldOf);
        std::vector<std::string> left;
        for (const PendingEntries::Entry& entry : session.pendingResults)
            left.push_back(entry.name);
        EXPECT_EQ(left, row.left);
        if (row.toldOf) {
            EXPECT_FALSE(session.oldResultReceived(row.acknowledgement).earlierResultOf) << "a second acknowledgement of it";
        }
    }
}

// A candidate who starts a test again before the server acknowledged the finished result of the
// first attempt: the first attempt was resumed from the server's live record, whose id a new
// start used to take again, so that its incomplete record overwrote the unsent finished one in the
// cache. Each attempt keeps its own id, both results stay cached and each is sent once.
TEST_F(AttemptWithoutAWindow, ASecondStartBeforeTheFinishedAcknowledgementKeepsBothResults)
{
    struct Row {
        const char* what;
        bool firstAcknowledgedAfterTheSecondStart;
    };
    const std::string withLiveRecord =
        logOnReply + "<ovLiveResults><recordt1><ruid>r7</ruid><questionPos>1</questionPos></recordt1></ovLiveResults>";
    for (const Row row : {Row{"killed with both unacknowledged", false}, Row{"the first acknowledged late", true}}) {
        SCOPED_TRACE(row.what);
        auto session = std::make_unique<ServerSession>();
        session->resultsFolder = folder.path().toStdString() + "/";
        session->logOn(withLiveRecord);
        session->currentContentId = "t1";
        session->beginAttempt("t1", "2");
        const std::string first = session->resultId;
        ASSERT_EQ(first, "r7") << "the live attempt is resumed under its id";
        answer(0);
        answer(1);
        answer(2);
        ServerSession::Step step = session->keepResult("finished", run.attempt());
        ASSERT_EQ(step.posts.size(), 1u);

        session->beginAttempt("t1", "2");
        const std::string second = session->resultId;
        EXPECT_NE(second, first) << "a new attempt gets its own id";
        EXPECT_TRUE(session->liveRecord.empty()) << "the finished attempt is not resumed";
        step = session->keepResult("incomplete", run.attempt());
        ASSERT_EQ(step.posts.size(), 1u);
        EXPECT_EQ(getTag(step.posts[0].data, "ruid"), second);

        std::map<std::string, std::string> cached;
        for (const PendingEntries::Entry& entry : session->pendingResults)
            cached[entry.name] = getTag(entry.value, "status");
        EXPECT_EQ(cached, (std::map<std::string, std::string>{{"ovresult" + first, "finished"}, {"ovresult" + second, "incomplete"}}));

        std::map<std::string, int> sentAgain;
        if (row.firstAcknowledgedAfterTheSecondStart) {
            session->resultReceived("<ruid>" + first + "</ruid>");
            EXPECT_EQ(session->resultId, second) << "the second attempt keeps its id";
            EXPECT_FALSE(session->connectionDropped()) << "the finished result arrived";
        }
        session.reset(); // killed

        session = loggedOn(step);
        for (int replies = 0; replies < 10 && !step.posts.empty(); ++replies) {
            for (const ServerSession::Post& post : step.posts)
                ++sentAgain[getTag(post.data, "ruid") + " " + getTag(post.data, "status")];
            session->oldResultReceived("<contentid>t1</contentid><ruid>" + getTag(step.posts.back().data, "ruid") + "</ruid>");
            step = session->sendPendingResults();
        }
        std::map<std::string, int> expected = {{second + " incomplete", 1}};
        if (!row.firstAcknowledgedAfterTheSecondStart)
            expected[first + " finished"] = 1;
        EXPECT_EQ(sentAgain, expected) << "each result once, the finished one whole";
        EXPECT_TRUE(session->pendingResults.empty());
        session.reset();
        std::filesystem::remove_all(folder.path().toStdString() + "/");
        std::filesystem::create_directories(folder.path().toStdString());
    }
}

// A cached record whose id element is damaged used to get a new id at every log-on, so one result
// could reach the server under several ids. Its id is read whole or not at all; an unreadable one
// is replaced once by an id that every later log-on reads again.
TEST(PendingResultsRound, ADamagedResultIdIsReplacedOnceAndKept)
{
    struct Row {
        const char* what;
        std::string idElement;
    };
    const std::vector<Row> rows = {
        {"a stray end tag before it", "</ruid><ruid>r1</ruid>"},
        {"a stray end tag inside it", "<ruid>r1</ruid>x</ruid>"},
        {"a stray end tag alone", "r1</ruid>"},
        {"cut", "<ruid>r1"},
        {"doubled", "<ruid>r1</ruid><ruid>r2</ruid>"},
        {"empty", "<ruid></ruid>"},
        {"an id that could name no file", "<ruid>../r1</ruid>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SessionWithCache fresh;
        ASSERT_TRUE(fresh.folder.isValid());
        ServerSession& session = fresh.session;
        const std::string cache = "<userID>u1</userID> <ovresultr1><ovdata><contentid>t1</contentid><status>finished</status>"
            + row.idElement + "<percent>50</percent></ovdata></ovresultr1> ";
        ASSERT_TRUE(saveOvFile(cache, session.resultsFolder + "u1.ovc"));

        std::vector<std::string> ids;
        for (int logOn = 0; logOn < 3; ++logOn) {
            const ServerSession::Step step = session.logOn(logOnReply);
            ASSERT_EQ(step.posts.size(), 1u) << "log-on " << logOn;
            const std::string& record = step.posts[0].data;
            ids.push_back(getTag(record, "ruid"));
            EXPECT_EQ(getTag(record, "percent"), "50") << "the rest of the record stays";
            ASSERT_EQ(session.pendingResults.size(), 1u);
            EXPECT_EQ(session.pendingResults.begin()->name, "ovresult" + ids.back());
            session.end(); // no acknowledgement
        }
        EXPECT_FALSE(ids[0].empty());
        EXPECT_EQ(ids, std::vector<std::string>(3, ids[0])) << "one id over three log-ons";

        ServerSession::Step step = session.logOn(logOnReply);
        session.oldResultReceived("<contentid>t1</contentid><ruid>" + ids[0] + "</ruid>");
        EXPECT_TRUE(session.pendingResults.empty()) << "its acknowledgement takes it";
    }
}

} // namespace
