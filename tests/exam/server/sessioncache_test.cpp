// The server session's pending-results cache without a window: what the acknowledgements of the
// attempt's own records take from it, a photograph cached before it is posted, and the files a
// user id names.
#include "resultcachefiles.h"
#include "serversession.h"
#include "testsession.h"
#include "testsessionprobe.h"

#include "ovfile.h"
#include "tagtext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Candidate u1's session, its cache in a fresh folder, and an attempt of the test run.
class SessionCache : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works on a folder that
        // was never made.
        ASSERT_TRUE(folder.isValid());
        // The empty name yields the folder path with its closing slash.
        session.resultsFolder = path("");
        session.userId = "u1";
    }

    std::string path(const std::string& name) const { return folder.path().toStdString() + "/" + name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

    std::vector<std::string> cachedNames() const
    {
        std::vector<std::string> names;
        for (const PendingEntries::Entry& cached : session.pendingResults)
            names.push_back(cached.name);
        return names;
    }

    // Caches the test run's attempt under the given status. The tests here look at the cache and
    // the files, not at the returned step.
    ServerSession::Step save(const std::string& status) { return session.keepResult(status, run.attempt()); }

    QTemporaryDir folder;
    ServerSession session;
    QuietBankHost noBank;
    // Built from a reference to noBank, so it has to stay declared after it.
    TestSession run{noBank};
};

TEST_F(SessionCache, ALiveAcknowledgementEmptiesTheAttemptOnlyWithItsResultId)
{
    session.currentContentId = "c1";
    session.resultId = "r1";
    // Two contents have a live record, but only c1 is current, so the c2 record must outlast every
    // acknowledgement below.
    session.liveResults = "<recordc1>x</recordc1><recordc2>y</recordc2>";
    session.userData = "<ccountc1>4</ccountc1>";
    save("incomplete");
    ASSERT_TRUE(exists("u1.ovc"));
    session.liveRecord = "<questionPos>1</questionPos>";

    session.resultReceived("");
    EXPECT_EQ(cachedNames(), std::vector<std::string>{"ovresultr1"});
    EXPECT_EQ(session.resultId, "r1") << "a reply without ruid leaves the attempt's id";

    // The reply carries the matching id this time, so only the missing user id can hold the entry
    // back. The id is put back afterwards for the steps that follow.
    const std::string userId = std::exchange(session.userId, "");
    session.resultReceived("<ruid>r1</ruid>");
    EXPECT_EQ(cachedNames(), std::vector<std::string>{"ovresultr1"}) << "without a user id nothing changes";
    session.userId = userId;

    // An incomplete record acknowledged leaves the cache, but the attempt goes on under its id.
    session.resultReceived("<ruid>r1</ruid>");
    EXPECT_TRUE(session.pendingResults.empty());
    EXPECT_FALSE(exists("u1.ovc"));
    EXPECT_EQ(session.resultId, "r1");
    EXPECT_EQ(session.liveResults, "<recordc1>x</recordc1><recordc2>y</recordc2>");
    EXPECT_EQ(getTag(session.userData, "ccountc1"), "4");

    save("finished");
    // The new record still goes out under r1, which shows that the incomplete acknowledgement did
    // not end the attempt.
    EXPECT_EQ(getTag(session.pendingResults.begin()->value, "ruid"), "r1");
    // Filled again so that the check for an empty record below proves the acknowledgement cleared
    // it.
    session.liveRecord = "<questionPos>1</questionPos>";
    session.resultReceived("<ruid>r1</ruid>");
    EXPECT_TRUE(session.pendingResults.empty());
    EXPECT_TRUE(session.resultId.empty());
    EXPECT_EQ(session.liveResults, "<recordc2>y</recordc2>");
    EXPECT_TRUE(session.liveRecord.empty());
    // The finished attempt is counted once: 4 becomes 5, where the incomplete one left it at 4.
    EXPECT_EQ(getTag(session.userData, "ccountc1"), "5");
    EXPECT_FALSE(exists("u1.ovc"));
}

TEST_F(SessionCache, ANewPhotographIsCachedBeforeItIsPosted)
{
    session.resultId = "r1";
    session.currentContentId = "c1";
    const ServerSession::Step step = session.keepMedia("<fdata>JPEG</fdata><ext>.jpg</ext>", true);
    // The post is only handed back in the step, so the file must already hold the photograph, in
    // an element named after result id r1.
    EXPECT_EQ(ovOpen(path("u1m.ovc")), "<mediar1><fdata>JPEG</fdata><ext>.jpg</ext></mediar1>");
    ASSERT_EQ(step.posts.size(), 1u);
    EXPECT_EQ(step.posts[0].name, "resultmediafile");
    session.fileReceived();
    EXPECT_FALSE(exists("u1m.ovc"));
}

// The user id comes from the server: as a file name it may not reach outside the results folder.
TEST_F(SessionCache, AUserIdNamesItsFilesOnlyInsideTheResultsFolder)
{
    struct Row {
        std::string userId;
        std::string stem;
    };
    const std::vector<Row> rows = {
        {"u-1_B", "u-1_B"},
        {"", ""},
        {"../x", resultcache::fileStem("../x")},
        {std::string(65, 'a'), resultcache::fileStem(std::string(65, 'a'))},
    };
    // The rows take their expected names from fileStem itself, so its form is pinned down here: 64
    // lowercase hex digits, with no dot or slash left.
    EXPECT_EQ(resultcache::fileStem("../x").size(), 64u);
    EXPECT_EQ(resultcache::fileStem("../x").find_first_not_of("0123456789abcdef"), std::string::npos);
    for (const Row& row : rows) {
        session.userId = row.userId;
        save("incomplete");
        EXPECT_TRUE(exists(row.stem + ".ovc")) << row.userId;
    }
    // The path ends in a slash, so the first parent_path only drops that and the second climbs:
    // "/tmp/abc/" gives "/tmp/abc", then "/tmp". An unconverted "../x" would land there.
    const std::filesystem::path parent = std::filesystem::path(path("")).parent_path().parent_path();
    EXPECT_FALSE(std::filesystem::exists(parent / "x.ovc"));
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path().toStdString()))
        files += entry.is_regular_file() ? 1 : 0;
    // One file for each row means that no two ids shared a name and nothing else was written.
    EXPECT_EQ(files, rows.size());
}

} // namespace
