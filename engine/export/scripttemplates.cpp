// The script templates of web output: named blocks of HTML, JavaScript and PHP kept in four
// files of the program folder, which a job's substitute blocks may replace, with the
// placeholders that every block of a kind shares filled in.
#include "ovexport.h"

#include "ovfile.h"
#include "paths.h"
#include "programfolder.h"
#include "tagtext.h"
#include "textoperations.h"

#include <utility>

namespace {

enum Template { php, html, js, docs };
constexpr std::array<const char*, 4> templateFiles{"php.ovc", "html.ovc", "js.ovc", "docs.ovc"};

Template templateOf(char kind)
{
    switch (kind) {
    case 'p':
        return php;
    case 'h':
        return html;
    case 'd':
        return docs;
    default:
        return js;
    }
}

// The variable names of the results scripts that every PHP page has shortened, in this order.
constexpr std::array<std::string_view, 27> longPhpVariables{
    "$totalUsers",          "$usercount",           "$numUsersInTotal",       "$summaryText",
    "$qelementtypes",       "$totalMaxInTotal",     "$totalScoreInTotal",     "$totalPercentInTotal",
    "$numUsersComplete",    "$totalMaxComplete",    "$totalScoreComplete",    "$totalPercentComplete",
    "$numUsersIncomplete",  "$totalMaxIncomplete",  "$totalScoreIncomplete",  "$totalPercentIncomplete",
    "$questionsArray",      "$numQuestionUsers",    "$resultsAdded",          "$subfolder",
    "$resultsfolder",       "$filecomplete",        "$quseranswerarray",      "$noresponse",
    "$itemMax",             "$colourbreaks",        "$qmarker"};

} // namespace

void ovExport::loadScriptTemplates()
{
    const std::string folder = paths::join(platform::programFolder(), "Settings/Scripts/");
    for (std::size_t t = 0; t < templateFiles.size(); ++t)
        scriptTemplates[t] = ovOpen(folder + templateFiles[t]);
    const std::string version = versionTexts.fileDescription + " " + versionTexts.fileVersion;
    styleSheetBlock = getTag(scriptTemplates[html], "ovMStyleSheet");
    genTag = replaceAll(getTag(scriptTemplates[html], "ovMGenTag"), "[version]", version);
    genTagQuoted = replaceAll(getTag(scriptTemplates[html], "ovMGenTagQuoted"), "[version]", version);
}

std::string ovExport::scriptBlock(char kind, std::string_view name)
{
    if (scriptTemplates[html].empty())
        loadScriptTemplates();
    std::string block = kind == 'd' ? std::string() : getTag(substitutes, name);
    if (block.empty())
        block = getTag(scriptTemplates[templateOf(kind)], name);
    return fillCommonPlaceholders(kind, std::move(block));
}

std::string ovExport::fillCommonPlaceholders(char kind, std::string block) const
{
    // One placeholder after the other over the whole text: a value that brings in a placeholder
    // of a later step gets it filled too.
    using Step = std::pair<std::string_view, const std::string*>;
    block = replaceAll(block, "[ovslash]", "//");
    if (kind == 'p')
        for (const auto& [placeholder, value] : {Step{"[ovM copyright ovM]", &versionTexts.legalCopyright},
                                                 Step{"[ovM resultsfolder ovM]", &resultsFolderName},
                                                 Step{"[ovM randomUserlistName ovM]", &randomUserlistName},
                                                 Step{"[ovM ovGenTagQuoted ovM]", &genTagQuoted},
                                                 Step{"[ovM id ovM]", &testId},
                                                 Step{"[ovM style ovM]", &styleSheetBlock},
                                                 Step{"[ovM htmlTag ovM]", &htmlCharset},
                                                 Step{"[ovM linkback ovM]", &linkBackText},
                                                 Step{"[ovM nodatamessage ovM]", &noDataMessage},
                                                 Step{"[ovM secblocked ovM]", &secBlockedMessage}})
            block = replaceAll(block, placeholder, *value);
    else if (kind == 'h')
        for (const auto& [placeholder, value] : {Step{"[ovM ovGenTag ovM]", &genTag}, Step{"[ovM style ovM]", &styleSheetBlock}})
            block = replaceAll(block, placeholder, *value);
    return block;
}

std::string ovExport::renamePhpVariables(std::string text)
{
    for (std::size_t i = 0; i < longPhpVariables.size(); ++i)
        text = replaceAll(text, longPhpVariables[i], "$ov" + std::to_string(i) + "p");
    return text;
}
