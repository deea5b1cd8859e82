// No result lost, against the test results server over real TCP on 127.0.0.1: a server that
// drops the connection before it answers a result or stores a photograph, a server that never
// acknowledges, a results folder that cannot be written, and ten thousand pending results sent
// again after the server (or the client) stopped in the middle.
#include "commsrig.h"
#include "ovfile.h"
#include "tagtext.h"
#include "testresultsserver.h"
#include "unprivileged.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <set>
#include <sys/stat.h>

namespace {

using Strings = std::vector<std::string>;
using resultsserver::Behaviour;

constexpr int patience = 10'000;
constexpr int longPatience = 240'000;

resultsserver::SessionScript aliceAsU1()
{
    resultsserver::SessionScript script;
    script.accounts.push_back({"alice", "wonder land", "Alice Liddell", "u1", "0", "", ""});
    return script;
}

std::string pendingRecord(int n)
{
    const std::string ruid = "r" + std::to_string(n);
    return "<ovdata><contentid>c1</contentid><status>finished</status><percent>10.00</percent><ruid>" + ruid
        + "</ruid></ovdata>";
}

// Runs the event loop until the condition holds, without sleeping between looks (a round trip
// takes far less than QTest::qWaitFor's pause); false after timeout milliseconds.
bool becomesTrue(const std::function<bool()>& condition, int timeout = patience)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeout)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A cache of count finished results r0, r1, ... for u1.
void writeCache(const std::string& path, int count)
{
    std::string text = "<userID>u1</userID> ";
    for (int n = 0; n < count; ++n) {
        const std::string name = "ovresultr" + std::to_string(n);
        text += "<" + name + ">" + pendingRecord(n) + "</" + name + "> ";
    }
    ASSERT_TRUE(saveOvFile(text, path));
}

// Every byte value, so that nothing on the way may change a photograph's bytes.
std::string photographBytes()
{
    std::string bytes;
    for (int round = 0; round < 3; ++round)
        for (int value = 0; value < 256; ++value)
            bytes += static_cast<char>(value);
    return bytes;
}

class ResultsLink : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(server.listen());
        server.play(aliceAsU1());
        server.keepResults();
        rig.session.resultsFolder = path("");
        rig.comms.show();
    }

    std::string path(const std::string& name) const { return folder.path().toStdString() + "/" + name; }
    bool exists(const std::string& name) const { return QFile::exists(QString::fromStdString(path(name))); }

    void logOn()
    {
        rig.comms.show();
        rig.comms.cAddressF->setEditText(QString::fromStdString(server.address("/exam/")));
        rig.comms.cUsername->setText(QStringLiteral("alice"));
        rig.comms.cPassword->setText(QStringLiteral("wonder land"));
        rig.comms.cConnectB->click();
        ASSERT_TRUE(becomesTrue([this] { return !rig.comms.isVisible() && rig.session.userId == "u1"; }, patience));
    }

    // The session ended as a lost connection ends it, the server still there.
    void endSession()
    {
        rig.comms.ResetConnection();
        server.closeConnections();
    }

    bool settled(int timeout = patience)
    {
        return becomesTrue([this] { return !rig.comms.awaitingReply && rig.session.pendingResults.empty(); }, timeout);
    }

    QTemporaryDir folder;
    resultsserver::TestResultsServer server;
    CommsRig rig;
};

