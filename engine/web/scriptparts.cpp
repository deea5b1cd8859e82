// The parts of the control script and the settings and output kinds that choose their blocks.
#include "scriptparts.h"

#include "ovexport.h"
#include "pageelements.h"
#include "randomsource.h"
#include "reporter.h"
#include "scriptvalues.h"
#include "tagtext.h"
#include "textoperations.h"
#include "webescape.h"

namespace {

// Enough that a filled part is practically never missed: the chance is (23/24) to the power of
// 5000.
constexpr int draws = 5000;

// The words of the review's note: the stored score, the question's mark.
constexpr int reviewScoreText = 1051;
constexpr int reviewMarkText = 1076;

// The placeholder of the slider's start, in the parts that place the slider.
constexpr std::string_view sliderStartMark = "[ovM srtlen ovM]";

// Blocks stand in part 0 in the order of these calls. Each text is filled after its block is
// added, because a fill that finds no placeholder does nothing.
void fillStartPart(ScriptParts& script)
{
    const int kind = script.run.exporter.outputKind;
    const bool logOn = script.jobSetting("usersLogOn", 0) == 1;
    if (kind == ovExport::scormPackage) {
        script.addBlock(0, "ScormAPI");
        script.addBlock(0, "ScormState");
    }
    script.addBlock(0, "0a");
    if (logOn)
        script.addBlock(0, "0b");
    // Only siteFile takes the server blocks here; customSiteFile gets the plain "0c" like the
    // other kinds.
    script.addBlock(0, kind == ovExport::siteFile ? "0cserver" : "0c");
    if (kind == ovExport::scormPackage) {
        script.addBlock(0, "0Scorm");
        script.fillLanguageText(0, "[ovM APIProb1 ovM]", 1097);
        script.fillLanguageText(0, "[ovM APIProb2 ovM]", 1098);
    }
    if (kind == ovExport::siteFile)
        script.addBlock(0, "0dserver");
    if (logOn)
        script.addBlock(0, "0d");
    // A web test whose server keeps results shows a stored one for review.
    if (script.run.job.createChoice == 2 && script.jobSetting("phpResults", 0) == 1) {
        // fillResultsSender tests the same two settings to choose "17b", so a change to the
        // condition belongs in both places.
        script.addBlock(0, "0review");
        script.fillLanguageText(0, "[ovM reviewscore ovM]", reviewScoreText);
        script.fillLanguageText(0, "[ovM reviewmark ovM]", reviewMarkText);
    }
    script.addBlock(0, "0e");
    script.fillLanguageText(0, "[ovM notstarted ovM]", 1130);
}

// The author's classification code, unless the results scripts log candidates on: the two do
// not go together, which the author is told.
void fillClassification(ScriptParts& script)
{
    // Without a classification nothing is added, and part 3 goes from "3a" straight to "3c".
    const std::string classification = script.jobTag("classifyResults");
    if (classification.empty())
        return;
    // Both settings must be 1 for the conflict; either one alone keeps the classification.
    if (script.jobSetting("phpResults", 0) == 1 && script.jobSetting("usersLogOn", 0) == 1) {
        const std::string message(classificationConflictMessage);
        if (script.run.job.showMessage)
            script.run.job.showMessage(message);
        else
            platform::report(message);
        return;
    }
    script.addBlock(3, "3b");
    script.fillCode(3, "[ovM classifyCod ovM]", classification);
}

// At most one of the three senders is added, and the first match wins: a site file with
// createChoice 2 and phpResults 1 gets "17b", not "17bServer".
void fillResultsSender(ScriptParts& script)
{
    const int kind = script.run.exporter.outputKind;
    script.addBlock(17, "17a");
    if (kind == ovExport::scormPackage)
        script.addBlock(17, "17Scorm");
    if (script.run.job.createChoice == 2 && script.jobSetting("phpResults", 0) == 1)
        script.addBlock(17, "17b");
    else if (kind == ovExport::siteFile)
        script.addBlock(17, "17bServer");
    else if (kind == ovExport::customSiteFile)
        script.addCode(17, getTag(script.run.job.configText, "17bServer"));
    // Filled after the sender is added, so the placeholder is also replaced in code that came from
    // the configuration.
    script.fillLanguageText(17, "[ovM drgunmvd ovM]", 1073);
    script.addCode(17, "}");
    script.addCode(17, eol);
}

} // namespace

// Without templates the part stays as it was. Here and in the other part methods, at() throws for
// a number of 24 or more.
void ScriptParts::addBlock(std::size_t n, std::string_view name, char kind)
{
    if (run.job.templates)
        parts.at(n) += run.job.templates->scriptBlock(kind, name);
}

void ScriptParts::addCode(std::size_t n, std::string_view code)
{
    parts.at(n) += code;
}

void ScriptParts::fillCode(std::size_t n, std::string_view placeholder, std::string_view code)
{
    parts.at(n) = replaceAll(parts.at(n), placeholder, code);
}

