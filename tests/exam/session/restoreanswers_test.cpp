// A resumed attempt: the answer lists and the start time taken from the results server's live
// record (or, for a new attempt, from the test settings), the pages rebuilt with the answers in
// them, and the next record carrying the answers on unchanged.
#include "testsession.h"
#include "testsessionprobe.h"

#include "fixedclock.h"
#include "resultrecord.h"
#include "tagtext.h"

#include <gtest/gtest.h>

namespace {

const std::string resumedQuestionPage = "<ovText><ovString>Capital?</ovString></ovText>"
                                        "<ovButton><buttonMarkIfSelected>1</buttonMarkIfSelected><userAnswer>0</userAnswer></ovButton>"
                                        "<ovField><FieldAnswer1>Paris</FieldAnswer1><userAnswer></userAnswer></ovField>"
                                        "<ovMenu><mItems><mi0>a</mi0><mi1>b</mi1></mItems><userAnswer>-1</userAnswer></ovMenu>"
                                        "<ovDrag><userAnswer>-1</userAnswer></ovDrag>";
const std::string resumedPreTestPage = "<ovMenu><mItems><mi0>Red</mi0></mItems><userAnswer>-1</userAnswer></ovMenu>"
                                       "<ovField><userAnswer></userAnswer></ovField>";

// Two questions presented as 1, 0 after one pre-test page, their pages as the bank has them.
class RestoreAnswers : public testing::Test {
protected:
    void SetUp() override
    {
        clock.time = {2026, 3, 5, 15, 0, 0, 0};
        platform::setClock(&clock);
        ExamState& run = state();
        run.settingsText = "<palist>[[1,'']]</palist><qalist>[[0,'',0,-1],[0,'',0,-1]]</qalist>";
        run.questionOrder[0] = 1;
        run.questionOrder[1] = 0;
        run.lastQuestion = 1;
        run.lastPreTestPage = 0;
        run.preTestTexts[0] = resumedPreTestPage;
        run.preTestDecoded[0] = true;
        for (std::size_t k = 0; k < 2; ++k) {
            run.questionTexts[k] = resumedQuestionPage;
            run.questionDecoded[k] = true;
        }
    }
    void TearDown() override { platform::setClock(nullptr); }

    ExamState& state() { return TestSessionProbe::state(session); }
    std::string record(const std::string& status) const
    {
        return resultrecord::build(session.attempt(), {"t1", "p7", "r1", status, "20260305150000"});
    }

