// The result record of an attempt as SaveResult builds, caches and posts it: golden records of a
// scripted attempt, the shapes its edges take, answers that hold markers, commas and quotes, and
// the cache entry that each save replaces.
#include "callscrambler.h"
#include "commsrig.h"
#include "fixedclock.h"
#include "ovfile.h"
#include "servercallconstants.h"
#include "tagtext.h"
#include "testresultsserver.h"

#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A test of three questions presented as 2, 0, 1 and one pre-test page; questions 0 and 2 count
// for Maths, 1 and 2 for Art. The clock stands at 14:30:09 on 5 March 2026.
class ResultRecord : public testing::Test {
protected:
    void SetUp() override
    {
        clock.time = {2026, 3, 5, 14, 30, 9, 0};
        platform::setClock(&clock);
        ASSERT_TRUE(folder.isValid());
        transport = &rig.connectThroughChunks();
        TovComms& comms = rig.comms;
        comms.serverSession.resultsFolder = folder.path().toStdString() + "/";
        comms.serverSession.userId = "u1";
        comms.serverSession.currentContentId = "t1";
        comms.serverSession.activePackage = "p7";
        comms.serverSession.resultId = "r42";
        rig.window.state = RunPhase::test;
        ExamState& run = rig.runState();
        run.forgetAttempt();
        run.attempt.questionEntryCount = 3;
        run.attempt.startTime = "20260305140000";
        run.attempt.totals.testMaximumText = "6.00";
        run.attempt.totals.testMaximum = 600;
        run.attempt.testTimeGiven = 1200;
        run.attempt.questionTimeGiven = -1;
        run.attempt.preTestCodes[0] = "1,'Ann&#44; Lee'";
        run.attempt.preTestTexts[0] = "Red,'Ann&#44; Lee'";
        run.settingsText.clear();
        run.currentPage = 0;
        run.questionOrder[0] = 2;
        run.questionOrder[1] = 0;
        run.questionOrder[2] = 1;
        run.lastQuestion = 2;
        run.lastPreTestPage = 0;
        run.questionCategories = {"<cat>Maths</cat>", "<cat>Art</cat>", "<cat>Maths</cat><cat>Art</cat>"};
        run.testSecondsLeft = 1100;
    }
    void TearDown() override { platform::setClock(nullptr); }

    // The record of the attempt's only cache entry.
    std::string cachedRecord() const
    {
        EXPECT_EQ(rig.comms.serverSession.pendingResults.size(), 1u);
        return rig.comms.serverSession.pendingResults.empty() ? std::string() : rig.comms.serverSession.pendingResults.begin()->value;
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
        AttemptState& attempt = rig.runState().attempt;
        attempt.questionCodes[1] = "0,1";
        attempt.questionTexts[1] = "0,1";
        attempt.questionTotals = {0, 100, 200};
        attempt.questionMaxima = {200, 200, 200};
        testmarking::ServerTotals& totals = attempt.totals;
        totals.categoryCount = 2;
        totals.categoryNames[0] = "Maths";
        totals.categoryNames[1] = "Art";
        totals.categoryScores[0] = testmarking::CategoryScore{400, 400};
        totals.categoryScores[1] = testmarking::CategoryScore{400, 400};
        totals.percentText = "50.00";
        totals.displayRuleResults = "<r>Try\r\nagain</r>";
        rig.window.state = RunPhase::finished;
        rig.runState().currentPage = 2;
        rig.runState().testSecondsLeft = 900;
        rig.saveResult("finished");
    }

    FixedClock clock;
    QTemporaryDir folder;
    CommsRig rig;
    ChunkTransport* transport = nullptr;
};

