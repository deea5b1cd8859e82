/*
 * Builds the fallback settings as one string of tagged elements, in the order of a constant table
 * and without line breaks. Each call returns a new string, so a caller may change or extend its
 * result without affecting later calls.
 */
#include "defaulttestsettings.h"

#include <string_view>
#include <utility>

std::string defaultTestSettings()
{
    // Names and values go into the text unescaped, so an entry must not contain characters that
    // would read as a tag. An entry with an empty value, such as ovCategories, still yields its
    // opening and closing tags with nothing between them.
    static constexpr std::pair<std::string_view, std::string_view> elements[] = {
        {"creator", "ed3"}, {"version", "1"}, {"bankstatus1", "1"}, {"bankstatus2", "1"},
        {"ControlColour", "clWhite"}, {"questionFiles", " "}, {"ResultsSummaryPriority", "1"},
        {"BlankPageColour", "clWhite"}, {"TestStyle", "0"}, {"PresentInRandomOrder", "0"}, {"isExam", "0"},
        {"popUpWindow", "0"}, {"srtAuto", "0"}, {"isSurvey", "0"}, {"allowMarking", "1"}, {"allowCheating", "1"},
        {"ShowAnswer", "0"}, {"showResults", "1"}, {"showResultsSummary", "1"}, {"ShowScore", "1"},
        {"ShowPercentage", "1"}, {"ShowFeedback", "1"}, {"allowSaving", "1"}, {"allowPrinting", "1"},
        {"allowFinishedQuestionViewing", "1"}, {"showBackgroundCover", "0"}, {"NumberOfQuestions", "0"},
        {"creationdate", "0"}, {"TestName", "0"}, {"ExaminerName", "0"}, {"CreateChoice", "1"},
        {"BankPassword", "0"}, {"controlStyle", "0"}, {"helpButton", "1"}, {"backButton", "1"},
        {"forwardButton", "1"}, {"resetSButton", "1"}, {"finishButton", "1"}, {"subTbutton", "0"},
        {"sliderStatus", "3"}, {"ovCategories", ""}, {"UseMinimumAsPercentageBaseline", "1"},
        {"VerboseResults", "1"}, {"ResultsPassword", "0"}, {"phpResults", "0"}, {"usersLogOn", "0"},
        {"usersCanRestart", "1"}, {"usersCanRetakeTests", "1"}, {"TimeLimit", "0"}, {"TimeLimitPerQ", "0"},
        {"LogoFileAbs", "0"}, {"LogoFileRel", "0"}, {"LogoText", "0"}, {"loadUserList", "0"}, {"usrList", ""},
        {"usrLstFileAbs", "0"}, {"usrLstFileRel", ""},
    };
    std::string text;
    for (const auto& [name, value] : elements) {
        text += "<" + std::string(name) + ">" + std::string(value) + "</" + std::string(name) + ">";
        // The only separator in the result: the creator element is followed by one space, and all
        // later elements stand directly against each other.
        if (name == "creator")
            text += " ";
    }
    return text;
}