void ScriptParts::fillText(std::size_t n, std::string_view placeholder, std::string_view text)
{
    // The check keeps hold from storing a value that no marker would refer to. When the
    // placeholder occurs several times, every place gets the same marker.
    if (parts.at(n).find(placeholder) != std::string::npos)
        fillCode(n, placeholder, values.hold(webescape::scriptString(text)));
}

void ScriptParts::fillLanguageText(std::size_t n, std::string_view placeholder, int number)
{
    // Without a messageText function the placeholder is still replaced, by an empty text.
    fillText(n, placeholder, run.job.messageText ? run.job.messageText(number) : std::string());
}

std::string ScriptParts::jobTag(std::string_view name) const
{
    return getTag(run.job.jobText, name);
}

int ScriptParts::jobSetting(std::string_view name, int fallback) const
{
    return getTagInt(run.job.jobText, name, fallback);
}

// The order of calls matters within a part only. The parts are shuffled afterwards, so code in one
// part must not rely on standing before or after another part.
void fillScriptParts(ScriptParts& script, const ControlBar& bar)
{
    const bool survey = script.run.isSurvey();
    const bool reset = script.jobSetting("resetSButton", 0) != 0;
    const bool subtitles = script.jobSetting("subTbutton", 0) != 0;
    const std::string sliderStart = std::to_string(bar.sliderStart);

    fillStartPart(script);
    script.addBlock(1, "1a");
    script.addBlock(2, "2a");
    script.addBlock(3, "3a");
    fillClassification(script);
    script.addBlock(3, "3c");
    if (subtitles)
        script.addBlock(3, "3d");
    script.addBlock(4, "4a");

    // The function is written even when neither block is chosen, so a call to it still finds a
    // function, if an empty one.
    script.addCode(5, "function positionSlider() {\r\n");
    // A missing sliderStatus counts as 3 and so brings in "5a".
    if (script.jobSetting("sliderStatus", 3) >= 2)
        script.addBlock(5, "5a");
    if (script.jobSetting("unfinishedMenu", 0) == 1)
        script.addBlock(5, "5b");
    script.addCode(5, "}\r\n");
    script.fillCode(5, sliderStartMark, sliderStart);
    script.addBlock(6, "6a");
    for (const std::size_t n : {8u, 9u}) {
        script.addBlock(n, n == 8 ? "8a" : "9a");
        script.fillCode(n, sliderStartMark, sliderStart);
    }

    script.addBlock(10, "10a");
    // "10b" goes before the fixed closing brace and "10c" after it; a survey has neither.
    if (!survey)
        script.addBlock(10, "10b");
    script.addCode(10, "}\r\n\r\n");
    if (!survey)
        script.addBlock(10, "10c");
    // Without the reset button part 11 stays empty and is passed over when the parts are joined.
    if (reset) {
        script.addBlock(11, "11a");
        if (!survey)
            script.addBlock(11, "11b");
        script.addBlock(11, "11c");
    }
    script.addBlock(12, "12a");

    script.addBlock(13, "13a");
    // When the setting is off, the empty replacement removes the placeholder and no call is made.
    script.fillCode(13, "[ovM insertcorrectanswers ovM]",
                    script.jobSetting("insertCorrectAnswers", 0) != 0 ? "cnk26();" : "");
    script.fillLanguageText(13, "[ovM browerror ovM]", 1184);
    script.addCode(14, "function ovra() {\r\n");
    // Stands ahead of "14a", so subSwitch is called first when ovra runs.
    if (subtitles)
        script.addCode(14, "subSwitch();");
    script.addBlock(14, "14a");
    script.fillLanguageText(14, "[ovM quest ovM]", 1131);
    script.fillLanguageText(14, "[ovM tcomplt ovM]", 1126);
    script.addBlock(15, "15a");
    if (script.jobSetting("allowCheating", 0) == 1 || script.jobSetting("ShowAnswer", 0) == 1
        || script.jobSetting("insertCorrectAnswers", 0) == 1)
        script.addBlock(16, "16a");
    fillResultsSender(script);

    writeResultsCode(script);
    script.addBlock(19, "19a");
    script.fillText(19, "[ovM Complete ovM]", "Complete");
    writeDateWords(script);
    script.addBlock(21, "21a");
    if (!survey)
        script.addBlock(21, "21b");
    script.addBlock(21, "21c");
    script.addBlock(22, "22a");
    script.addBlock(23, "23a");
}

std::string partsInRandomOrder(std::array<std::string, ScriptParts::count>& parts)
{
    std::string script;
    std::size_t taken = 0;
    // Clearing the part marks it as taken, so a slot drawn again adds nothing: with all parts
    // filled, the draws 5, 2, 5, 0 give parts 5, 2, 0.
    const auto take = [&](std::string& part) {
        if (part.empty())
            return;
        script += part;
        part.clear();
        ++taken;
    };
    platform::RandomSource& random = platform::randomSource();
    // taken counts filled parts only. As part 7 is empty, it stays below 24 and all the draws are
    // made.
    for (int n = 0; n < draws && taken < parts.size(); ++n)
        take(parts[random.below(ScriptParts::count)]);
    for (std::string& part : parts)
        take(part);
    return script;
}