TEST_F(ResultRecord, AScriptedAttemptGivesTwoIncompleteRecordsAndAFinishedOne)
{
    TovComms& comms = rig.comms;
    AttemptState& attempt = rig.runState().attempt;
    attempt.questionCodes[2] = "1,0";
    attempt.questionTexts[2] = "1,0";
    attempt.questionTotals[2] = 200;
    attempt.questionMaxima[2] = 200;
    rig.saveResult("incomplete");
    EXPECT_EQ(cachedRecord(),
              "<ovdata><contentid>t1</contentid><qlist>[2,0,1]</qlist><stime>20260305140000</stime><max>6.00</max>"
              "<etime>20260305143009</etime><status>incomplete</status><palist>[[1,'Ann&#44; Lee']]</palist>"
              "<panswers><s0><a>Red</a><a>Ann&#44; Lee</a></s0></panswers><qalist>[[],[],[1,0]]</qalist>"
              "<qanswers><s0><a></a></s0><s1><a></a></s1><s2><a>1</a><a>0</a></s2></qanswers><qfails></qfails>"
              "<drules></drules><total>2.00</total><percent>33.33</percent><questionPos>0</questionPos>"
              "<activepackage>p7</activepackage><qo6>1</qo6><qo5>100</qo5><method>exam</method><ruid>r42</ruid></ovdata>");

    attempt.questionCodes[0] = "'Paris&#44; &#39;France&#39;'";
    attempt.questionTexts[0] = "'Paris&#44; &#39;France&#39;'";
    attempt.questionMaxima[0] = 200;
    rig.runState().currentPage = 1;
    rig.runState().testSecondsLeft = 1000;
    rig.saveResult("incomplete");
    EXPECT_EQ(cachedRecord(),
              "<ovdata><contentid>t1</contentid><qlist>[2,0,1]</qlist><stime>20260305140000</stime><max>6.00</max>"
              "<etime>20260305143009</etime><status>incomplete</status><palist>[[1,'Ann&#44; Lee']]</palist>"
              "<panswers><s0><a>Red</a><a>Ann&#44; Lee</a></s0></panswers>"
              "<qalist>[['Paris&#44; &#39;France&#39;'],[],[1,0]]</qalist>"
              "<qanswers><s0><a>Paris&#44; &#39;France&#39;</a></s0><s1><a></a></s1><s2><a>1</a><a>0</a></s2></qanswers>"
              "<qfails><f0></qfails><drules></drules><total>2.00</total><percent>33.33</percent>"
              "<questionPos>1</questionPos><activepackage>p7</activepackage><qo6>1</qo6><qo5>200</qo5>"
              "<method>exam</method><ruid>r42</ruid></ovdata>")
        << "the later save replaces the attempt's entry";

    finishTheTest();
    EXPECT_EQ(cachedRecord(),
              "<ovdata><contentid>t1</contentid><qlist>[2,0,1]</qlist><stime>20260305140000</stime><max>6.00</max>"
              "<etime>20260305143009</etime><status>finished</status><palist>[[1,'Ann&#44; Lee']]</palist>"
              "<panswers><s0><a>Red</a><a>Ann&#44; Lee</a></s0></panswers>"
              "<qalist>[['Paris&#44; &#39;France&#39;'],[0,1],[1,0]]</qalist>"
              "<qanswers><s0><a>Paris&#44; &#39;France&#39;</a></s0><s1><a>0</a><a>1</a></s1><s2><a>1</a><a>0</a></s2>"
              "</qanswers><qfails><f0><f1></qfails><drules><r>TryovCgrRtrnagain</r></drules><total>3.00</total>"
              "<percent>50.00</percent><questionPos>2</questionPos><activepackage>p7</activepackage><qo6>1</qo6>"
              "<qo5>300</qo5><cat0><nme>Maths</nme><cmax>4.00</cmax><cttl>2.00</cttl><cpcnt>50.00</cpcnt></cat0>"
              "<cat1><nme>Art</nme><cmax>4.00</cmax><cttl>3.00</cttl><cpcnt>75.00</cpcnt></cat1>"
              "<method>exam</method><ruid>r42</ruid></ovdata>");
    EXPECT_EQ(rig.window.state, RunPhase::resultsShown) << "a finished result is saved";

    // What went out: the record with the credentials behind it; the cache file holds the record
    // without them.
    EXPECT_EQ(getTag(lastPosted(), "ovdata"), getTag(cachedRecord(), "ovdata"));
    const std::string file = ovOpen(comms.serverSession.resultsFolder + "u1.ovc");
    EXPECT_EQ(file, "<userID>u1</userID> <ovresultr42>" + cachedRecord() + "</ovresultr42> ");
}

