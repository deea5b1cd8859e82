// The control script's declarations: the golden texts of a plain and a full job, the test
// options and the control bar's measures under their settings, the control images as found and
// missed, and author texts that cannot break the script.
#include "controldeclarations.h"

#include "controlscriptfixture.h"
#include "scriptvalues.h"
#include "testenvironment.h"
#include "webescape.h"
#include "webjobfixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using webtest::ControlScriptFixture;
using webtest::element;
using webtest::preparedPage;

std::string declarationsOf(const ExportRun& run, const ControlBar& bar)
{
    ScriptValues values;
    return values.putBack(controlDeclarations(run, bar, values));
}

ControlBar barOf(const ExportRun& run)
{
    return controlBarOf(measureControlImages(run.exporter), run.job.jobText, run.exporter.pageWidth, run.isSurvey());
}

std::string rule(const std::string& enabled, const std::string& category, const std::string& comparison,
                 const std::string& text)
{
    return "<dRule><oEnabled>" + enabled + "</oEnabled><oType>1</oType><oCat>" + category + "</oCat><oComp>" + comparison
        + "</oComp><oScore>40</oScore><oText>" + text + "</oText></dRule>";
}

// A job of two question pages and one pre-test page, every setting at its default: the lists as
// the question page writer closes them, the bar of the fixture images.
TEST(ControlDeclarations, AJobWithDefaultSettingsGivesTheGoldenText)
{
    webtest::WebJobFixture web;
    web.job.jobText = "<TestName>Rivers</TestName>";
    web.exporter.pageWidth = 600;
    web.setPages({preparedPage("<isPreTest>1</isPreTest>")}, {preparedPage(""), preparedPage("")});
    web.write("Rivers");
    QTemporaryDir images;
    web.exporter.controlImageFolder = images.path().toStdString() + "/";
    webtest::writeControlImages(web.exporter.controlImageFolder, webtest::fixtureControlImages);
    QuestionPages output;
    const ExportRun run{web.exporter, web.job, web.lists, output};
    webtest::expectGolden(declarationsOf(run, barOf(run)), "controlscript/declarations-default.js");
}

// A SCORM package with every option on: log-on, time limits, a part of the questions in random
// order, every bar element, display rules (one disabled, one with line breaks, quotes and a
// backslash) and categories.
TEST(ControlDeclarations, AScormJobWithEveryOptionOnGivesTheGoldenText)
{
    ControlScriptFixture fixture(ovExport::scormPackage);
    std::string settings;
    for (const char* name : {"allowFinishedQuestionViewing", "allowPrinting", "PresentInRandomOrder", "shuffle",
                             "representFailedQs", "showResults", "reviewwipeanswers", "usersLogOn", "finishButton",
                             "timerDisplay", "unfinishedMenu", "resetSButton", "forwardButton", "allowMarking",
                             "allowCheating", "ShowAnswer", "helpButton", "subTbutton", "backButton"})
        settings += element(name, "1");
    fixture.job.jobText = settings + "<NumberOfQuestions>2</NumberOfQuestions><TimeLimit>30</TimeLimit>"
                          "<TimeLimitPerQ>2</TimeLimitPerQ><sliderStatus>3</sliderStatus><displayRules>"
        + rule("1", "[ovAll]", "<", "Line one\r\nline \"two\" with a \\ and a\ttab") + rule("0", "Rivers", ">", "Off")
        + rule("1", "Rivers", ">=", "Well done") + "</displayRules>";
    TestLists& lists = fixture.lists;
    lists.categoryNames = {"Rivers", "Hills"};
    lists.preTestPageCount = 1;
    lists.questionPageCount = 3;
    lists.qElementsListG = "[\"F0\"], [], [\"B0\", \"B1\"], ";
    lists.qTypesListG = "[3], [], [1, 1], ";
    lists.qMarksListG = "[[0,0,100]], [], [[100,0], [0,0]], ";
    lists.userQAnswersG = "['init'], [], [0, 0], ";
    lists.correctAnswersG = "[[\"Thames\"]], [], [[], []], ";
    lists.qResultsTextG = "\"Line\r\none\",\"\",\"\",";
    lists.questionNumberListG = "0,1,2,";
    lists.qMaxSelectionsG = "0,,1,";
    lists.qCatsG = "[1,0],[0,1],[0,0],";
    lists.qDetailsG = "\"Rivers\",\"Ann\",\"1 May 2024\",";
    lists.pElementsListG = "[\"F0\"], ";
    lists.pUserAnswersG = "['init'], ";
    webtest::expectGolden(declarationsOf(fixture.run, barOf(fixture.run)), "controlscript/declarations-scorm.js");
}

