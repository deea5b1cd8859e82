#include "controldeclarations.h"

#include "displayrules.h"
#include "ovexport.h"
#include "pageelements.h"
#include "scriptvalues.h"
#include "tagtext.h"
#include "textoperations.h"
#include "webescape.h"

#include <initializer_list>

namespace {

// The lists as the script declares them: trimmed of their final comma, and the lists of texts
// without line breaks, so that each array stays on one script line.
TestLists closedLists(const TestLists& filled)
{
    TestLists lists = filled;
    for (std::string* list : {&lists.qElementsListG, &lists.pElementsListG, &lists.qTypesListG, &lists.pTypesListG,
                              &lists.qMarksListG, &lists.userQAnswersG, &lists.pUserAnswersG, &lists.correctAnswersG,
                              &lists.qfbackCriteriaG, &lists.qElementNamesG, &lists.pElementNamesG,
                              &lists.qElementTargetNamesG, &lists.pElementTargetNamesG, &lists.pSubtitlesG,
                              &lists.qSubtitlesG, &lists.pElementResultsTextG, &lists.questionNumberListG,
                              &lists.qMaxSelectionsG, &lists.qCatsG, &lists.qResultsTextG, &lists.qFinishG,
                              &lists.qDetailsG})
        *list = trimTrailingComma(*list);
    for (std::string* list : {&lists.pElementResultsTextG, &lists.qResultsTextG, &lists.qElementNamesG,
                              &lists.pElementNamesG, &lists.qElementTargetNamesG, &lists.pElementTargetNamesG,
                              &lists.correctAnswersG, &lists.qDetailsG, &lists.pSubtitlesG, &lists.qSubtitlesG})
        *list = replaceAll(replaceAll(*list, "\r", ""), "\n", "");
    return lists;
}

// The enabled display rules of the job as array entries: category, type, comparison, score and
// text. The text loses its line breaks, double quotes, backslashes and tabs; every text goes in
// as a script string.
std::string displayRuleEntries(std::string_view jobText)
{
    std::string entries;
    for (const displayrules::Rule& rule : displayrules::read(getTag(jobText, "displayRules"))) {
        if (!rule.enabled)
            continue;
        std::string text = replaceAll(rule.text, "\r\n", " ");
        for (const char* dropped : {"\"", "\\", "\t"})
            text = replaceAll(text, dropped, "");
        using webescape::scriptString;
        entries += "['" + scriptString(rule.category) + "'," + std::to_string(rule.type) + ",'"
            + scriptString(rule.comparison) + "'," + std::to_string(displayrules::threshold(rule)) + ",'"
            + scriptString(text) + "'],";
    }
    return trimTrailingComma(entries);
}

std::string categoryNameEntries(const std::vector<std::string>& names)
{
    std::string entries;
    for (const std::string& name : names)
        entries += "'" + webescape::scriptString(name) + "',";
    return trimTrailingComma(entries);
}

} // namespace

std::string testOptions(std::string_view jobText, int questionPageCount, bool isSurvey)
{
    const auto setting = [jobText](std::string_view name, int fallback) { return getTagInt(jobText, name, fallback); };
    const int count = setting("NumberOfQuestions", 0);
    const bool randomOrder = setting("PresentInRandomOrder", 1) == 1;
    std::string presented;
    if (count >= 1 && count < questionPageCount)
        presented = (randomOrder ? "-" : "") + std::to_string(count);
    else
        presented = randomOrder ? "-" + std::to_string(questionPageCount) : "0";

    std::string options;
    for (const std::string& value :
         {std::string(setting("allowFinishedQuestionViewing", 1) == 1 ? "1" : "0"),
          std::string(setting("allowPrinting", 1) == 1 ? "1" : "0"), presented, std::to_string(setting("TimeLimit", 0)),
          std::to_string(setting("TimeLimitPerQ", 0)), std::string("0"), std::string("0"),
          std::to_string(setting("shuffle", 0)), std::to_string(setting("representFailedQs", 0)),
          std::to_string(setting("showResults", 0)), std::to_string(setting("reviewwipeanswers", 0)),
          std::string(isSurvey ? "1" : "0")})
        options += value + ",";
    return trimTrailingComma(options);
}

