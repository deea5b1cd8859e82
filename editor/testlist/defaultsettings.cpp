#include "defaultsettings.h"

#include "displayrules.h"
#include "tagtext.h"

#include <utility>

namespace defaultsettings {
namespace {

// Tag and value of a new list, in the order a new list holds them.
const std::pair<const char*, const char*> builtInValues[] = {
    {"creator", "ed3"},
    {"version", "1"},
    {"bankstatus1", "1"},
    {"bankstatus2", "1"},
    {"ControlColour", "clWhite"},
    {"questionFiles", " "},
    {"ResultsSummaryPriority", "1"},
    {"BlankPageColour", "clWhite"},
    {"TestStyle", "0"},
    {"PresentInRandomOrder", "0"},
    {"isExam", "0"},
    {"popUpWindow", "0"},
    {"srtAuto", "0"},
    {"isSurvey", "0"},
    {"allowMarking", "1"},
    {"allowCheating", "1"},
    {"ShowAnswer", "0"},
    {"showResults", "1"},
    {"showResultsSummary", "1"},
    {"ShowScore", "1"},
    {"ShowPercentage", "1"},
    {"ShowFeedback", "1"},
    {"allowSaving", "1"},
    {"allowPrinting", "1"},
    {"allowFinishedQuestionViewing", "1"},
    {"showBackgroundCover", "0"},
    {"NumberOfQuestions", "0"},
    {"creationdate", "0"},
    {"TestName", "0"},
    {"ExaminerName", "0"},
    {"CreateChoice", "1"},
    {"BankPassword", "0"},
    {"controlStyle", "0"},
    {"helpButton", "0"},
    {"backButton", "1"},
    {"forwardButton", "1"},
    {"resetSButton", "0"},
    {"finishButton", "1"},
    {"subTbutton", "0"},
    {"sliderStatus", "3"},
    {"ovCategories", ""},
    {"UseMinimumAsPercentageBaseline", "1"},
    {"VerboseResults", "1"},
    {"ResultsPassword", "0"},
    {"phpResults", "0"},
    {"usersLogOn", "0"},
    {"usersCanRestart", "1"},
    {"usersCanRetakeTests", "1"},
    {"LogoFileAbs", "0"},
    {"LogoFileRel", "0"},
    {"LogoText", "0"},
    {"loadUserList", "0"},
    {"usrList", ""},
    {"usrLstFileAbs", "0"},
    {"usrLstFileRel", ""},
};

} // namespace

std::string builtIn()
{
    std::string text;
    for (const auto& [tag, value] : builtInValues)
        text += std::string("<") + tag + ">" + value + "</" + tag + ">";
    return text;
}

std::string newListSettings(std::string_view configurationText, const std::function<std::string(int)>& text)
{
    std::string settings = getTag(configurationText, "defaultQuestionListSettings");
    if (settings.empty())
        settings = builtIn();
    const std::string category = text(295);
    const auto rule = [&category](const char* comparison, const char* score, const std::string& shown) {
        return displayrules::Rule{false, displayrules::percentageType, category, comparison, score, shown};
    };
    return settings + "<displayRules>"
        + displayrules::write({rule("<", "40", text(296)), rule("<=", "70", text(297)), rule(">", "70", text(298))})
        + "</displayRules>";
}

} // namespace defaultsettings