TEST(ControlDeclarations, TestOptionsAndBarMeasuresFollowTheSettings)
{
    const ControlImageWidths widths{20, 21, 22, 23, 24, 25, 26, 27, 11, 28};
    const struct {
        const char* name;
        std::string jobText;
        int questionPages;
        bool survey;
        const char* options;
        int qSliderMax;
        const char* aButtonsG;
        int sliderStart;
    } rows[] = {
        // Defaults: finish, slider and forward take their room; help and back lie left of the slider.
        {"defaults", "", 3, false, "1,1,-3,0,0,0,0,0,0,0,0,0", 599 - 24 - 12 - 23, "'finish'", 2 + 21 + 22},
        {"all questions in page order", "<PresentInRandomOrder>0</PresentInRandomOrder>", 3, false,
         "1,1,0,0,0,0,0,0,0,0,0,0", 540, "'finish'", 45},
        {"two of three in random order", "<NumberOfQuestions>2</NumberOfQuestions>", 3, false,
         "1,1,-2,0,0,0,0,0,0,0,0,0", 540, "'finish'", 45},
        {"two of three in page order", "<NumberOfQuestions>2</NumberOfQuestions><PresentInRandomOrder>0</PresentInRandomOrder>",
         3, false, "1,1,2,0,0,0,0,0,0,0,0,0", 540, "'finish'", 45},
        {"as many as the pages count as all", "<NumberOfQuestions>3</NumberOfQuestions>", 3, false,
         "1,1,-3,0,0,0,0,0,0,0,0,0", 540, "'finish'", 45},
        {"more than the pages, page order", "<NumberOfQuestions>9</NumberOfQuestions><PresentInRandomOrder>0</PresentInRandomOrder>",
         3, false, "1,1,0,0,0,0,0,0,0,0,0,0", 540, "'finish'", 45},
        {"values as they stand", "<allowPrinting>2</allowPrinting><TimeLimit>-5</TimeLimit><TimeLimitPerQ>7</TimeLimitPerQ>"
                                 "<shuffle>2</shuffle><representFailedQs>1</representFailedQs><showResults>3</showResults>"
                                 "<reviewwipeanswers>1</reviewwipeanswers>",
         3, false, "1,0,-3,-5,7,0,0,2,1,3,1,0", 540, "'finish'", 45},
        {"every button", "<timerDisplay>1</timerDisplay><unfinishedMenu>1</unfinishedMenu><resetSButton>1</resetSButton>"
                         "<allowMarking>1</allowMarking><allowCheating>1</allowCheating><subTbutton>1</subTbutton>",
         3, false, "1,1,-3,0,0,0,0,0,0,0,0,0", 540 - 61 - 61 - 25 - 26 - 27, "'finish','reset','mark','cheat'", 45 + 29},
        {"cheat wins over show-answer", "<allowCheating>1</allowCheating><ShowAnswer>1</ShowAnswer>", 3, false,
         "1,1,-3,0,0,0,0,0,0,0,0,0", 540 - 27, "'finish','cheat'", 45},
        {"show-answer alone", "<ShowAnswer>1</ShowAnswer>", 3, false, "1,1,-3,0,0,0,0,0,0,0,0,0", 540 - 28,
         "'finish','showanswer'", 45},
        {"a survey shows no marking buttons", "<allowMarking>1</allowMarking><allowCheating>1</allowCheating><ShowAnswer>1</ShowAnswer>",
         3, true, "1,1,-3,0,0,0,0,0,0,0,0,1", 540, "'finish'", 45},
        {"nor does an exam", "<isExam>1</isExam><allowMarking>1</allowMarking><ShowAnswer>1</ShowAnswer>", 3, false,
         "1,1,-3,0,0,0,0,0,0,0,0,0", 540, "'finish'", 45},
        {"nothing on but the slider", "<finishButton>0</finishButton><forwardButton>0</forwardButton><helpButton>0</helpButton>"
                                      "<backButton>0</backButton><sliderStatus>2</sliderStatus>",
         3, false, "1,1,-3,0,0,0,0,0,0,0,0,0", 599 - 12, "", 2},
        {"a slider without thumb takes no room", "<finishButton>0</finishButton><forwardButton>0</forwardButton><sliderStatus>1</sliderStatus>",
         3, false, "1,1,-3,0,0,0,0,0,0,0,0,0", 599, "", 45},
        {"only the value 1 shows finish and forward", "<finishButton>2</finishButton><forwardButton>2</forwardButton>"
                                                      "<helpButton>2</helpButton>",
         3, false, "1,1,-3,0,0,0,0,0,0,0,0,0", 599 - 12, "", 45},
        {"no question pages", "", 0, false, "1,1,-0,0,0,0,0,0,0,0,0,0", 540, "'finish'", 45},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(testOptions(row.jobText, row.questionPages, row.survey), row.options);
        const ControlBar bar = controlBarOf(widths, row.jobText, 600, row.survey);
        EXPECT_EQ(bar.qSliderMax, row.qSliderMax);
        EXPECT_EQ(bar.aButtonsG, row.aButtonsG);
        EXPECT_EQ(bar.sliderStart, row.sliderStart);
    }
}

