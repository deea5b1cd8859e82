/*
 * Builds the settings text of a new test list by joining elements. Configured settings are taken
 * whole; only without them does builtIn assemble the text from the maker's values and the fixed
 * table. The two sources are not merged, so a tag missing from the configured text is not filled
 * in from the table. The display rules come last in both cases.
 */
#include "newlistsettings.h"

#include "displayrules.h"
#include "tagtext.h"

#include <utility>

namespace newlistsettings {
namespace {

// Tag and value of a new list, after creator and version, in the order a new list holds them.
constexpr std::pair<std::string_view, std::string_view> sharedValues[] = {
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
    {"CreateChoice", ""}, // the maker's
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

std::string element(std::string_view tag, std::string_view value)
{
    std::string text;
    text.append("<").append(tag).append(">").append(value).append("</").append(tag).append(">");
    return text;
}

} // namespace

std::string builtIn(const Maker& maker)
{
    std::string text = element("creator", maker.creator);
    // afterCreator goes in as it stands, without a tag around it, so it must be empty or complete
    // tag text itself.
    text.append(maker.afterCreator).append(element("version", maker.version));
    // The table's order is the order of the output. The row "CreateChoice" only marks the place
    // for the maker's value, and it is found by its exact tag: renamed in one place only, the row
    // would be written with its empty value.
    for (const auto& [tag, value] : sharedValues)
        text += element(tag, tag == "CreateChoice" ? maker.createChoice : value);
    return text;
}

std::string newListSettings(std::string_view configurationText, const Maker& maker, const RuleWords& words)
{
    std::string settings = getTag(configurationText, "defaultQuestionListSettings");
    // An empty element in the configuration counts as none.
    if (settings.empty())
        settings = builtIn(maker);
    const auto rule = [&words](const char* comparison, const char* score, const std::string& shown) {
        return displayrules::Rule{false, displayrules::percentageType, words.category, comparison, score, shown};
    };
    // The order matters once the rules are enabled, as the first that holds is chosen: 55 percent
    // fails "<" 40 and meets "<=" 70, while 35 percent is taken by the first rule although it
    // meets the second too.
    return settings + "<displayRules>"
        + displayrules::write({rule("<", "40", words.below40), rule("<=", "70", words.upTo70),
                               rule(">", "70", words.above70)})
        + "</displayRules>";
}

} // namespace newlistsettings
