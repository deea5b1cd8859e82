// The parts of the control script: which blocks and fixed texts each part gets under which
// settings and output kinds, the placeholders filled, the classification conflict, the random
// order of the parts, and the real templates leaving no placeholder behind.
#include "scriptparts.h"

#include "controlscript.h"
#include "controlscriptfixture.h"
#include "exportertemplates.h"
#include "fixedrandom.h"
#include "scriptvalues.h"
#include "testenvironment.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using webtest::ControlScriptFixture;
using Parts = std::array<std::string, ScriptParts::count>;

// The parts for a job, values put back, with the slider's track starting at 45.
Parts partsOf(ControlScriptFixture& fixture)
{
    ScriptValues values;
    ScriptParts script{fixture.run, values};
    ControlBar bar;
    bar.sliderStart = 45;
    fillScriptParts(script, bar);
    Parts parts;
    for (std::size_t n = 0; n < parts.size(); ++n)
        parts[n] = values.putBack(script.parts[n]);
    return parts;
}

// The parts of a plain web test with every setting at its default.
Parts defaultParts()
{
    Parts parts;
    const std::map<std::size_t, std::string> filled{
        {0, "(0a)(0c)(0e T1130)"},
        {1, "(1a)"},
        {2, "(2a)"},
        {3, "(3a)(3c)"},
        {4, "(4a)"},
        {5, "function positionSlider() {\r\n(5a 45)}\r\n"},
        {6, "(6a)"},
        {8, "(8a 45)"},
        {9, "(9a 45)"},
        {10, "(10a)(10b)}\r\n\r\n(10c)"},
        {12, "(12a)"},
        {13, "(13a  T1184)"},
        {14, "function ovra() {\r\n(14a T1131 T1126)"},
        {15, "(15a)"},
        {17, "(17a T1073)}\r"},
        {19, "(19a Complete)"},
        {21, "(21a)(21b)(21c)"},
        {22, "(22a)"},
        {23, "(23a)"},
    };
    for (const auto& [n, text] : filled)
        parts[n] = text;
    return parts;
}