// The images are looked for without regard to case in the one folder; a missing or broken image
// takes the width of the one before it, and a missing help0.gif is 0 wide.
TEST(ControlDeclarations, ControlImagesAreMeasuredAndAMissingOneTakesTheWidthBefore)
{
    ovExport exporter;
    QTemporaryDir dir;
    exporter.controlImageFolder = dir.path().toStdString() + "/";
    webtest::writeControlImages(exporter.controlImageFolder, webtest::fixtureControlImages);
    const ControlImageWidths all = measureControlImages(exporter);
    EXPECT_EQ((std::vector<int>{all.help, all.back, all.forward, all.finish, all.reset, all.mark, all.cheat,
                                all.showAnswer, all.slider, all.subtitle}),
              (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 11, 28}));

    for (const char* name : {"Help0.gif", "Finish0.gif", "Mark0.gif", "slider.gif"})
        std::filesystem::remove(exporter.controlImageFolder + name);
    ASSERT_TRUE(filebytes::write(exporter.controlImageFolder + "Mark0.gif", "GIF89a broken").ok);
    const ControlImageWidths gaps = measureControlImages(exporter);
    EXPECT_EQ((std::vector<int>{gaps.help, gaps.back, gaps.forward, gaps.finish, gaps.reset, gaps.mark, gaps.cheat,
                                gaps.showAnswer, gaps.slider, gaps.subtitle}),
              (std::vector<int>{0, 21, 22, 22, 24, 24, 26, 27, 27, 28}));

    // The images that the program folder carries: round buttons 24 wide, a slider 10 wide, also
    // in the control style that has a folder of its own.
    for (const char* folder : {"cbuttons/", "cbuttons/Meadow/"}) {
        exporter.controlImageFolder = testenv::programFolder() + folder;
        const ControlImageWidths drawn = measureControlImages(exporter);
        EXPECT_EQ((std::vector<int>{drawn.help, drawn.back, drawn.forward, drawn.finish, drawn.reset, drawn.mark,
                                    drawn.cheat, drawn.showAnswer, drawn.slider, drawn.subtitle}),
                  (std::vector<int>{24, 24, 24, 24, 24, 24, 24, 24, 10, 24}))
            << folder;
    }
}