TEST_F(ResultsLink, AFinishedResultAndAPhotographLostOnTheWayAreSentAtTheNextLogOn)
{
    logOn();
    rig.window.state = RunPhase::finished;
    rig.session.currentContentId = "t1";
    rig.session.resultId = "r1";
    Behaviour closeBeforeStoring;
    closeBeforeStoring.close = Behaviour::Close::BeforeStoring;
    server.misbehave("resultmediafile", closeBeforeStoring);
    rig.comms.SendResultMedia("<fdata>" + photographBytes() + "</fdata><ext>.jpg</ext>", true);
    ASSERT_TRUE(becomesTrue([this] { return !rig.comms.connected; }, patience));

    Behaviour closeAfterStoring;
    closeAfterStoring.close = Behaviour::Close::AfterStoring;
    server.misbehave("saveresult", closeAfterStoring);
    rig.saveResult("finished");
    ASSERT_TRUE(becomesTrue([this] { return server.requestsOf("saveresult").size() == 1 && !rig.comms.connected; }, patience));
    EXPECT_TRUE(server.photographs.empty());
    EXPECT_TRUE(exists("u1.ovc"));
    EXPECT_TRUE(exists("u1m.ovc"));
    const std::string record = rig.session.pendingResults.begin()->value;

    endSession();
    rig.window.state = RunPhase::idle; // the window resets its test before the log-on window shows
    const std::size_t before = server.requests().size();
    logOn();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(becomesTrue([this] { return rig.session.pendingMedia.empty(); }, patience));
    Strings calls;
    for (std::size_t i = before; i < server.requests().size(); ++i)
        calls.push_back(server.requests()[i].call);
    EXPECT_EQ(calls, (Strings{"", "listcontent", "resultmediafile", "saveoldresult"})) << "the photograph first";
    EXPECT_EQ(server.results.size(), 1u);
    EXPECT_EQ(server.results["r1"], record);
    EXPECT_EQ(server.photographs["r1"], Strings{photographBytes()});
    EXPECT_FALSE(exists("u1.ovc"));
    EXPECT_FALSE(exists("u1m.ovc"));
}

TEST_F(ResultsLink, AServerThatNeverAcknowledgesGetsTheResultsAgainAtEveryLogOn)
{
    server.keepResults({false, false, {}});
    writeCache(path("u1.ovc"), 3);
    for (int round = 1; round <= 2; ++round) {
        logOn();
        ASSERT_TRUE(becomesTrue([&] { return server.requestsOf("saveoldresult").size() == 3u * round && !rig.comms.awaitingReply; },
                                    patience))
            << round;
        EXPECT_EQ(rig.session.pendingResults.size(), 3u);
        endSession();
    }
    EXPECT_EQ(rig.session.pendingResults.read(ovOpen(path("u1.ovc"))).size(), 3u);
    EXPECT_EQ(server.resultStores["r2"], 2);
}

// Permission checks do not hold for root: the folder is read-only for nobody, in a child process.
TEST_F(ResultsLink, AResultsFolderThatCannotBeWrittenLosesNothing)
{
    ::chmod(folder.path().toLocal8Bit().constData(), 0777);
    server.keepResults({true, false, {}});
    logOn();
    rig.window.state = RunPhase::test;
    rig.session.resultId = "r1";
    const int failed = testenv::runUnprivileged([this] {
        const std::string results = path("NetResults");
        if (::mkdir(results.c_str(), 0500) != 0)
            return 1;
        rig.session.resultsFolder = results + "/";
        rig.saveResult("incomplete");
        if (rig.shown.size() != 1 || rig.shown[0].rfind("Results cannot be kept here:", 0) != 0)
            return 2;
        if (!becomesTrue([this] { return server.resultStores["r1"] == 1 && !rig.comms.awaitingReply; }, patience))
            return 3;
        if (rig.session.pendingResults.size() != 1)
            return 4; // an incomplete result is not acknowledged: it stays
        ::chmod(results.c_str(), 0700);
        rig.comms.ResetConnection();
        if (!rig.session.pendingResults.read(ovOpen(results + "/u1.ovc")).size())
            return 5;
        return 0;
    });
    EXPECT_EQ(failed, 0);
}

// A server that acknowledges every record by its ruid, or only the finished one. An acknowledged
// incomplete record once ended the attempt's id: the finished record then went out without one,
// stayed in the cache for ever and was sent again at every log-on. The last two records go back
// to back, so that an acknowledgement of the earlier comes while the finished one is on its way.
class AcknowledgedAttempt : public ResultsLink, public testing::WithParamInterface<bool> {};

