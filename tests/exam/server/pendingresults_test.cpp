// The pending-results cache over a connection the test drives: the acknowledgements of earlier
// results that empty it, the journal that keeps an acknowledged result from going out again, the
// log-on's reconciliation with the server's live results, the order in which pending results and
// their photographs are sent, and the messages about them. The attempt's own acknowledgements and
// the cache's files are the session's (sessioncache_test).
#include "callscrambler.h"
#include "commsrig.h"
#include "ovfile.h"
#include "servercallconstants.h"
#include "servermessage.h"
#include "tagtext.h"
#include "testresultsserver.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

std::string record(const std::string& ruid, const std::string& contentId, const std::string& percent,
                   const std::string& status = "incomplete")
{
    return "<ovdata><contentid>" + contentId + "</contentid><status>" + status + "</status><percent>" + percent
        + "</percent><ruid>" + ruid + "</ruid></ovdata>";
}

std::string entry(const std::string& ruid, const std::string& text)
{
    return "<ovresult" + ruid + ">" + text + "</ovresult" + ruid + "> ";
}

struct Call {
    std::string name;
    std::string data;
};

class PendingResults : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        transport = &rig.connectThroughChunks();
        rig.session.resultsFolder = path("");
        rig.session.userId = "u1";
    }

    std::string path(const std::string& name) const { return folder.path().toStdString() + "/" + name; }

    void writeCache(const std::string& userId, const std::string& entries)
    {
        ASSERT_TRUE(saveOvFile("<userID>" + userId + "</userID> " + entries, path(userId + ".ovc")));
    }

    Strings cachedNames() const
    {
        Strings names;
        for (const PendingEntries::Entry& cached : rig.session.pendingResults)
            names.push_back(cached.name);
        return names;
    }

    // The calls written since the last look, with their data.
    std::vector<Call> takeCalls()
    {
        std::vector<Call> calls;
        transport->drainAll();
        std::string_view written = transport->written;
        for (std::size_t end = written.find("<ovEndMarker27122002>"); end != std::string_view::npos;
             end = written.find("<ovEndMarker27122002>")) {
            const std::string_view request = written.substr(0, end);
            const std::size_t blank = request.find(' ');
            const std::string_view target = request.substr(blank + 1, request.find(" HTTP/1.1") - blank - 1);
            calls.push_back({std::string(target),
                             unpackCallData(getTag(request, "ovcalldata"), servercallconstants::sendSelectors).value_or("")});
            written.remove_prefix(end + 21);
        }
        transport->written.clear();
        return calls;
    }

    Strings callNames()
    {
        Strings names;
        for (const Call& call : takeCalls())
            names.push_back(call.name + (call.name == "saveoldresult" ? " " + getTag(call.data, "ruid") : std::string()));
        return names;
    }

    void reply(const std::string& kind, const std::string& elements = {})
    {
        rig.comms.ProcessReceived(resultsserver::replyBytes(resultsserver::kindReply(kind, elements)));
    }

    QTemporaryDir folder;
    CommsRig rig;
    ChunkTransport* transport = nullptr;
};

TEST_F(PendingResults, LogOnReconcilesWithTheLiveResults)
{
    struct Row {
        const char* what;
        std::string cached;
        bool kept;
        std::string liveAfter;
    };
    const std::string live = "<recordc1>" + record("old", "c1", "50.00") + "</recordc1>";
    const std::vector<Row> rows = {
        {"no live result of its content", record("a", "c2", "10.00"), true, live},
        {"higher live percentage", record("a", "c1", "40.00"), false, live},
        {"the same percentage", record("a", "c1", "50.00"), false, live},
        {"lower live percentage: it becomes the live result", record("a", "c1", "60.00"), true,
         "<recordc1>" + record("a", "c1", "60.00") + "</recordc1> "},
        {"finished: kept, and the live result goes", record("a", "c1", "10.00", "finished"), true, ""},
        {"a percentage that is no number counts as 0", record("a", "c1", "x"), false, live},
    };
    for (const Row& row : rows) {
        rig.comms.ResetConnection();
        transport = &rig.connectThroughChunks();
        rig.session.userId = "u1";
        rig.session.liveResults = live;
        writeCache("u1", entry("a", row.cached));
        rig.comms.LoadPendingResults();
        EXPECT_EQ(cachedNames(), row.kept ? Strings{"ovresulta"} : Strings{}) << row.what;
        EXPECT_EQ(rig.session.liveResults, row.liveAfter) << row.what;
        EXPECT_EQ(QFile::exists(QString::fromStdString(path("u1.ovc"))), row.kept) << row.what;
        EXPECT_EQ(callNames(), row.kept ? Strings{"saveoldresult a"} : Strings{}) << row.what;
    }
}