// Lists left empty give "[" directly followed by "];"; the declarations that depend on the
// output kind and on log-on come and go with them; ivalsG always equals userQAnswersG.
TEST(ControlDeclarations, EmptyListsAndConditionalDeclarations)
{
    for (const int kind : {ovExport::webTest, ovExport::scormPackage, ovExport::siteFile, ovExport::customSiteFile})
        for (const bool logOn : {false, true}) {
            ControlScriptFixture fixture(kind);
            fixture.job.jobText = logOn ? "<usersLogOn>1</usersLogOn>" : "<usersLogOn>2</usersLogOn>";
            fixture.lists.userQAnswersG = "[0, 'init'], ";
            const std::string script = declarationsOf(fixture.run, barOf(fixture.run));
            SCOPED_TRACE(std::to_string(kind) + (logOn ? " log-on" : ""));
            for (const char* empty : {"var dRulesG = [];\r", "var qCatNamesG = [];\r", "var qElementsListG = [];\r",
                                      "var correctAnswersG = [];\r"})
                EXPECT_NE(script.find(empty), std::string::npos) << empty;
            EXPECT_NE(script.find("var userQAnswersG = [[0, 'init']];\rvar ivalsG = [[0, 'init']];\r"), std::string::npos);
            EXPECT_NE(script.find("var LMSStudentName = \"\";\r"), std::string::npos);
            for (const char* scorm : {"var API = 0;", "var APIStatus = -1;", "var LMSStudentID", "window.onunload=LMSEndCall;"})
                EXPECT_EQ(script.find(scorm) != std::string::npos, kind == ovExport::scormPackage) << scorm;
            for (const char* user : {"var username = '';", "var firstname = '';", "var secondname = '';"})
                EXPECT_EQ(script.find(user) != std::string::npos, logOn) << user;
        }
}

// Display rules, category names and test details are the author's texts; quotes, backslashes,
// line breaks and "</script>" in them stay text: the declarations parse, and read back in a
// script engine they give the texts (rule texts without the characters they lose).
TEST(ControlDeclarations, AuthorTextsCannotBreakTheScript)
{
    const std::string nasty = "It's \"x\" \\ </script><!-- \r\n end";
    ControlScriptFixture fixture;
    fixture.job.jobText = "<displayRules>" + rule("1", nasty, nasty, nasty) + "</displayRules>";
    fixture.lists.categoryNames = {nasty};
    fixture.lists.qDetailsG = "\"" + webescape::scriptString(nasty) + "\",\"\",\"\",";
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/declarations.js";
    ASSERT_TRUE(filebytes::write(file, declarationsOf(fixture.run, barOf(fixture.run))
                                           + "\nconsole.log(JSON.stringify([dRulesG, qCatNamesG, qDetailsG]));\n")
                    .ok);
    QProcess node;
    node.start("node", {QString::fromStdString(file)});
    ASSERT_TRUE(node.waitForFinished(30000)) << "node must be installed (scripts/install-deps.sh)";
    ASSERT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
    const std::string json = "[[[\"It's \\\"x\\\" \\\\ </script><!-- \\r\\n end\",1,"
                             "\"It's \\\"x\\\" \\\\ </script><!-- \\r\\n end\",40,\"It's x  </script><!--   end\"]],"
                             "[\"It's \\\"x\\\" \\\\ </script><!-- \\r\\n end\"],"
                             "[\"It's \\\"x\\\" \\\\ </script><!-- \\r\\n end\",\"\",\"\"]]\n";
    EXPECT_EQ(node.readAllStandardOutput().toStdString(), json);
}

} // namespace
