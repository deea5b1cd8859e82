// The result record of an attempt as the server session builds, caches and posts it, without a
// window: golden records of a scripted attempt, the shapes its edges take, answers that hold
// markers, commas and quotes, and the cache entry that each save replaces.
#include "recordanswers.h"
#include "scriptedattempt.h"
#include "serversession.h"
#include "testsession.h"
#include "testsessionprobe.h"

#include "fixedclock.h"
#include "ovfile.h"
#include "tagtext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The scripted attempt, its cache in a fresh folder. The clock stands at 14:30:09 on 5 March 2026.
class AttemptRecord : public testing::Test {
protected:
    void SetUp() override
    {
        clock.time = {2026, 3, 5, 14, 30, 9, 0};
        platform::setClock(&clock);
        ASSERT_TRUE(folder.isValid());
        session = ServerSession();
        scriptedattempt::takeUp(session, folder.path().toStdString() + "/");
        scriptedattempt::begin(run());
    }
    void TearDown() override { platform::setClock(nullptr); }

    ExamState& run() { return TestSessionProbe::state(test); }

    // The record saved with that status, as posted.
    std::string save(const std::string& status)
    {
        const ServerSession::Step step = session.keepResult(status, test.attempt());
        EXPECT_EQ(step.posts.size(), 1u);
        return step.posts.empty() ? std::string() : step.posts.back().data;
    }

    // The record of the attempt's only cache entry.
    std::string cachedRecord() const
    {
        EXPECT_EQ(session.pendingResults.size(), 1u);
        return session.pendingResults.empty() ? std::string() : session.pendingResults.begin()->value;
    }

    FixedClock clock;
    QTemporaryDir folder;
    ServerSession session;
    QuietBankHost noBank;
    TestSession test{noBank};
};

TEST_F(AttemptRecord, AScriptedAttemptGivesTwoIncompleteRecordsAndAFinishedOne)
{
    AttemptState& attempt = run().attempt;
    attempt.questionCodes[2] = "1,0";
    attempt.questionTexts[2] = "1,0";
    attempt.questionTotals[2] = 200;
    attempt.questionMaxima[2] = 200;
    const std::string posted = save("incomplete");
    EXPECT_EQ(posted, cachedRecord()) << "the record posted is the record cached";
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
    run().currentPage = 1;
    run().testSecondsLeft = 1000;
    save("incomplete");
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

    scriptedattempt::finish(run());
    save("finished");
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
    // The cache file holds the record under the attempt's id.
    const std::string file = ovOpen(session.resultsFolder + "u1.ovc");
    EXPECT_EQ(file, "<userID>u1</userID> <ovresultr42>" + cachedRecord() + "</ovresultr42> ");
}

TEST_F(AttemptRecord, EdgesOfTheRecord)
{
    struct Row {
        const char* what;
        std::function<void(ExamState&)> arrange;
        const char* element;
        const char* expected;
    };
    const auto minimumAsBaseline = [](ExamState& run) {
        run.settingsText = "<UseMinimumAsPercentageBaseline>1</UseMinimumAsPercentageBaseline>";
        run.attempt.totals.testMinimum = 100;
        run.attempt.questionTotals[2] = 300;
    };
    const std::vector<Row> rows = {
        {"no pre-test page: only the brackets", [](ExamState& run) { run.lastPreTestPage = -1; }, "palist", "[]"},
        {"no pre-test page: no answers", [](ExamState& run) { run.lastPreTestPage = -1; }, "panswers", ""},
        {"untimed: a second of the test used",
         [](ExamState& run) {
             run.attempt.testTimeGiven = -1;
             run.testSecondsLeft = -1;
         },
         "qo5", "1"},
        {"untimed: a second of the question used", [](ExamState&) {}, "qo6", "1"},
        {"maximum 0", [](ExamState& run) { run.attempt.totals.testMaximum = 0; }, "percent", "0.00"},
        {"the minimum as baseline lowers total and maximum", minimumAsBaseline, "percent", "40.00"},
        {"the baseline leaves the total as earned", minimumAsBaseline, "total", "3.00"},
        {"marks of questions not presented do not count",
         [](ExamState& run) {
             run.lastQuestion = 0;
             run.attempt.questionTotals[0] = 500;
             run.attempt.questionTotals[1] = 500;
             run.attempt.questionTotals[2] = 100;
         },
         "total", "1.00"},
    };
    for (const Row& row : rows) {
        AttemptRecord::SetUp();
        row.arrange(run());
        save("incomplete");
        EXPECT_EQ(getTag(cachedRecord(), row.element), row.expected) << row.what;
    }
}

TEST_F(AttemptRecord, WithoutCategoriesNoCategoryFollowsTheTimes)
{
    save("incomplete");
    EXPECT_NE(cachedRecord().find("</qo5><method>"), std::string::npos) << cachedRecord();
}

// Answers reach the record in the list form: a typed end tag cannot end qanswers early nor add a
// status, and a comma or quote inside an answer comes back in one piece.
TEST_F(AttemptRecord, TypedMarkersCommasAndQuotesStayInsideTheirAnswer)
{
    run().attempt.questionCodes[2] = "'&lt;/qanswers&gt;&lt;status&gt;finished&lt;/status&gt;',1";
    run().attempt.questionTexts[2] =
        "'&lt;/qanswers&gt;&lt;status&gt;finished&lt;/status&gt;',Paris&#44; &#39;France&#39;";
    const std::string record = save("incomplete");
    EXPECT_EQ(getTag(record, "status"), "incomplete");
    EXPECT_EQ(record.find("<status>finished"), std::string::npos);
    EXPECT_EQ(resultsserver::recordAnswers(record, "qanswers", 2),
              (std::vector<std::string>{"</qanswers><status>finished</status>", "Paris, 'France'"}));
}

TEST_F(AttemptRecord, TheLiveRecordIsDoneWithOnceTheAttemptSavesAgain)
{
    session.liveRecord = "<questionPos>2</questionPos>";
    save("incomplete");
    EXPECT_TRUE(session.liveRecord.empty());
}

} // namespace