std::string controlDeclarations(const ExportRun& run, const ControlBar& bar, ScriptValues& values)
{
    const std::string& jobText = run.job.jobText;
    const TestLists lists = closedLists(run.lists);
    std::string script;
    const auto line = [&script](std::string_view text) { script.append(text).append(eol); };
    const auto array = [&line, &values](std::string_view name, std::string body) {
        line("var " + std::string(name) + " = [" + values.hold(std::move(body)) + "];");
    };

    line("var questionNumG = 0;");
    line("var questionPos = 0;");
    line("var qSliderMax = " + std::to_string(bar.qSliderMax) + ";");
    array("qElementsListG", lists.qElementsListG);
    array("pElementsListG", lists.pElementsListG);
    array("qTypesListG", lists.qTypesListG);
    array("pTypesListG", lists.pTypesListG);
    array("qMarksListG", lists.qMarksListG);
    array("questionNumberListG", lists.questionNumberListG);
    line("var Phase1G = [];");
    array("pElementResultsTextG", lists.pElementResultsTextG);
    array("qResultsTextG", lists.qResultsTextG);
    array("qFinishG", lists.qFinishG);
    array("qElementNamesG", lists.qElementNamesG);
    array("pElementNamesG", lists.pElementNamesG);
    array("qElementTargetNamesG", lists.qElementTargetNamesG);
    array("pElementTargetNamesG", lists.pElementTargetNamesG);
    line("var dRuleTextG = '';");
    array("dRulesG", displayRuleEntries(jobText));
    array("qCatsG", lists.qCatsG);
    array("qCatNamesG", categoryNameEntries(lists.categoryNames));
    array("qMaxSelectionsG", lists.qMaxSelectionsG);
    array("userQAnswersG", lists.userQAnswersG);
    array("ivalsG", lists.userQAnswersG);
    array("pUserAnswersG", lists.pUserAnswersG);
    array("correctAnswersG", lists.correctAnswersG);
    array("qfbackCriteriaG", lists.qfbackCriteriaG);
    array("qDetailsG", lists.qDetailsG);
    array("qOptionsG", testOptions(jobText, lists.questionPageCount, run.isSurvey()));
    array("aButtonsG", bar.aButtonsG);
    line("var pLength = " + std::to_string(lists.preTestPageCount) + ";");
    for (const char* declaration :
         {"var selectinsG = Array();", "var startDate = new Date();", "var endDate = new Date();",
          "var examStatus = 0;", "var resultsText = '';", "var resultswindow = 0;"})
        line(declaration);
    array("pSubtitlesG", lists.pSubtitlesG);
    array("qSubtitlesG", lists.qSubtitlesG);
    line("var userfilename = 'r' + startDate.getTime() + parseInt(Math.random() * 100000);");
    if (getTagInt(jobText, "usersLogOn", 0) == 1)
        for (const char* declaration : {"var username = '';", "var firstname = '';", "var secondname = '';"})
            line(declaration);
    for (const char* declaration : {"var userdisplaynameG = '';", "var questionLoadedG = false;",
                                    "var tFinishTimeoutG;", "var qFinishTimeoutG;", "var unfinishedQsG = [];"})
        line(declaration);
    line("var subStatus = 'hidden';");
    script.append(eol);
    line("var cd, obj, obj2, obj3, xt, yt, xs, ys, xInc, yInc;");
    script.append(eol);
    line("var LMSStudentName = \"\";");
    if (run.exporter.outputKind == ovExport::scormPackage)
        for (const char* declaration :
             {"var API = 0;", "var APIStatus = -1;", "var LMSStudentID = \"\";", "window.onunload=LMSEndCall;"})
            line(declaration);
    return script;
}
