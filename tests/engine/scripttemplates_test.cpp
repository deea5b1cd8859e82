// The script templates: which block a writer gets (substitute or template, by kind), which
// common placeholders are filled and in what order, the renaming of the results scripts'
// variables, when the template files are read, and that broken files give blocks, never a crash.
#include "ovexport.h"

#include "filebytes.h"
#include "ovfile.h"
#include "programfolder.h"
#include "reportlog.h"
#include "testenvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Fixture that makes a temporary folder the program folder, so that a test decides which template
// files exist and what they hold. A test saves its templates, sets the exporter's fields and then
// asks for blocks by kind letter and name. The exporter may keep what it has read, so the order of
// writing and asking matters. The program folder is a setting outside the fixture and must be put
// back at the end.
class ScriptTemplates : public testing::Test {
protected:
    ScriptTemplates()
    {
        std::filesystem::create_directories(scripts());
        platform::setProgramFolder(dir.path().toStdString() + "/");
        exporter.versionTexts = {"Orvandel Engine", "1.2.3.4", "(C) the makers"};
    }
    // Runs before the members are destroyed, so the setting no longer names the temporary folder
    // when that folder is removed. Without it, later tests in the same process would look for
    // their templates there.
    ~ScriptTemplates() override { platform::setProgramFolder(testenv::programFolder()); }

    std::string scripts() const { return dir.path().toStdString() + "/Settings/Scripts/"; }
    // A failed save marks the test as failed but returns only from this helper; the calling test
    // runs on.
    void writeTemplate(const std::string& name, const std::string& text) { ASSERT_TRUE(saveOvFile(text, scripts() + name)); }

    QTemporaryDir dir;
    ovExport exporter;
};

