// The exam window's marking of a taken test: the pages of the open bank read in the presented
// order, their reports appended to the window's lists, the failed questions, the server client's
// scores by bank question number and one step of the progress strip per page. A fault here loses
// or misfiles a candidate's result.
#include "examfixture.h"

#include "stripbarof.h"
#include "tabextprogressbar.h"
#include "tovcomms.h"
#include "tovtransmit.h"

namespace {

using examtest::ExamFixture;

std::string selectPage(const std::string& selected, int answer)
{
    return "<ovQuestion><ResultsText>-empty45646-</ResultsText><ovButton><buttonType>0</buttonType><buttonMarkIfSelected>" +
           selected + "</buttonMarkIfSelected><buttonMarkIfNotSelected>0</buttonMarkIfNotSelected><userAnswer>" +
           std::to_string(answer) + "</userAnswer></ovButton></ovQuestion>";
}

class MarkTest : public ExamFixture {};

TEST_F(MarkTest, TheWindowKeepsWhatMarkingFound)
{
    // Bank questions 0 (earned 1 of 1), 1 (0 of 2) and 2 (3 of 3), presented as 2, 1, 0.
    std::unique_ptr<TMainForm> form =
        openPages({selectPage("1", 1), selectPage("2", 0), selectPage("3", 1)}, "<VerboseResults>-1</VerboseResults>", {});
    TestSessionProbe::state(form->session).questionOrder[0] = 2;
    TestSessionProbe::state(form->session).questionOrder[2] = 0;
    TestSessionProbe::state(form->session).correctLines = {"kept from before"};
    TestSessionProbe::state(form->session).attempt.questionTotals[1] = 77;
    barOf(*form->ovTransmit).SetMaxValue(10);
    barOf(*form->ovTransmit).SetProgress(0);

    EXPECT_FALSE(form->markTest(true));
    EXPECT_EQ(barOf(*form->ovTransmit).Progress(), 3);
    EXPECT_EQ(form->state.failedCount, 1);
    EXPECT_EQ(form->state.failedQuestions[0], 1);
    const TakenAttempt attempt = form->session.attempt();
    EXPECT_EQ(attempt.questionTotals[0], 100);
    EXPECT_EQ(attempt.questionTotals[1], 0);
    EXPECT_EQ(attempt.questionMaxima[1], 200);
    EXPECT_EQ(attempt.questionTotals[2], 300);
    ASSERT_EQ(form->state.correctLines.size(), 1u + 12u) << "appended to what the list held";
    EXPECT_EQ(form->state.correctLines[1], "<line>" + form->state.text(97) + " 1</line><ovBold><size>10</size>")
        << "page 1 shows bank question 2";
    EXPECT_EQ(form->state.correctLines[7], "<line>" + form->state.text(97) + " 3</line><ovBold><size>10</size>");
    ASSERT_EQ(form->state.incorrectLines.size(), 6u);
    EXPECT_EQ(form->state.incorrectLines[2], "<line>" + form->state.text(39) + "\t0.00 " + form->state.text(40) + " 2.00</line>");
    EXPECT_EQ(form->state.currentPageText, selectPage("1", 1)) << "the last page marked";
}

} // namespace