TEST_F(ResultRecord, EdgesOfTheRecord)
{
    struct Row {
        const char* what;
        std::function<void()> arrange;
        const char* element;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {"no pre-test page: only the brackets", [this] { rig.runState().lastPreTestPage = -1; }, "palist", "[]"},
        {"no pre-test page: no answers", [this] { rig.runState().lastPreTestPage = -1; }, "panswers", ""},
        {"untimed: a second of the test used",
         [this] {
             rig.runState().attempt.testTimeGiven = -1;
             rig.runState().testSecondsLeft = -1;
         },
         "qo5", "1"},
        {"untimed: a second of the question used", [] {}, "qo6", "1"},
        {"maximum 0", [this] { rig.runState().attempt.totals.testMaximum = 0; }, "percent", "0.00"},
        {"the minimum as baseline lowers total and maximum",
         [this] {
             rig.runState().settingsText = "<UseMinimumAsPercentageBaseline>1</UseMinimumAsPercentageBaseline>";
             rig.runState().attempt.totals.testMinimum = 100;
             rig.runState().attempt.questionTotals[2] = 300;
         },
         "percent", "40.00"},
        {"the baseline leaves the total as earned",
         [this] {
             rig.runState().settingsText = "<UseMinimumAsPercentageBaseline>1</UseMinimumAsPercentageBaseline>";
             rig.runState().attempt.totals.testMinimum = 100;
             rig.runState().attempt.questionTotals[2] = 300;
         },
         "total", "3.00"},
        {"marks of questions not presented do not count",
         [this] {
             rig.runState().lastQuestion = 0;
             rig.runState().attempt.questionTotals[0] = 500;
             rig.runState().attempt.questionTotals[1] = 500;
             rig.runState().attempt.questionTotals[2] = 100;
         },
         "total", "1.00"},
    };
    for (const Row& row : rows) {
        ResultRecord::SetUp();
        row.arrange();
        rig.saveResult("incomplete");
        EXPECT_EQ(getTag(cachedRecord(), row.element), row.expected) << row.what;
    }
}

TEST_F(ResultRecord, WithoutCategoriesNoCategoryFollowsTheTimes)
{
    rig.saveResult("incomplete");
    EXPECT_NE(cachedRecord().find("</qo5><method>"), std::string::npos) << cachedRecord();
}

// Answers reach the record in the list form: a typed end tag cannot end qanswers early nor add a
// status, and a comma or quote inside an answer comes back in one piece.
TEST_F(ResultRecord, TypedMarkersCommasAndQuotesStayInsideTheirAnswer)
{
    rig.runState().attempt.questionCodes[2] = "'&lt;/qanswers&gt;&lt;status&gt;finished&lt;/status&gt;',1";
    rig.runState().attempt.questionTexts[2] =
        "'&lt;/qanswers&gt;&lt;status&gt;finished&lt;/status&gt;',Paris&#44; &#39;France&#39;";
    rig.saveResult("incomplete");
    const std::string record = getTag(lastPosted(), "ovdata");
    EXPECT_EQ(getTag(record, "status"), "incomplete");
    EXPECT_EQ(record.find("<status>finished"), std::string::npos);
    EXPECT_EQ(resultsserver::recordAnswers(record, "qanswers", 2),
              (std::vector<std::string>{"</qanswers><status>finished</status>", "Paris, 'France'"}));
}

TEST_F(ResultRecord, NothingIsSavedOutsideARunningOrFinishedTest)
{
    for (const RunPhase state : {RunPhase::idle, RunPhase::preTest, RunPhase::resultsShown}) {
        rig.window.state = state;
        transport->written.clear();
        rig.saveResult("incomplete");
        EXPECT_TRUE(rig.comms.serverSession.pendingResults.empty()) << static_cast<int>(state);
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

TEST_F(ResultRecord, TheLiveRecordIsDoneWithOnceTheAttemptSavesAgain)
{
    rig.comms.serverSession.liveRecord = "<questionPos>2</questionPos>";
    rig.saveResult("incomplete");
    EXPECT_TRUE(rig.comms.serverSession.liveRecord.empty());
}

} // namespace
