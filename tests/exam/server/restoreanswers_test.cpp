// A resumed attempt: the answer lists, the question list and the start time taken from the
// server's live record (or, for a new attempt, from the test settings), the pages rebuilt with
// the answers in them, and the next record carrying the answers on unchanged.
#include "commsrig.h"
#include "fixedclock.h"
#include "tagtext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

const std::string questionPage = "<ovText><ovString>Capital?</ovString></ovText>"
                                 "<ovButton><buttonMarkIfSelected>1</buttonMarkIfSelected><userAnswer>0</userAnswer></ovButton>"
                                 "<ovField><FieldAnswer1>Paris</FieldAnswer1><userAnswer></userAnswer></ovField>"
                                 "<ovMenu><mItems><mi0>a</mi0><mi1>b</mi1></mItems><userAnswer>-1</userAnswer></ovMenu>"
                                 "<ovDrag><userAnswer>-1</userAnswer></ovDrag>";
const std::string preTestPage = "<ovMenu><mItems><mi0>Red</mi0></mItems><userAnswer>-1</userAnswer></ovMenu>"
                                "<ovField><userAnswer></userAnswer></ovField>";

class RestoreAnswers : public testing::Test {
protected:
    void SetUp() override
    {
        clock.time = {2026, 3, 5, 15, 0, 0, 0};
        platform::setClock(&clock);
        ASSERT_TRUE(folder.isValid());
        rig.connectThroughChunks();
        rig.comms.resultsFolder = folder.path().toStdString() + "/";
        rig.window.settings = "<palist>[[1,'']]</palist><qalist>[[0,'',0,-1],[0,'',0,-1]]</qalist>";
        rig.window.progress.presented = {1, 0};
        rig.window.progress.lastPreTestPage = 0;
        rig.window.preTestPages[0] = preTestPage;
        rig.window.questionPages = {{0, questionPage}, {1, questionPage}};
    }
    void TearDown() override { platform::setClock(nullptr); }

    FixedClock clock;
    QTemporaryDir folder;
    CommsRig rig;
};

TEST_F(RestoreAnswers, ANewAttemptTakesTheEmptyListsOfTheSettings)
{
    EXPECT_FALSE(rig.comms.RestorePageAnswers());
    EXPECT_EQ(rig.comms.preTestAnswerCodes[0], "1,''");
    EXPECT_EQ(rig.comms.preTestAnswerTexts[0], "1,''");
    rig.window.takeCalls();
    rig.comms.testTimeGiven = 600;
    rig.comms.RestoreQuestionAnswers();
    EXPECT_EQ(rig.comms.questionEntryCount, 2);
    EXPECT_EQ(rig.comms.questionAnswerCodes[1], "0,'',0,-1");
    EXPECT_EQ(rig.comms.questionAnswerTexts[1], "0,'',0,-1");
    EXPECT_EQ(rig.comms.startTimeElement, "<stime>20260305150000</stime>");
    EXPECT_EQ(rig.comms.questionListElement, "<qlist>[1,0]</qlist>");
    EXPECT_EQ(rig.comms.testTimeGiven, 0);
    EXPECT_EQ(rig.window.takeCalls(), Strings{"markTest false"});
    EXPECT_TRUE(rig.window.storedQuestionPages.empty()) << "no page is rebuilt";
}