TEST_P(AcknowledgedAttempt, EveryRecordCarriesTheAttemptsIdAndNothingIsSentTwice)
{
    server.keepResults({GetParam(), true, {}});
    logOn();
    rig.window.state = RunPhase::test;
    rig.session.currentContentId = "t1";
    rig.session.resultId.clear();
    rig.saveResult("incomplete");
    ASSERT_TRUE(becomesTrue([this] { return server.requestsOf("saveresult").size() == 1 && !rig.comms.awaitingReply; }));
    rig.saveResult("incomplete");
    rig.saveResult("finished");
    ASSERT_TRUE(becomesTrue([this] { return server.requestsOf("saveresult").size() == 3 && rig.session.resultId.empty(); }));
    std::set<std::string> ids;
    for (const resultsserver::Request& request : server.requestsOf("saveresult"))
        ids.insert(getTag(request.data, "ruid"));
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_FALSE(ids.begin()->empty());
    EXPECT_EQ(getTag(server.results[*ids.begin()], "status"), "finished");
    EXPECT_TRUE(rig.session.pendingResults.empty());
    EXPECT_FALSE(exists("u1.ovc"));
    EXPECT_TRUE(rig.session.resultId.empty()) << "the finished acknowledgement ends the attempt";
    EXPECT_EQ(getTag(rig.session.userData, "ccountt1"), "1") << "one attempt counted once";

    endSession();
    rig.window.state = RunPhase::idle;
    logOn();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(server.requestsOf("saveoldresult").empty());
}

INSTANTIATE_TEST_SUITE_P(Policies, AcknowledgedAttempt, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "EveryRecordAcknowledged" : "OnlyTheFinishedAcknowledged";
                         });

class TenThousandResults : public ResultsLink {
protected:
    static constexpr int total = 10'000;
    static constexpr int beforeTheStop = 3'000;

    void SetUp() override
    {
        ResultsLink::SetUp();
        writeCache(path("u1.ovc"), total);
        // The request after the 3,000th acknowledgement is taken and not stored.
        for (int n = 0; n < beforeTheStop; ++n)
            server.misbehave("saveoldresult", {});
        Behaviour stop;
        stop.close = Behaviour::Close::BeforeStoring;
        server.misbehave("saveoldresult", stop);
    }

    void expectEachStoredOnceAndOnlyTheRestSentAgain(std::size_t sentBefore)
    {
        ASSERT_EQ(server.results.size(), static_cast<std::size_t>(total));
        EXPECT_TRUE(std::all_of(server.resultStores.begin(), server.resultStores.end(),
                                [](const auto& stores) { return stores.second == 1; }));
        EXPECT_EQ(server.requestsOf("saveoldresult").size() - sentBefore, static_cast<std::size_t>(total - beforeTheStop));
        EXPECT_FALSE(exists("u1.ovc"));
        EXPECT_FALSE(exists("u1.ack"));
    }
};

TEST_F(TenThousandResults, TheServerStopsAfterThreeThousandAcknowledgements)
{
    logOn();
    ASSERT_TRUE(becomesTrue([this] { return !rig.comms.connected; }, longPatience));
    ASSERT_EQ(server.results.size(), static_cast<std::size_t>(beforeTheStop));
    const std::size_t sent = server.requestsOf("saveoldresult").size();
    endSession();
    logOn();
    ASSERT_TRUE(settled(longPatience));
    expectEachStoredOnceAndOnlyTheRestSentAgain(sent);
}

// The client is killed after the 3,000th acknowledgement: a program of its own.
TEST_F(TenThousandResults, TheClientIsKilledAfterThreeThousandAcknowledgements)
{
    QProcess client;
    int oldResults = 0;
    server.onRequest = [&client, &oldResults](const resultsserver::Request& request) {
        if (request.call == "saveoldresult" && ++oldResults == beforeTheStop + 1)
            ::kill(static_cast<pid_t>(client.processId()), SIGKILL);
    };
    client.setProcessChannelMode(QProcess::ForwardedChannels);
    client.start(QStringLiteral(RESULTSCLIENT_PROGRAM),
                 {QString::fromStdString(server.address("/exam/")), folder.path() + "/", QStringLiteral("alice"),
                  QStringLiteral("wonder land")});
    ASSERT_TRUE(client.waitForStarted(patience));
    ASSERT_TRUE(becomesTrue([&client] { return client.state() == QProcess::NotRunning; }, longPatience));
    EXPECT_EQ(client.exitStatus(), QProcess::CrashExit);
    server.onRequest = nullptr;
    ASSERT_EQ(server.results.size(), static_cast<std::size_t>(beforeTheStop));
    const std::size_t sent = server.requestsOf("saveoldresult").size();
    server.closeConnections();
    logOn();
    ASSERT_TRUE(settled(longPatience));
    expectEachStoredOnceAndOnlyTheRestSentAgain(sent);
}

} // namespace
