// The result record of an attempt as the connection window saves it: posted with the credentials
// behind it, only while a test runs or has just finished, a finished one counting as kept, and
// told as being sent after a warning. The record itself is the session's (attemptrecord_test).
#include "callscrambler.h"
#include "commsrig.h"
#include "fixedclock.h"
#include "scriptedattempt.h"
#include "servercallconstants.h"
#include "tagtext.h"

#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The scripted attempt over a connection the test drives. The clock stands at 14:30:09 on 5 March
// 2026.
class ResultRecord : public testing::Test {
protected:
    void SetUp() override
    {
        clock.time = {2026, 3, 5, 14, 30, 9, 0};
        platform::setClock(&clock);
        ASSERT_TRUE(folder.isValid());
        transport = &rig.connectThroughChunks();
        scriptedattempt::takeUp(rig.session, folder.path().toStdString() + "/");
        rig.window.state = RunPhase::test;
        scriptedattempt::begin(rig.runState());
    }
    void TearDown() override { platform::setClock(nullptr); }

    // The record of the attempt's only cache entry.
    std::string cachedRecord() const
    {
        EXPECT_EQ(rig.session.pendingResults.size(), 1u);
        return rig.session.pendingResults.empty() ? std::string() : rig.session.pendingResults.begin()->value;
    }

    // The call data of the last request written.
    std::string lastPosted() const
    {
        transport->drainAll();
        const std::string& written = transport->written;
        const std::size_t from = written.rfind("<ovcalldata>");
        return unpackCallData(getTag(std::string_view(written).substr(from), "ovcalldata"), servercallconstants::sendSelectors)
            .value_or("");
    }

    void finishTheTest()
    {
        scriptedattempt::finish(rig.runState());
        rig.window.state = RunPhase::finished;
        rig.saveResult("finished");
    }

    FixedClock clock;
    QTemporaryDir folder;
    CommsRig rig;
    ChunkTransport* transport = nullptr;
};

// What goes out is the record cached with the credentials behind it; the cache holds the record
// without them. A finished record sent counts as the run's results kept.
TEST_F(ResultRecord, TheRecordGoesOutAsCachedAndAFinishedOneCountsAsKept)
{
    rig.saveResult("incomplete");
    EXPECT_EQ(getTag(lastPosted(), "ovdata"), getTag(cachedRecord(), "ovdata"));
    EXPECT_EQ(rig.window.state, RunPhase::test);

    finishTheTest();
    EXPECT_EQ(getTag(cachedRecord(), "status"), "finished");
    EXPECT_EQ(getTag(lastPosted(), "ovdata"), getTag(cachedRecord(), "ovdata"));
    EXPECT_EQ(rig.window.state, RunPhase::resultsShown) << "a finished result is saved";
}

TEST_F(ResultRecord, NothingIsSavedOutsideARunningOrFinishedTest)
{
    for (const RunPhase state : {RunPhase::idle, RunPhase::preTest, RunPhase::resultsShown}) {
        rig.window.state = state;
        transport->written.clear();
        rig.saveResult("incomplete");
        EXPECT_TRUE(rig.session.pendingResults.empty()) << static_cast<int>(state);
        EXPECT_TRUE(transport->written.empty()) << static_cast<int>(state);
    }
}

// After a warning the finished results are told as being sent, not as received: the reply that
// names them is still to come, and the warning waits for it.
TEST_F(ResultRecord, AFinishedResultAfterAWarningIsToldAsBeingSent)
{
    rig.comms.WarningTimerG->start();
    finishTheTest();
    EXPECT_TRUE(rig.shown.empty());
    EXPECT_TRUE(rig.dialog.isVisible());
    EXPECT_EQ(rig.dialog.ovMessage->text().toStdString(), "Results are being sent.");
    EXPECT_TRUE(rig.comms.WarningTimerG->isActive());
}

} // namespace