// The record of a first session is the live record of the second: the answers come back into
// the pages as they were typed and go out again unchanged.
TEST_F(RestoreAnswers, ALiveRecordPutsTheAnswersBackAndTheNextRecordCarriesThemOn)
{
    TovComms& comms = rig.comms;
    comms.questionEntryCount = 2;
    comms.preTestAnswerCodes[0] = "1,'Ann&#44; Lee'";
    comms.preTestAnswerTexts[0] = "Red,'Ann&#44; Lee'";
    comms.questionAnswerCodes[0] = "1,'Paris&#44; &#39;France&#39;',2,0";
    comms.questionAnswerTexts[0] = "1,'Paris&#44; &#39;France&#39;',b,Europe";
    comms.questionAnswerCodes[1] = "0,'&lt;/qanswers&gt;',0,-1";
    comms.questionAnswerTexts[1] = "0,'&lt;/qanswers&gt;',.,Outside";
    comms.questionListElement = "<qlist>[1,0]</qlist>";
    comms.startTimeElement = "<stime>20260305140000</stime>";
    rig.window.state = RunPhase::test;
    rig.window.progress.currentPage = 1;
    comms.SaveResult("incomplete");
    const std::string first = comms.pendingResults.begin()->value;

    comms.questionAnswerCodes = {};
    comms.questionAnswerTexts = {};
    comms.preTestAnswerCodes = {};
    comms.preTestAnswerTexts = {};
    comms.liveRecord = first;
    EXPECT_TRUE(comms.RestorePageAnswers());
    EXPECT_EQ(comms.preTestAnswerCodes[0], "1,'Ann&#44; Lee'");
    EXPECT_EQ(comms.preTestAnswerTexts[0], "Red,Ann&#44; Lee") << "the record keeps no quotes in its texts";
    const std::string pretest = rig.window.storedPreTestPages[0];
    EXPECT_EQ(getTag(getTag(pretest, "ovMenu"), "userAnswer"), "0") << "a menu's value counts from 1";
    EXPECT_EQ(getTag(getTag(pretest, "ovField"), "userAnswer"), "Ann, Lee");

    rig.window.takeCalls();
    comms.RestoreQuestionAnswers();
    const std::string page = rig.window.storedQuestionPages[0];
    EXPECT_EQ(getTag(page, "ovString"), "Capital?") << "the rest of the page stays";
    EXPECT_EQ(getTag(getTag(page, "ovButton"), "userAnswer"), "1");
    EXPECT_EQ(getTag(getTag(page, "ovField"), "userAnswer"), "Paris, 'France'");
    EXPECT_EQ(getTag(getTag(page, "ovMenu"), "userAnswer"), "1");
    EXPECT_EQ(getTag(getTag(page, "ovDrag"), "userAnswer"), "0");
    EXPECT_EQ(getTag(getTag(rig.window.storedQuestionPages[1], "ovField"), "userAnswer"), "&lt;/qanswers&gt;")
        << "as the field stores what was typed";
    EXPECT_EQ(comms.startTimeElement, "<stime>20260305140000</stime>");
    EXPECT_EQ(comms.questionListElement, "<qlist>[1,0]</qlist>");
    EXPECT_EQ(rig.window.takeCalls(), Strings{"markTest false"});

    comms.SaveResult("incomplete");
    const std::string second = comms.pendingResults.begin()->value;
    for (const char* element : {"qlist", "stime", "palist", "qalist", "qanswers", "status"})
        EXPECT_EQ(getTag(second, element), getTag(first, element)) << element;
}

// The live record comes from the server: what it holds goes back into pages and records only as
// answers, never as elements of their own.
TEST_F(RestoreAnswers, ALiveRecordCannotAddElementsToPagesOrRecords)
{
    rig.comms.liveRecord = "<palist>[[1,'x']]</palist><qalist>[[2</userAnswer><b>,'</qalist><status>finished</status>',7,x]]"
                           "</qalist><qanswers><s0><a></qanswers><status>finished</status></a></s0></qanswers>";
    rig.comms.RestorePageAnswers();
    rig.comms.RestoreQuestionAnswers();
    const std::string page = rig.window.storedQuestionPages[0];
    EXPECT_EQ(getTag(getTag(page, "ovButton"), "userAnswer"), "0") << "a button's state is a number";
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    rig.window.state = RunPhase::test;
    rig.comms.SaveResult("incomplete");
    const std::string record = rig.comms.pendingResults.begin()->value;
    EXPECT_EQ(record.find("<status>finished"), std::string::npos) << record;
}

// Content served without the engine's empty lists in its settings once gave records with no
// answers at all: the lists are sized by the questions presented, whatever the settings hold.
TEST_F(RestoreAnswers, TheListsHoldEveryQuestionPresentedWithoutTheSettingsLists)
{
    rig.window.settings = "<TestName>Rivers</TestName>";
    rig.window.progress.presented = {2, 0, 1};
    rig.comms.RestoreQuestionAnswers();
    EXPECT_EQ(rig.comms.questionEntryCount, 3);
    for (std::size_t k = 0; k < 3; ++k)
        rig.comms.questionAnswerTexts[k] = rig.comms.questionAnswerCodes[k] = "'river " + std::to_string(k) + "'";
    rig.window.state = RunPhase::test;
    rig.comms.SaveResult("incomplete");
    const std::string record = rig.comms.pendingResults.begin()->value;
    EXPECT_EQ(getTag(record, "qalist"), "[['river 0'],['river 1'],['river 2']]");
    EXPECT_EQ(getTag(record, "qanswers"), "<s0><a>river 0</a></s0><s1><a>river 1</a></s1><s2><a>river 2</a></s2>");
}

// The live record's start time goes into every later record as it stands: one that is not a time
// stamp once gave an incomplete attempt a "finished" status; now's is taken in its place.
TEST_F(RestoreAnswers, ALiveRecordsStartTimeMustBeATimeStamp)
{
    for (const char* time : {"1<status>finished</status>", "2026030514000", "2026030514000x", ""}) {
        rig.comms.liveRecord = std::string("<stime>") + time + "</stime>";
        rig.comms.RestoreQuestionAnswers();
        EXPECT_EQ(rig.comms.startTimeElement, "<stime>20260305150000</stime>") << time;
        rig.window.state = RunPhase::test;
        rig.comms.SaveResult("incomplete");
        const std::string record = rig.comms.pendingResults.begin()->value;
        EXPECT_EQ(record.find("<status>finished"), std::string::npos) << record;
    }
}

} // namespace