TEST(ScriptParts, EachPartHoldsItsBlocksForTheSettingsAndOutputKind)
{
    const struct {
        const char* name;
        int kind;
        int createChoice; // 0: the kind's own
        bool survey;
        std::string jobText;
        std::map<std::size_t, std::string> changed; // the parts that differ from the defaults
    } rows[] = {
        {"plain web test", ovExport::webTest, 0, false, "", {}},
        {"server scripts without results scripts", ovExport::webTest, 2, false, "<phpResults>0</phpResults>", {}},
        {"server scripts with results scripts", ovExport::webTest, 2, false, "<phpResults>1</phpResults>",
         {{0, "(0a)(0c)(0review)(0e T1130)"}, {17, "(17a T1073)(17b)}\r"}}},
        {"results scripts need the server job", ovExport::webTest, 0, false, "<phpResults>1</phpResults>", {}},
        {"SCORM package", ovExport::scormPackage, 0, false, "",
         {{0, "(ScormAPI)(ScormState)(0a)(0c)(0Scorm T1097 T1098)(0e T1130)"}, {17, "(17a T1073)(17Scorm)}\r"}}},
        {"site file", ovExport::siteFile, 0, false, "",
         {{0, "(0a)(0cserver)(0dserver)(0e T1130)"}, {17, "(17a T1073)(17bServer)}\r"}}},
        {"site file with its own suffix", ovExport::customSiteFile, 0, false, "", {{17, "(17a T1073)server code;}\r"}}},
        {"log-on", ovExport::webTest, 0, false, "<usersLogOn>1</usersLogOn>", {{0, "(0a)(0b)(0c)(0d)(0e T1130)"}}},
        {"log-on of a site file", ovExport::siteFile, 0, false, "<usersLogOn>1</usersLogOn>",
         {{0, "(0a)(0b)(0cserver)(0dserver)(0d)(0e T1130)"}, {17, "(17a T1073)(17bServer)}\r"}}},
        {"survey", ovExport::webTest, 0, true, "", {{10, "(10a)}\r\n\r\n"}, {21, "(21a)(21c)"}}},
        {"reset button", ovExport::webTest, 0, false, "<resetSButton>1</resetSButton>", {{11, "(11a)(11b)(11c)"}}},
        {"reset button in a survey", ovExport::webTest, 0, true, "<resetSButton>2</resetSButton>",
         {{10, "(10a)}\r\n\r\n"}, {11, "(11a)(11c)"}, {21, "(21a)(21c)"}}},
        {"subtitles", ovExport::webTest, 0, false, "<subTbutton>1</subTbutton>",
         {{3, "(3a)(3c)(3d)"}, {14, "function ovra() {\r\nsubSwitch();(14a T1131 T1126)"}}},
        {"correct answers inserted", ovExport::webTest, 0, false, "<insertCorrectAnswers>1</insertCorrectAnswers>",
         {{13, "(13a cnk26(); T1184)"}, {16, "(16a)"}}},
        {"correct answers inserted, other than 1", ovExport::webTest, 0, false,
         "<insertCorrectAnswers>2</insertCorrectAnswers>", {{13, "(13a cnk26(); T1184)"}}},
        {"cheating", ovExport::webTest, 0, false, "<allowCheating>1</allowCheating>", {{16, "(16a)"}}},
        {"show-answer", ovExport::webTest, 0, false, "<ShowAnswer>1</ShowAnswer>", {{16, "(16a)"}}},
        {"slider line only", ovExport::webTest, 0, false, "<sliderStatus>1</sliderStatus>",
         {{5, "function positionSlider() {\r\n}\r\n"}}},
        {"unfinished-questions menu", ovExport::webTest, 0, false, "<unfinishedMenu>1</unfinishedMenu>",
         {{5, "function positionSlider() {\r\n(5a 45)(5b 45)}\r\n"}}},
        {"classification", ovExport::webTest, 0, false, "<classifyResults>if (qUser > 1) x = 'A';</classifyResults>",
         {{3, "(3a)(3b if (qUser > 1) x = 'A';)(3c)"}}},
        {"classification with results scripts only", ovExport::webTest, 2, false,
         "<classifyResults>x</classifyResults><phpResults>1</phpResults>",
         {{0, "(0a)(0c)(0review)(0e T1130)"}, {3, "(3a)(3b x)(3c)"}, {17, "(17a T1073)(17b)}\r"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ControlScriptFixture fixture(row.kind);
        if (row.createChoice)
            fixture.job.createChoice = row.createChoice;
        fixture.exporter.surveyMode = row.survey;
        fixture.job.jobText = row.jobText;
        fixture.job.configText = "<17bServer>server code;</17bServer><18gserver>other</18gserver>";
        Parts expected = defaultParts();
        for (const auto& [n, text] : row.changed)
            expected[n] = text;
        const Parts parts = partsOf(fixture);
        for (std::size_t n = 0; n < parts.size(); ++n) {
            if (n == 18 || n == 20) // the results code, tested on its own
                continue;
            EXPECT_EQ(parts[n], expected[n]) << "part " << n;
        }
        EXPECT_TRUE(fixture.messages.empty());
    }
}

// Classifying results and logging candidates on to the results scripts do not go together: the
// author is told once, and the classification code (with its placeholder) is left out.
TEST(ScriptParts, TheClassificationConflictIsShownOnceAndLeavesTheClassificationOut)
{
    ControlScriptFixture fixture;
    fixture.job.createChoice = 2;
    fixture.job.jobText = "<classifyResults>grade();</classifyResults><phpResults>1</phpResults><usersLogOn>1</usersLogOn>";
    const Parts parts = partsOf(fixture);
    EXPECT_EQ(fixture.messages, std::vector<std::string>{std::string(classificationConflictMessage)});
    EXPECT_EQ(parts[3], "(3a)(3c)");
    for (const std::string& part : parts)
        EXPECT_EQ(part.find("3b"), std::string::npos);
}

// A language text goes into a script string whatever it holds, and the placeholder of a block
// added after the fill stays.
TEST(ScriptParts, LanguageTextsAreScriptStringsAndLaterBlocksKeepTheirPlaceholders)
{
    ControlScriptFixture fixture;
    fixture.job.messageText = [](int n) { return n == 1184 ? std::string("Can't \"see\" </script>\r\nit") : ""; };
    fixture.templates.placeholders["12a"] = "[ovM browerror ovM]";
    fixture.templates.placeholders["21c"] = "[ovM srtlen ovM]";
    const Parts parts = partsOf(fixture);
    EXPECT_EQ(parts[13], "(13a  Can\\'t \\\"see\\\" <\\/script>\\r\\nit)");
    EXPECT_EQ(parts[12], "(12a [ovM browerror ovM])") << "another part's placeholder";
    EXPECT_EQ(parts[21], "(21a)(21b)(21c [ovM srtlen ovM])");
}

// The parts come in the order in which the draws first hit them, empty parts passed over; a part
// the draws never hit is not lost.
TEST(ScriptParts, PartsComeInTheOrderOfTheirFirstDraws)
{
    Parts parts;
    for (std::size_t n = 0; n < parts.size(); ++n)
        parts[n] = n == 7 ? "" : "<" + std::to_string(n) + ">";
    const std::vector<std::uint32_t> draws = {5, 5, 7, 0, 23, 29, 12};
    std::size_t next = 0;
    testenv::FixedRandom random([&](std::uint32_t bound) {
        EXPECT_EQ(bound, 24u);
        return next < draws.size() ? draws[next++] : 3;
    });
    EXPECT_EQ(partsInRandomOrder(parts), "<5><0><23><12><3><1><2><4><6><8><9><10><11><13><14><15><16><17><18><19><20><21><22>");
    for (const std::string& part : parts)
        EXPECT_EQ(part, "");
}

// Two exports of one test with other draws of the parts give their parts in other orders after
// the same declarations (the names drawn alike in both).
TEST(ScriptParts, TwoSequencesGiveTwoOrdersAfterEqualDeclarations)
{
    const auto scriptFor = [](std::uint32_t step) {
        ControlScriptFixture fixture;
        fixture.lists.qElementsListG = "[\"F0\"], ";
        std::uint32_t name = 0, part = 0;
        testenv::FixedRandom random([&](std::uint32_t bound) { return bound == 24 ? (part += step) : name++; });
        return writeControlScript(fixture.run).script;
    };
    const std::string first = scriptFor(1), second = scriptFor(5);
    const std::string lastDeclaration = "var LMSStudentName = \"\";\r";
    const std::size_t partsStart = first.find(lastDeclaration) + lastDeclaration.size();
    ASSERT_GT(partsStart, lastDeclaration.size());
    EXPECT_EQ(first.substr(0, partsStart), second.substr(0, partsStart));
    EXPECT_NE(first, second);
    EXPECT_EQ(first.substr(partsStart, 28), "(1a)(2a)(3a)(3c)(4a)function") << "steps of 1: part 0 comes last";
    EXPECT_EQ(second.substr(partsStart, 44), "function positionSlider() {\r\n(5a 45)}\r\n(10a)") << "steps of 5";
}

// The templates of the program folder, as the engine's web jobs read them.
using ProgramTemplates = ExporterTemplates;

// The templates we ship fill every placeholder they carry, under every combination of settings
// that chooses blocks, and no held value is left behind as a marker.
TEST(ScriptParts, TheShippedTemplatesLeaveNoPlaceholder)
{
    const struct {
        int kind;
        const char* jobText;
    } rows[] = {
        {ovExport::webTest, ""},
        {ovExport::webTest, "<isSurvey>1</isSurvey><resetSButton>1</resetSButton>"},
        {ovExport::webTest, "<usersLogOn>1</usersLogOn><phpResults>1</phpResults><classifyResults>x = 1;</classifyResults>"},
        {ovExport::scormPackage, "<resetSButton>1</resetSButton><subTbutton>1</subTbutton><allowCheating>1</allowCheating>"},
        {ovExport::siteFile, "<usersLogOn>1</usersLogOn><sliderStatus>3</sliderStatus><unfinishedMenu>1</unfinishedMenu>"
                             "<timerDisplay>1</timerDisplay>"},
        {ovExport::customSiteFile, "<insertCorrectAnswers>1</insertCorrectAnswers><ShowAnswer>1</ShowAnswer>"},
    };
    for (const auto& row : rows) {
        ControlScriptFixture fixture(row.kind);
        ProgramTemplates templates(fixture.exporter);
        fixture.job.templates = &templates;
        fixture.job.jobText = row.jobText;
        fixture.exporter.surveyMode = fixture.job.jobText.find("<isSurvey>1") != std::string::npos;
        if (row.kind == ovExport::webTest && fixture.job.jobText.find("phpResults") != std::string::npos)
            fixture.job.createChoice = 2;
        const std::string script = writeControlScript(fixture.run).script;
        EXPECT_EQ(script.find("[ovM "), std::string::npos) << row.kind << " " << row.jobText;
        EXPECT_EQ(script.find('\x1f'), std::string::npos) << row.kind << " " << row.jobText;
    }
}

} // namespace
