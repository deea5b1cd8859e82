// The results code of the control script: part 18, which builds and shows the results page at
// the end of the test, and the date words of part 20. Each placeholder is filled right after the
// block that brings it, so one in a block added later stays: the order below is behaviour.
#include "resultscode.h"

#include "ovexport.h"
#include "projectaddress.h"
#include "publishablemedia.h"
#include "scriptparts.h"
#include "scriptvalues.h"
#include "tagtext.h"
#include "textoperations.h"
#include "webescape.h"

#include <initializer_list>
#include <utility>

namespace {

constexpr std::size_t results = 18;
constexpr std::size_t dates = 20;

// Used when the job names no logo, or one that isPublishablePicture turns down.
constexpr int defaultLogoWidth = 80, defaultLogoHeight = 72;
constexpr const char* productName = "Orvandel";

std::string templateBlock(ScriptParts& script, std::string_view name, char kind = 'j')
{
    // Returns the text instead of adding it to a part, so that a caller can put it in place of a
    // placeholder. Without templates it is empty, and the placeholder then simply disappears.
    return script.run.job.templates ? script.run.job.templates->scriptBlock(kind, name) : std::string();
}

std::string languageText(const ScriptParts& script, int number)
{
    // The job's text source is optional; without it the words are empty.
    return script.run.job.messageText ? script.run.job.messageText(number) : std::string();
}

// A line that adds HTML to the results page: text between our own markup. The text stands in the
// script as a held string, so neither a quote nor the renaming of identifiers reaches it.
void addResultsLine(ScriptParts& script, std::string_view before, std::string_view text, std::string_view after)
{
    // Only the text is escaped and held. The markup before and after it goes in as code, so it
    // must contain no single quote or line break, which would end the script string.
    script.addCode(results, "resultsText += '" + std::string(before) + script.values.hold(webescape::scriptString(text))
                                + std::string(after) + "';\r\n");
}

void fillSetting(ScriptParts& script, std::string_view placeholder, std::string_view name, int fallback)
{
    // The setting passes through an integer, so nothing but a number can reach the code here.
    script.fillCode(results, placeholder, std::to_string(script.jobSetting(name, fallback)));
}

void fillLanguageTexts(ScriptParts& script, std::initializer_list<std::pair<std::string_view, int>> texts)
{
    for (const auto& [placeholder, number] : texts)
        script.fillLanguageText(results, placeholder, number);
}

// The heading of a survey, the thanks when no results are shown, or the results summary.
void writeResultsHeading(ScriptParts& script)
{
    // A survey gets its heading whatever the result settings say. Otherwise the thanks appear only
    // when both settings are 0: showResults 0 with showResultsSummary 1 still brings the summary
    // block.
    if (script.run.isSurvey()) {
        addResultsLine(script, "<h3>", languageText(script, 1007), "</h3>");
    } else if (script.jobSetting("showResults", 0) == 0 && script.jobSetting("showResultsSummary", 0) == 0) {
        script.addBlock(results, "18enoresultshown");
        script.fillLanguageText(results, "[ovM tcompletethanks ovM]", 1141);
    } else {
        script.addBlock(results, "18e");
        // Each of these three counts as 1 when the job does not set it.
        fillSetting(script, "[ovM shwP ovM]", "ShowPercentage", 1);
        fillSetting(script, "[ovM shwS ovM]", "ShowScore", 1);
        fillSetting(script, "[ovM minBas ovM]", "UseMinimumAsPercentageBaseline", 1);
    }
}

// The author's results texts are HTML with their line breaks as "<br/>".
void fillCustomResultsTexts(ScriptParts& script)
{
    // Only a carriage return followed by a line feed is replaced; a lone line feed goes through
    // unchanged. The placeholders must already be in the part, so this is called after the block
    // 18f or 18fserver.
    for (const char* name : {"customresultstext1", "customresultstext2", "customresultstext3"})
        script.fillText(results, "[" + std::string(name) + "]", replaceAll(script.jobTag(name), "\r\n", "<br/>"));
}

// The logo at its own size, when the output holds the author's picture, else the suite's own.
void writeLogo(ScriptParts& script)
{
    int width = defaultLogoWidth, height = defaultLogoHeight;
    // "0" means that no logo was chosen. The defaults of 80 by 72 are set first and are replaced
    // only when the picture passes both tests.
    if (const std::string logo = script.jobTag("LogoFileAbs"); logo != "0" && isPublishablePicture(logo))
        script.run.exporter.pictureSize(logo, width, height);
    // The file name is the same for every logo; only the size varies.
    script.addCode(results, "resultsText += '<img src=\"buttons/owl.gif\" width=\"" + std::to_string(width)
                                + "\" height=\"" + std::to_string(height) + "\" border=\"0\">';\r\n");
    // This cell and its centred div stay open for the lines of writeLogoText, which therefore has
    // to be called next.
    script.addCode(results, "resultsText += '</td> <td><div align=\"center\">';\r\n");
}

void writeResultsSender(ScriptParts& script)
{
    switch (script.run.exporter.outputKind) {
    case ovExport::siteFile: script.addBlock(results, "18gserver"); break;
    // For this kind of output the code comes from the job's own configuration text, under the same
    // name as the site file's block.
    case ovExport::customSiteFile: script.addCode(results, getTag(script.run.job.configText, "18gserver")); break;
    default: script.addBlock(results, "18g"); break;
    }
    // The counterpart of the 18represent_a block that writeResultsCode fills in under the same
    // setting. Change both tests together, or one half would be written without the other.
    if (script.jobSetting("representFailedQs", 0) == 1) {
        script.addBlock(results, "18represent_b");
        // The stored number is multiplied by 60, so the default of 2 is written as 120. The fill
        // follows the block that brings the placeholder.
        script.fillCode(results, "[representextramins]", std::to_string(script.jobSetting("representextramins", 2) * 60));
    }
}

// A pop-up test closes its own window from the results page; any other test only says how to
// leave it.
void fillCloseButton(ScriptParts& script)
{
    if (script.run.exporter.popUpMode) {
        // The order matters: the button's own markup brings the caption's placeholder, so the
        // caption can only be filled afterwards.
        script.fillCode(results, "[ovM closecode ovM]",
                        "<br><input type=\"button\" style=\"width:150px;\" value=\"[ovM close ovM]\" "
                        "onClick=\"parent.window.close();\">");
        // The caption stands in an attribute inside a script string.
        script.fillText(results, "[ovM close ovM]", webescape::htmlAttribute(languageText(script, 1093)));
    } else {
        // Here the sentence fills the caption's placeholder already in the part, and the button's
        // placeholder is emptied so that no trace of it remains in the script.
        script.fillLanguageText(results, "[ovM close ovM]", 1140);
        script.fillCode(results, "[ovM closecode ovM]", "");
    }
}

void fillPageWords(ScriptParts& script)
{
    fillLanguageTexts(script, {{"[ovM m0 ovM]", 1094}, {"[ovM m1 ovM]", 1095}, {"[ovM m2 ovM]", 1096},
                               {"[ovM tmwrn1 ovM]", 1132}, {"[ovM tmwrn2 ovM]", 1133}});
    // Takes the charset, the same value that the question pages declare in their content type.
    script.fillText(results, "[ovM htlangTag ovM]", script.run.exporter.htmlCharset);
    // Numbers 1 to 6 pair each placeholder with the block of the same number, s1 with ovRSS1. A
    // placeholder that arrives inside one of these blocks can only be filled by the calls below,
    // since those above have already run.
    for (int n = 1; n <= 6; ++n)
        script.fillCode(results, "[ovM s" + std::to_string(n) + " ovM]",
                        templateBlock(script, "ovRSS" + std::to_string(n), 'h'));
    fillLanguageTexts(script, {{"[ovM Author ovM]", 1127}, {"[ovM Created ovM]", 1128}, {"[ovM rsults ovM]", 1008}});
    // The colon is added here, which is why this word does not go through fillLanguageTexts with
    // the others.
    script.fillText(results, "[ovM Score ovM]", languageText(script, 1062) + ":");
    fillLanguageTexts(script, {{"[ovM omo ovM]", 1129}, {"[ovM pcw ovM]", 1120}, {"[ovM atm ovM]", 1121},
                               {"[ovM Started ovM]", 1122}, {"[ovM Ended ovM]", 1123}, {"[ovM usra ovM]", 1124},
                               {"[ovM Print ovM]", 1125}});
    fillCloseButton(script);
    fillLanguageTexts(script, {{"[ovM home ovM]", 1099}, {"[ovM cgry ovM]", 1100}, {"[ovM 1180 ovM]", 1180},
                               {"[ovM 1181 ovM]", 1181}, {"[ovM 1182 ovM]", 1182}, {"[ovM 1183 ovM]", 1183}});
}

} // namespace