    FixedClock clock;
    QuietBankHost host;
    TestSession session{host};
};

TEST_F(RestoreAnswers, ANewAttemptTakesTheEmptyListsOfTheSettings)
{
    EXPECT_FALSE(session.restorePreTestAnswers(""));
    EXPECT_EQ(session.state().attempt.preTestCodes[0], "1,''");
    EXPECT_EQ(session.state().attempt.preTestTexts[0], "1,''");
    session.restoreQuestionAnswers("");
    const AttemptState& attempt = session.state().attempt;
    EXPECT_EQ(attempt.questionEntryCount, 2);
    EXPECT_EQ(attempt.questionCodes[1], "0,'',0,-1");
    EXPECT_EQ(attempt.questionTexts[1], "0,'',0,-1");
    EXPECT_EQ(attempt.startTime, "20260305150000");
    EXPECT_EQ(getTag(record("incomplete"), "qlist"), "[1,0]");
    for (std::size_t k = 0; k < 2; ++k)
        EXPECT_EQ(session.state().questionTexts[k], resumedQuestionPage) << "no page is rebuilt";
}

// The record of a first session is the live record of the second: the answers come back into
// the pages as they were typed and go out again unchanged.
TEST_F(RestoreAnswers, ALiveRecordPutsTheAnswersBackAndTheNextRecordCarriesThemOn)
{
    AttemptState& attempt = state().attempt;
    attempt.questionEntryCount = 2;
    attempt.preTestCodes[0] = "1,'Ann&#44; Lee'";
    attempt.preTestTexts[0] = "Red,'Ann&#44; Lee'";
    attempt.questionCodes[0] = "1,'Paris&#44; &#39;France&#39;',2,0";
    attempt.questionTexts[0] = "1,'Paris&#44; &#39;France&#39;',b,Europe";
    attempt.questionCodes[1] = "0,'&lt;/qanswers&gt;',0,-1";
    attempt.questionTexts[1] = "0,'&lt;/qanswers&gt;',.,Outside";
    attempt.startTime = "20260305140000";
    state().currentPage = 1;
    const std::string first = record("incomplete");

    state().forgetAttempt();
    EXPECT_TRUE(session.restorePreTestAnswers(first));
    EXPECT_EQ(attempt.preTestCodes[0], "1,'Ann&#44; Lee'");
    EXPECT_EQ(attempt.preTestTexts[0], "Red,Ann&#44; Lee") << "the record keeps no quotes in its texts";
    const std::string pretest = session.state().preTestTexts[0];
    EXPECT_EQ(getTag(getTag(pretest, "ovMenu"), "userAnswer"), "0") << "a menu's value counts from 1";
    EXPECT_EQ(getTag(getTag(pretest, "ovField"), "userAnswer"), "Ann, Lee");

    session.restoreQuestionAnswers(first);
    const std::string page = session.state().questionTexts[0];
    EXPECT_EQ(getTag(page, "ovString"), "Capital?") << "the rest of the page stays";
    EXPECT_EQ(getTag(getTag(page, "ovButton"), "userAnswer"), "1");
    EXPECT_EQ(getTag(getTag(page, "ovField"), "userAnswer"), "Paris, 'France'");
    EXPECT_EQ(getTag(getTag(page, "ovMenu"), "userAnswer"), "1");
    EXPECT_EQ(getTag(getTag(page, "ovDrag"), "userAnswer"), "0");
    EXPECT_EQ(getTag(getTag(session.state().questionTexts[1], "ovField"), "userAnswer"), "&lt;/qanswers&gt;")
        << "as the field stores what was typed";
    EXPECT_TRUE(session.state().questionDecoded[0]) << "the rebuilt page is what the page shows";
    EXPECT_EQ(attempt.startTime, "20260305140000");

    const std::string second = record("incomplete");
    for (const char* element : {"qlist", "stime", "palist", "qalist", "qanswers", "status"})
        EXPECT_EQ(getTag(second, element), getTag(first, element)) << element;
}

// The live record comes from the server: what it holds goes back into pages and records only as
// answers, never as elements of their own.
TEST_F(RestoreAnswers, ALiveRecordCannotAddElementsToPagesOrRecords)
{
    const std::string live = "<palist>[[1,'x']]</palist><qalist>[[2</userAnswer><b>,'</qalist><status>finished</status>',7,x]]"
                             "</qalist><qanswers><s0><a></qanswers><status>finished</status></a></s0></qanswers>";
    session.restorePreTestAnswers(live);
    session.restoreQuestionAnswers(live);
    const std::string page = session.state().questionTexts[0];
    EXPECT_EQ(getTag(getTag(page, "ovButton"), "userAnswer"), "0") << "a button's state is a number";
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    const std::string made = record("incomplete");
    EXPECT_EQ(made.find("<status>finished"), std::string::npos) << made;
}

// Content served without the engine's empty lists in its settings once gave records with no
// answers at all: the lists are sized by the questions presented, whatever the settings hold.
TEST_F(RestoreAnswers, TheListsHoldEveryQuestionPresentedWithoutTheSettingsLists)
{
    state().settingsText = "<TestName>Rivers</TestName>";
    state().questionOrder[0] = 2;
    state().questionOrder[1] = 0;
    state().questionOrder[2] = 1;
    state().lastQuestion = 2;
    session.restoreQuestionAnswers("");
    EXPECT_EQ(session.state().attempt.questionEntryCount, 3);
    for (std::size_t k = 0; k < 3; ++k)
        state().attempt.questionTexts[k] = state().attempt.questionCodes[k] = "'river " + std::to_string(k) + "'";
    const std::string made = record("incomplete");
    EXPECT_EQ(getTag(made, "qalist"), "[['river 0'],['river 1'],['river 2']]");
    EXPECT_EQ(getTag(made, "qanswers"), "<s0><a>river 0</a></s0><s1><a>river 1</a></s1><s2><a>river 2</a></s2>");
}

// The live record's start time goes into every later record as it stands: one that is not a time
// stamp once gave an incomplete attempt a "finished" status; now's is taken in its place.
TEST_F(RestoreAnswers, ALiveRecordsStartTimeMustBeATimeStamp)
{
    for (const char* time : {"1<status>finished</status>", "2026030514000", "2026030514000x", ""}) {
        session.restoreQuestionAnswers(std::string("<stime>") + time + "</stime>");
        EXPECT_EQ(session.state().attempt.startTime, "20260305150000") << time;
        const std::string made = record("incomplete");
        EXPECT_EQ(made.find("<status>finished"), std::string::npos) << made;
    }
}

} // namespace