TEST_F(ScriptTemplates, ASubstituteTakesThePlaceOfTheTemplatesBlockButNeverOfADocsBlock)
{
    // ovMEditAmend stands before ovMEdit on purpose: a search for the mere beginning of the tag
    // would hit the longer name first and return "amend" for ovMEdit.
    writeTemplate("php.ovc", "<ovMEditAmend>amend</ovMEditAmend><ovMEdit>edit</ovMEdit><ovMEmpty>template</ovMEmpty>"
                             "<ovMOnly>only in the template</ovMOnly>");
    writeTemplate("html.ovc", "<ovStartPage>start</ovStartPage>");
    writeTemplate("js.ovc", "<ovScript>script</ovScript>");
    writeTemplate("docs.ovc", "<ovMEdit>docs</ovMEdit>");
    // One string of substitutes serves the kinds p, h and j alike, which is why ovMEdit is also
    // found for j although js.ovc has no such block.
    exporter.substitutes = "<ovMEdit>substitute</ovMEdit><ovMEmpty></ovMEmpty><ovStartPage>own start</ovStartPage>"
                           "<ovNew>new block</ovNew>";
    const struct {
        char kind;
        const char* name;
        const char* block;
    } rows[] = {
        {'p', "ovMEdit", "substitute"},
        {'p', "ovMEmpty", "template"}, // present but empty: as if absent
        {'p', "ovMOnly", "only in the template"},
        {'p', "ovMEditAmend", "amend"}, // a name that begins another is found exactly
        {'p', "ovNew", "new block"},    // a substitute needs no template block
        {'h', "ovStartPage", "own start"},
        {'j', "ovScript", "script"},
        {'x', "ovScript", "script"}, // any other letter reads the js template
        {'j', "ovMEdit", "substitute"},
        {'d', "ovMEdit", "docs"},
        {'d', "ovNew", ""},
        {'h', "ovMOnly", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(exporter.scriptBlock(row.kind, row.name), row.block) << row.kind << " " << row.name;
}

TEST_F(ScriptTemplates, CommonPlaceholdersAreFilledInTheirOrderPerKind)
{
    // The style sheet brings in placeholders of earlier and later steps.
    writeTemplate("html.ovc", "<ovMStyleSheet><style>[ovM htmlTag ovM] [ovM id ovM]</style></ovMStyleSheet>"
                              "<ovMGenTag><meta content=\"Orvandel [version]\"></ovMGenTag>"
                              "<ovMGenTagQuoted>\\\"Orvandel [version]\\\"</ovMGenTagQuoted>"
                              "<ovPage>[ovslash] [ovM ovGenTag ovM] [ovM style ovM] [ovM title ovM]</ovPage>");
    // The same text goes into three templates, so that any difference in the results comes from
    // the kind alone.
    const std::string all = "[ovslash]|[ovM copyright ovM]|[ovM resultsfolder ovM]|[ovM randomUserlistName ovM]|"
                            "[ovM ovGenTagQuoted ovM]|[ovM id ovM]|[ovM style ovM]|[ovM htmlTag ovM]|"
                            "[ovM linkback ovM]|[ovM nodatamessage ovM]|[ovM secblocked ovM]|[ovM ovGenTag ovM]";
    writeTemplate("php.ovc", "<ovMLog>" + all + "</ovMLog>");
    writeTemplate("js.ovc", "<ovScript>" + all + "</ovScript>");
    writeTemplate("docs.ovc", "<ovManifest>" + all + "</ovManifest>");
    exporter.htmlCharset = "windows-1252";
    exporter.resultsFolderName = "rf12v";
    exporter.randomUserlistName = "r34ls";
    exporter.testId = "ovABC";
    exporter.linkBackText = "Back";
    exporter.noDataMessage = "No data";
    exporter.secBlockedMessage = "Blocked";

    // The style sheet's own placeholders show the order: its htmlTag is filled because that step
    // comes after the style step, while its id stays because the id step is already over. The id
    // in the block itself is filled.
    EXPECT_EQ(exporter.scriptBlock('p', "ovMLog"),
              "//|(C) the makers|rf12v|r34ls|\\\"Orvandel Orvandel Engine 1.2.3.4\\\"|ovABC|"
              "<style>windows-1252 [ovM id ovM]</style>|windows-1252|Back|No data|Blocked|[ovM ovGenTag ovM]");
    // A page gets only the slashes, the generator tag and the style sheet, so even the htmlTag
    // brought in by the style sheet stays for others to fill.
    EXPECT_EQ(exporter.scriptBlock('h', "ovPage"),
              "// <meta content=\"Orvandel Orvandel Engine 1.2.3.4\"> <style>[ovM htmlTag ovM] [ovM id ovM]</style> "
              "[ovM title ovM]");
    // Takes the leading [ovslash] off and puts its two slashes there; every other placeholder must
    // come back untouched.
    const std::string slashesOnly = "//" + all.substr(std::string("[ovslash]").size());
    EXPECT_EQ(exporter.scriptBlock('j', "ovScript"), slashesOnly);
    EXPECT_EQ(exporter.scriptBlock('d', "ovManifest"), slashesOnly);
    EXPECT_EQ(exporter.genTag, "<meta content=\"Orvandel Orvandel Engine 1.2.3.4\">");
}

TEST_F(ScriptTemplates, TheResultsScriptsVariablesGetShortNames)
{
    // Names are matched as plain text, case included and with no regard to where a word ends:
    // $itemMaxima begins with $itemMax, number 24, and so becomes $ov24pima.
    const struct {
        const char* text;
        const char* renamed;
    } rows[] = {
        {"$totalUsers = $usercount;", "$ov0p = $ov1p;"},
        {"$qmarker[$itemMax]", "$ov26p[$ov24p]"},
        {"$itemMaxima", "$ov24pima"},
        {"$ItemMax $TOTALUSERS", "$ItemMax $TOTALUSERS"},
        {"$resultsfolder/$subfolder/$filecomplete", "$ov20p/$ov19p/$ov21p"},
        {"echo 'no variable of ours';", "echo 'no variable of ours';"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ovExport::renamePhpVariables(row.text), row.renamed) << row.text;

    // The position in this list is the number in the short name, counted from 0: $subfolder is the
    // twentieth and becomes $ov19p. Moving an entry changes the expected names of all those
    // between its old and new place.
    const char* names[] = {"$totalUsers", "$usercount", "$numUsersInTotal", "$summaryText", "$qelementtypes",
                           "$totalMaxInTotal", "$totalScoreInTotal", "$totalPercentInTotal", "$numUsersComplete",
                           "$totalMaxComplete", "$totalScoreComplete", "$totalPercentComplete", "$numUsersIncomplete",
                           "$totalMaxIncomplete", "$totalScoreIncomplete", "$totalPercentIncomplete", "$questionsArray",
                           "$numQuestionUsers", "$resultsAdded", "$subfolder", "$resultsfolder", "$filecomplete",
                           "$quseranswerarray", "$noresponse", "$itemMax", "$colourbreaks", "$qmarker"};
    std::string text, renamed;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        text += std::string(names[i]) + ";";
        renamed += "$ov" + std::to_string(i) + "p;";
    }
    EXPECT_EQ(ovExport::renamePhpVariables(text), renamed);
}

TEST_F(ScriptTemplates, WithoutAnHtmlTemplateEveryCallReadsTheFilesAgain)
{
    writeTemplate("php.ovc", "<ovMLog>first</ovMLog>");
    EXPECT_EQ(exporter.scriptBlock('p', "ovMLog"), "first");
    writeTemplate("php.ovc", "<ovMLog>second</ovMLog>");
    EXPECT_EQ(exporter.scriptBlock('p', "ovMLog"), "second");
    // With no html.ovc there is nothing to take these two from, though blocks of php.ovc are
    // already being served.
    EXPECT_TRUE(exporter.genTag.empty());
    EXPECT_TRUE(exporter.styleSheetBlock.empty());

    // Once an html template is there, the run keeps what it read, through later jobs too.
    writeTemplate("html.ovc", "<ovMGenTag>no version here</ovMGenTag>");
    // This call reads the html template along with the "second" php text, and from here on both
    // are kept; the "third" text written next is never seen.
    EXPECT_EQ(exporter.scriptBlock('p', "ovMLog"), "second");
    writeTemplate("php.ovc", "<ovMLog>third</ovMLog>");
    std::string jobText = "<TestName>Next</TestName>";
    // Starts another job on the same exporter, which must not drop the templates already read.
    exporter.prepareTest("", false, true, ovExport::wholeTest, jobText, PreparationSources{});
    EXPECT_EQ(exporter.scriptBlock('p', "ovMLog"), "second");
    EXPECT_EQ(exporter.genTag, "no version here");
}

// Template files and substitutes are data that anyone may have edited: cut off, with tags
// missing, nested or repeated, or holding a huge block. Each must give a block or an empty one.
TEST_F(ScriptTemplates, BrokenTemplatesAndSubstitutesGiveBlocksNeverACrash)
{
    testenv::ReportLog reports; // damaged envelopes are reported, not shown
    // Among these is a style sheet that holds its own placeholder, once and twice: filling until
    // none is left would never end, and with two the text would grow at each round.
    const std::string texts[] = {
        "<ovMLog>unclosed",
        "</ovMLog>closed first<ovMLog>",
        "<ovMLog><ovMLog>nested</ovMLog></ovMLog>",
        "<ovMLog>" + std::string(1 << 20, 'x') + "[ovM style ovM]</ovMLog><ovMStyleSheet>[ovM style ovM]</ovMStyleSheet>",
        "<ovMStyleSheet>[ovM style ovM][ovM style ovM]</ovMStyleSheet><ovMGenTag>[version][version]</ovMGenTag>",
        "<<>><ovM</ovM><>",
        std::string("\0<ovMLog>\xFF\0</ovMLog>", 19),
        "",
    };
    // Each text sealed in the envelope as the build writes it, and some sealed files damaged.
    std::vector<std::string> files;
    for (const std::string& text : texts) {
        ASSERT_TRUE(saveOvFile(text, scripts() + "sealed.ovc"));
        files.push_back(filebytes::read(scripts() + "sealed.ovc").value_or(""));
    }
    // A copy, not a reference: the push_back calls below may move the vector's elements.
    const std::string sealed = files.front();
    for (std::size_t cut : {std::size_t{1}, std::size_t{4}, sealed.size() / 2, sealed.size() - 1})
        files.push_back(sealed.substr(0, cut));
    // Changes one byte in the middle and keeps the length, so this damage, unlike the cuts, can't
    // be told by size.
    std::string flipped = sealed;
    flipped[flipped.size() / 2] ^= 0x55;
    files.push_back(flipped);

    for (std::size_t k = 0; k < files.size(); ++k) {
        // A new exporter for each file, as one that has read an html template would go on serving
        // the earlier texts.
        ovExport fresh;
        // Written as raw bytes, since saveOvFile would seal the damaged data again into a sound
        // envelope.
        for (const char* name : {"php.ovc", "html.ovc", "js.ovc", "docs.ovc"})
            ASSERT_TRUE(filebytes::write(scripts() + name, files[k]).ok);
        // The first eight entries come from the texts, so the plain text serves as substitutes;
        // the damaged ones after them have no text of their own and give their raw bytes.
        fresh.substitutes = k < std::size(texts) ? texts[k] : files[k];
        for (const char kind : {'p', 'h', 'j', 'd'})
            for (const char* name : {"ovMLog", "ovMStyleSheet", "ovMGenTag", "ovM", ""}) {
                const std::string block = fresh.scriptBlock(kind, name);
                // The limit catches placeholders filled over and over: one style sheet put into a
                // block fits within twice the file's size, and the 64 leaves room for short files.
                EXPECT_LE(block.size(), 2 * files[k].size() + 64) << k << kind << name;
            }
    }
    EXPECT_FALSE(reports.messages.empty()) << "the damaged files are reported";
}

} // namespace
