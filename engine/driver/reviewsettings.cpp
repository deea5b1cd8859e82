#include "reviewsettings.h"

#include "tagtext.h"

#include <array>

namespace {

constexpr std::array<const char*, 16> reviewOn{
    "allowMarking", "ShowAnswer", "showResults", "showResultsSummary", "ShowScore", "ShowPercentage",
    "ShowFeedback", "allowSaving", "allowPrinting", "allowFinishedQuestionViewing", "backButton",
    "forwardButton", "finishButton", "VerboseResults", "unfinishedMenu", "insertCorrectAnswers"};

constexpr std::array<const char*, 16> reviewOff{
    "PresentInRandomOrder", "isExam", "popUpWindow", "srtAuto", "showBackgroundCover", "NumberOfQuestions",
    "ResultsPassword", "TimeLimit", "TimeLimitPerQ", "takephoto", "allowCheating", "createPDF",
    "shuffle", "timerDisplay", "representFailedQs", "isSurvey"};

} // namespace

void setReviewSettings(std::string& jobText)
{
    for (const char* tag : reviewOn)
        jobText = setTag(jobText, tag, "1");
    for (const char* tag : reviewOff)
        jobText = setTag(jobText, tag, "0");
}