void writeLogoText(ScriptParts& script, std::string_view webAddress)
{
    const std::string logoText = script.jobTag("LogoText");
    // Empty and "0" both mean no text by the author. A text replaces the product line and the web
    // address together.
    if (!logoText.empty() && logoText != "0") {
        addResultsLine(script, "<p>", logoText, "</p>");
        return;
    }
    addResultsLine(script, "<p><font size=\"-1\">", productName, "</font></p>");
    if (webAddress.empty())
        return;
    // Escaped in two layers, HTML first and the script string second, because the browser undoes
    // them the other way round: it reads the script, then the HTML that the script builds. The
    // address needs attribute escaping in the link and text escaping where it is shown.
    const auto held = [&script](const std::string& text) { return script.values.hold(webescape::scriptString(text)); };
    script.addCode(results, "resultsText += '<p><font size=\"-1\"><a href=\"" + held(webescape::htmlAttribute(webAddress))
                                + "\" target=\"_blank\" rel=\"noopener\">" + held(webescape::htmlText(webAddress))
                                + "</a></font></p>';\r\n");
}

void writeResultsCode(ScriptParts& script)
{
    const int kind = script.run.exporter.outputKind;
    const bool survey = script.run.isSurvey();
    script.addBlock(results, "18a");
    // The call has to land between 18a and 18b, since code is added in the order of these
    // statements.
    if (kind == ovExport::scormPackage)
        script.addCode(results, "\r\nLMSEndCall();");
    script.addBlock(results, "18b");
    if (!survey)
        script.addBlock(results, "18c");
    script.addBlock(results, "18d");
    if (kind == ovExport::siteFile)
        script.addBlock(results, "18dserver");
    writeResultsHeading(script);

    // Filled even when the setting is off, with nothing, so that the placeholder does not stay in
    // the script.
    script.fillCode(results, "[representFailedQs]",
                    script.jobSetting("representFailedQs", 0) == 1 ? templateBlock(script, "18represent_a") : "");
    script.fillLanguageText(results, "[ovM reviewQs ovM]", 1178);
    // Without settings of its own a job gets the range 0 to 70.
    fillSetting(script, "[ovM reviewQmin ovM]", "reviewQmin", 0);
    fillSetting(script, "[ovM reviewQmax ovM]", "reviewQmax", 70);
    fillLanguageTexts(script, {{"[ovM 1033 ovM]", 1033}, {"[ovM 1036 ovM]", 1036}, {"[ovM 1179 ovM]", 1179},
                               {"[ovM 1131 ovM]", 1131}, {"[ovM 1184 ovM]", 1184}});

    // Either setting is enough. A site file whose test runs as a pop-up or an exam takes the plain
    // 18f, as does every other kind of output, the custom site file included.
    const bool ownWindow = script.jobSetting("popUpWindow", 0) != 0 || script.jobSetting("isExam", 0) != 0;
    script.addBlock(results, kind == ovExport::siteFile && !ownWindow ? "18fserver" : "18f");
    fillCustomResultsTexts(script);
    writeLogo(script);
    writeLogoText(script, projectWebAddress);
    writeResultsSender(script);
    // Comes last because its words may stand in any block of the part, including those that
    // writeResultsSender has just added.
    fillPageWords(script);
}