TEST_F(PendingResults, ACacheOfAnotherUserIsSetAsideUnreadAndNothingOfItIsSent)
{
    const std::string cache = "<userID>u2</userID> " + entry("a", record("a", "c1", "10.00"));
    ASSERT_TRUE(saveOvFile(cache, path("u1.ovc")));
    rig.comms.LoadPendingResults();
    EXPECT_TRUE(rig.session.pendingResults.empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("u1.ovc"))));
    EXPECT_EQ(ovOpen(path("u1-unread.ovc")), cache) << "kept whole beside it";
    EXPECT_TRUE(takeCalls().empty());
}

// Only the first 100 are reconciled; the entries behind them stay, in their order.
TEST_F(PendingResults, EveryEntryBeyondTheHundredthIsKept)
{
    std::string entries;
    for (int i = 0; i < 150; ++i)
        entries += entry(std::to_string(i), record(std::to_string(i), "c1", "10.00"));
    writeCache("u1", entries);
    rig.session.liveResults = "<recordc1>" + record("old", "c1", "90.00") + "</recordc1>";
    rig.comms.LoadPendingResults();
    Strings expected;
    for (int i = 100; i < 150; ++i)
        expected.push_back("ovresult" + std::to_string(i));
    EXPECT_EQ(cachedNames(), expected) << "the first 100 held less than the server";

    rig.comms.ResetConnection();
    rig.session.userId = "u1";
    writeCache("u1", entries);
    rig.comms.LoadPendingResults();
    EXPECT_EQ(rig.session.pendingResults.size(), 150u);
    EXPECT_EQ(rig.session.pendingResults.read(ovOpen(path("u1.ovc"))).size(), 150u) << "and so does the file";
}

// Acknowledgements that name no result sent keep the results, and tell of no receipt.
TEST_F(PendingResults, UnmatchedAcknowledgementsSetEntriesAsideInTheirOrder)
{
    rig.window.records = {"<id>c1</id><name>Rivers</name>"};
    std::string entries;
    for (const char* ruid : {"a", "b", "c", "d"})
        entries += entry(ruid, record(ruid, "c1", "10.00"));
    writeCache("u1", entries);
    rig.comms.LoadPendingResults();
    EXPECT_EQ(callNames(), Strings{"saveoldresult a"});
    reply("oldresultreceived", "<contentid>c1</contentid>");
    EXPECT_EQ(callNames(), Strings{"saveoldresult b"}) << "an acknowledgement without an id";
    reply("oldresultreceived", "<contentid>c1</contentid><ruid>zz</ruid>");
    EXPECT_EQ(callNames(), Strings{"saveoldresult c"}) << "one with the id of no entry";
    reply("oldresultreceived", "<contentid>c1</contentid><ruid>d</ruid>");
    EXPECT_EQ(callNames(), Strings{"saveoldresult d"}) << "one with the id of an entry not sent yet";
    EXPECT_EQ(cachedNames(), (Strings{"ovresulta", "ovresultb", "ovresultc", "ovresultd"}));
    EXPECT_TRUE(rig.shown.empty()) << "nothing sent was acknowledged";
    EXPECT_TRUE(rig.session.resultId.empty()) << "the attempt's own id is not touched";
}

TEST_F(PendingResults, OldResultAcknowledgementsSendTheNextAndTellWhichContent)
{
    rig.window.records = {"<id>c1</id><name>Rivers</name>"};
    writeCache("u1", entry("a", record("a", "c1", "10.00")) + entry("b", record("b", "c9", "10.00"))
                         + entry("c", record("c", "c1", "10.00")));
    rig.comms.LoadPendingResults();
    EXPECT_EQ(callNames(), Strings{"saveoldresult a"});

    reply("oldresultreceived", "<contentid>c1</contentid><ruid>a</ruid><ovUserData><ccountc1>2</ccountc1></ovUserData>");
    EXPECT_EQ(rig.shown, Strings{"Received earlier results of Rivers"});
    EXPECT_EQ(rig.session.userData, "<ccountc1>2</ccountc1>");
    EXPECT_EQ(callNames(), Strings{"saveoldresult b"});

    reply("oldresultreceived", "<contentid>c9</contentid>");
    EXPECT_EQ(callNames(), Strings{"saveoldresult c"});
    EXPECT_EQ(rig.shown.size(), 1u) << "no content record c9";

    rig.session.liveResults = "<recordc1>x</recordc1>";
    reply("oldresultreceived", "<contentid>c1</contentid><ruid>c</ruid><finished>1</finished>");
    EXPECT_EQ(rig.session.liveResults, "");
    EXPECT_EQ(cachedNames(), Strings{"ovresultb"});
    EXPECT_TRUE(callNames().empty()) << "b was set aside for the acknowledgement without an id";
    EXPECT_EQ(rig.session.pendingResults.read(ovOpen(path("u1.ovc"))).size(), 1u) << "the round's end rewrites the file";
}

