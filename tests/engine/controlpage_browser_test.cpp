// The control page in a current browser, in the frame page of a web test as the engine makes it
// (the control images of the suite's own style in its buttons folder): with script blocks that
// define what the bar calls, it loads the first question without a script error, its buttons
// reach the script, and the test's name comes back from the form as the author wrote it.
#include "testpagesfixture.h"

#include "browserharness.h"
#include "questionpagewriter.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The functions that the bar, the form and the question pages call, each noting its call.
class BarFunctions : public PageTemplates {
public:
    std::string scriptBlock(char kind, std::string_view name) override
    {
        if (kind != 'j')
            return "";
        if (name == "1a")
            return "var calls = [];\r\n"
                   // The fourth image of a button covers it until the script enables the button.
                   "function startContent() { calls.push('start'); parent.question.location.href = 'q0.htm';\r\n"
                   "  document.querySelectorAll('[id$=div3]').forEach(d => d.style.visibility = 'hidden'); }\r\n"
                   "function qMove(position) { calls.push('move ' + position); questionPos = position; }\r\n"
                   "function ovstart() { calls.push('question'); }\r\n";
        if (name == "2a")
            return "function subSwitch() { calls.push('subtitles ' + subStatus); }\r\n"
                   "function cnz6ka() { calls.push('finish'); }\r\nfunction cn5f73() { calls.push('reset'); }\r\n"
                   "function cn92h() { calls.push('mark'); }\r\nfunction cnk26() { calls.push('cheat'); }\r\n"
                   "function cny39a() { calls.push('line'); }\r\nfunction sliderMMove() {}\r\n"
                   "function sliderfinish() { document.onmousemove = null; document.onmouseup = null; }\r\n";
        if (name == "10a" || name == "17a") // parts that the writer closes with "}"
            return "function part" + std::string(name) + "() {\r\n";
        if (name == "14a") // ovra, opened by the writer
            return "calls.push('release');\r\n}\r\n";
        return "";
    }
    std::string generatorTag() override { return "<meta name=\"generator\" content=\"Orvandel\">"; }
};

class ControlPageInBrowser : public testpagestest::TestPagesFixture {};

TEST_F(ControlPageInBrowser, TheBarWithEveryElementRunsInTheFramePage)
{
    // The fixture takes the finish image away to keep the bar's default height; this bar has it.
    std::filesystem::copy_file(testenv::programFolder() + "cbuttons/Finish0.gif", program.path() + "cbuttons/Finish0.gif",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string settings =
        "<subTbutton>1</subTbutton><timerDisplay>1</timerDisplay><resetSButton>1</resetSButton>"
        "<allowMarking>1</allowMarking><allowCheating>1</allowCheating><unfinishedMenu>1</unfinishedMenu>"
        "<ControlColour>clSilver</ControlColour><popUpWindow>0</popUpWindow>";
    ASSERT_EQ(exportPages(settings, "<xSize>706</xSize><ySize>300</ySize>", ovExport::webTest, folder() + "Quiz.htm"),
              std::vector<std::string>{});
    exporter.testStyleText = "<MenuFontName>Verdana</MenuFontName><MenuFontSize>9</MenuFontSize>"
                             "<MenuFontColour>clNavy</MenuFontColour><MenuBackColour>clWhite</MenuBackColour>";
    BarFunctions templates;
    WebJob web;
    web.jobText = job.jobText;
    web.questionCount = 1;
    web.createChoice = 1;
    web.templates = &templates;
    web.messageText = job.messageText;
    const std::string testName = "It's \"Rivers\" \\ </script>";
    EXPECT_TRUE(QuestionPageWriter(exporter, web).writeQuestionPages(testName).unwritten.empty());

    testenv::BrowserHarness& browser = testenv::browser(folder(), 760, 420);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("Quizres/frame.htm"))) << browser.error();
    ASSERT_TRUE(browser.enterFrame("control")) << browser.error();
    ASSERT_TRUE(browser.waitFor("calls.includes('question')")) << browser.error();
    EXPECT_EQ(browser.evaluate("return document.forms.CommsObject.tname.value;"),
              "\"It's \\\"Rivers\\\" \\\\ </script>\"");
    for (const char* button : {"#forwarddiv0 img", "#backdiv0 img", "#finishdiv0 img", "#resetdiv0 img", "#markdiv0 img",
                               "#cheatdiv0 img", "#subtitlediv0 img"})
        ASSERT_TRUE(browser.click(button)) << button << ": " << browser.error();
    // Each click reached its function (a pressed image that appears under the pointer may bring
    // a release more than once).
    EXPECT_EQ(browser.evaluate("return ['start', 'question', 'move 1', 'move 0', 'finish', 'reset', 'mark', 'cheat', "
                               "'release', 'subtitles visible'].filter(call => !calls.includes(call));"),
              "[]");
    EXPECT_EQ(browser.evaluate("return [document.getElementById('ovCountDown') !== null, "
                               "document.getElementById('unfinished').tagName];"),
              "[true,\"SELECT\"]");
    // Every image of the bar is in the output's buttons folder.
    EXPECT_EQ(browser.evaluate("return [...document.images].filter(i => !i.complete || i.naturalWidth === 0)"
                               ".map(i => i.src);"),
              "[]");
    browser.leaveFrames();
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});

    const std::optional<std::string> png = browser.screenshot();
    ASSERT_TRUE(png) << browser.error();
    if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
        filebytes::write(std::string(keep) + "/controlbar.png", *png);
}

} // namespace
