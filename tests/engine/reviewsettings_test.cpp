// The settings of an expert review: every exam restriction of the list is lifted and every way of
// seeing answers and results is switched on, in the fixed order of the 32 settings.
#include "reviewsettings.h"

#include <gtest/gtest.h>

namespace {

// Each setting goes in front of the text, so the whole text shows the order of the calls: the
// last of the "0" settings first, the first of the "1" settings last, before what the list held
// besides.
TEST(ReviewSettings, AnExamListBecomesAReviewInTheFixedOrder)
{
    std::string settings = "<isExam>1</isExam> <TimeLimit>30</TimeLimit> <TestName>Rivers</TestName> "
                           "<PresentInRandomOrder>1</PresentInRandomOrder> <ShowAnswer>0</ShowAnswer>";
    setReviewSettings(settings);
    EXPECT_EQ(settings,
              "<isSurvey>0</isSurvey> <representFailedQs>0</representFailedQs> <timerDisplay>0</timerDisplay> "
              "<shuffle>0</shuffle> <createPDF>0</createPDF> <allowCheating>0</allowCheating> "
              "<takephoto>0</takephoto> <TimeLimitPerQ>0</TimeLimitPerQ> <TimeLimit>0</TimeLimit> "
              "<ResultsPassword>0</ResultsPassword> <NumberOfQuestions>0</NumberOfQuestions> "
              "<showBackgroundCover>0</showBackgroundCover> <srtAuto>0</srtAuto> <popUpWindow>0</popUpWindow> "
              "<isExam>0</isExam> <PresentInRandomOrder>0</PresentInRandomOrder> "
              "<insertCorrectAnswers>1</insertCorrectAnswers> <unfinishedMenu>1</unfinishedMenu> "
              "<VerboseResults>1</VerboseResults> <finishButton>1</finishButton> <forwardButton>1</forwardButton> "
              "<backButton>1</backButton> <allowFinishedQuestionViewing>1</allowFinishedQuestionViewing> "
              "<allowPrinting>1</allowPrinting> <allowSaving>1</allowSaving> <ShowFeedback>1</ShowFeedback> "
              "<ShowPercentage>1</ShowPercentage> <ShowScore>1</ShowScore> "
              "<showResultsSummary>1</showResultsSummary> <showResults>1</showResults> <ShowAnswer>1</ShowAnswer> "
              "<allowMarking>1</allowMarking><TestName>Rivers</TestName>");
}

} // namespace