void writeDateWords(ScriptParts& script)
{
    script.addBlock(dates, "20a");
    // The weekdays run from Sunday at 1101 to Saturday at 1107, and number n of the rest has text
    // 1107 + n: 3 gives 1110 and 12 gives 1119.
    constexpr std::pair<std::string_view, int> words[] = {
        {"[ovM Su ovM]", 1101}, {"[ovM M ovM]", 1102},  {"[ovM Tu ovM]", 1103},  {"[ovM W ovM]", 1104},
        {"[ovM Th ovM]", 1105}, {"[ovM F ovM]", 1106},  {"[ovM Sa ovM]", 1107},  {"[ovM 1 ovM]", 1108},
        {"[ovM 2 ovM]", 1109},  {"[ovM 3 ovM]", 1110},  {"[ovM 4 ovM]", 1111},   {"[ovM 5 ovM]", 1112},
        {"[ovM 6 ovM]", 1113},  {"[ovM 7 ovM]", 1114},  {"[ovM 8 ovM]", 1115},   {"[ovM 9 ovM]", 1116},
        {"[ovM 10 ovM]", 1117}, {"[ovM 11 ovM]", 1118}, {"[ovM 12 ovM]", 1119}};
    // Each placeholder is matched with its brackets, so filling number 1 does not touch 10, 11 or
    // 12.
    for (const auto& [placeholder, number] : words)
        script.fillLanguageText(dates, placeholder, number);
}