// The journal stands for the file's rewrite: an acknowledged result is never read back from the
// file, though the file is rewritten only at the round's end.
TEST_F(PendingResults, AnAcknowledgedResultIsNotReadBackBeforeTheFileIsRewritten)
{
    writeCache("u1", entry("a", record("a", "c1", "10.00")) + entry("b", record("b", "c1", "10.00")));
    rig.comms.LoadPendingResults();
    takeCalls();
    reply("oldresultreceived", "<contentid>c1</contentid><ruid>a</ruid>");
    const std::string fileNow = ovOpen(path("u1.ovc"));
    EXPECT_EQ(rig.session.pendingResults.read(fileNow).size(), 2u) << "one acknowledgement does not rewrite the file";

    rig.comms.ResetConnection();
    rig.session.userId = "u1";
    rig.comms.LoadPendingResults();
    Strings names = cachedNames();
    EXPECT_EQ(names, Strings{"ovresultb"});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("u1.ack")))) << "the journal is spent once the file is rewritten";
}

// Photographs sent again at log-on stay cached until the server confirms them; each
// confirmation takes the first photograph of the oldest request under way.
TEST_F(PendingResults, PhotographsGoFirstAndStayUntilConfirmed)
{
    writeCache("u1", entry("a", record("a", "c1", "10.00")) + entry("b", record("b", "c1", "10.00")));
    ASSERT_TRUE(saveOvFile("<mediaa><fdata>A1</fdata><ext>.jpg</ext></mediaa><mediab><fdata>B1</fdata><ext>.jpg</ext></mediab>"
                           "<mediaa><fdata>A2</fdata><ext>.jpg</ext></mediaa>",
                           path("u1m.ovc")));
    rig.comms.LoadPendingResults();
    const std::vector<Call> calls = takeCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "resultmediafile");
    EXPECT_EQ(calls[0].data, "<contentid>c1</contentid><ruid>a</ruid><ovexamfiletype>.jpg</ovexamfiletype><ovexamfile>A1</ovexamfile>");
    EXPECT_EQ(getTag(calls[1].data, "ovexamfile"), "A2");
    EXPECT_EQ(calls[2].name, "saveoldresult");
    EXPECT_EQ(rig.session.pendingMedia.size(), 3u) << "sent is not confirmed";

    reply("filereceived");
    EXPECT_EQ(rig.session.pendingMedia.text(),
              "<mediab><fdata>B1</fdata><ext>.jpg</ext></mediab><mediaa><fdata>A2</fdata><ext>.jpg</ext></mediaa>");
    EXPECT_EQ(ovOpen(path("u1m.ovc")), rig.session.pendingMedia.text());
    reply("filereceived");
    reply("oldresultreceived", "<contentid>c1</contentid><ruid>a</ruid>");
    EXPECT_EQ(callNames(), (Strings{"resultmediafile", "saveoldresult b"}));
    reply("filereceived");
    EXPECT_TRUE(rig.session.pendingMedia.empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("u1m.ovc"))));
    reply("filereceived");
    EXPECT_TRUE(rig.session.pendingMedia.empty()) << "a confirmation of nothing under way changes nothing";
}

// The two messages about cached results with the program's own wording, each whole in its dialog;
// with ORVANDEL_SCREENSHOTS set, saved there as pictures to look at.
TEST_F(PendingResults, MessagesAboutCachedResultsShowTheirWholeText)
{
    rig.host.texts[162] = "The server has received your earlier results of";
    rig.host.texts[181] = "Your results could not be kept on this computer until the server confirms them. They are still "
                          "sent to the server, and kept while the program runs:";
    std::vector<std::string> shown;
    TovDlg::setModalHook([&shown](TovDlg& dialog) {
        shown.push_back((dialog.memo() ? dialog.memo()->toPlainText() : dialog.ovMessage->text()).toStdString());
        if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS"))
            dialog.grab().save(QString::fromLocal8Bit(folder) + "/cached-results-" + QString::number(shown.size()) + ".png");
        dialog.ModalCall(dialog.DlgOK);
    });
    rig.window.records = {"<id>c1</id><name>Rivers of Europe</name>"};
    writeCache("u1", entry("a", record("a", "c1", "10.00")));
    rig.comms.LoadPendingResults();
    takeCalls();
    reply("oldresultreceived", "<contentid>c1</contentid><ruid>a</ruid>");
    rig.session.resultsFolder = "/no-such-folder/";
    rig.window.state = RunPhase::test;
    rig.saveResult("incomplete");
    rig.saveResult("incomplete");
    ASSERT_EQ(shown.size(), 2u) << "a failure that lasts is shown once";
    EXPECT_EQ(shown[0], "The server has received your earlier results of Rivers of Europe");
    EXPECT_EQ(shown[1].rfind(rig.host.texts[181], 0), 0u) << shown[1];
    EXPECT_EQ(rig.session.pendingResults.size(), 1u) << "the result stays in memory";
    EXPECT_EQ(callNames(), (Strings{"saveresult", "saveresult"})) << "and is still posted";
}

} // namespace
