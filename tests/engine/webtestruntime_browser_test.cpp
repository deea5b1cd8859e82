// A web test built by the engine, taken in a current browser with real mouse and key input: the
// start button starts it; forward, back, the slider and the unfinished-questions menu move between
// its questions; choices survive leaving a page; subtitles switch; a page that finishes by itself
// moves on and the test's time limit ends it. Time passes through the control page's clock
// (ovAdvance), so no test waits for it. Every export renames the script's identifiers and orders
// its parts afresh, so the whole walk is repeated on five exports of the same test.
#include "browserharness.h"
#include "filebytes.h"
#include "framepointer.h"
#include "ovfile.h"
#include "paths.h"
#include "picture.h"
#include "runengineprocess.h"
#include "tagtext.h"
#include "testenvironment.h"
#include "testlistfile.h"

#include <QColor>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

std::string runtimeElement(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

std::string runtimePage(const std::string& settings, const std::string& objects)
{
    return runtimeElement("ovQuestion", runtimeElement("qSettings", "<version>2</version><xSize>640</xSize><ySize>400</ySize>"
                                                          "<bgColour>clWhite</bgColour><QuestionStyle>0</QuestionStyle>" + settings)
                                     + runtimeElement("ovBackground", "<bgFilePathAbs>0</bgFilePathAbs>") + objects);
}

std::string text(const std::string& id, const std::string& shown, int top, bool subtitle)
{
    return runtimeElement("ovText", "<id>" + id + "</id><TextLayer>0</TextLayer><feedback>0</feedback><ovString>" + shown
                                 + "</ovString><textLeft>30</textLeft><textTop>" + std::to_string(top)
                                 + "</textTop><textWidth>500</textWidth><textHeight>30</textHeight><ovFontSize>16"
                                   "</ovFontSize><TextIsSubtitle>" + (subtitle ? "1" : "0") + "</TextIsSubtitle>");
}

// A select button of 120 by 40 at (left, 100), pictures in folder.
std::string selectButton(const std::string& folder, const std::string& id, int left)
{
    return runtimeElement("ovButton", "<id>" + id + "</id><ButtonName>Choice</ButtonName><buttonType>0</buttonType><buttonLeft>"
                                   + std::to_string(left) + "</buttonLeft><buttonTop>100</buttonTop><buttonWidth>120</buttonWidth><buttonHeight>40"
                               "</buttonHeight><buttonStretch>1</buttonStretch><s1>" + folder + "s1.gif</s1><s2>"
                                   + folder + "s2.gif</s2><s3>" + folder + "s3.gif</s3><ButtonSound1>0</ButtonSound1>"
                                              "<buttonMarkIfSelected>1</buttonMarkIfSelected>");
}

std::string field(const std::string& id, int top)
{
    return runtimeElement("ovField", "<id>" + id + "</id><FieldName>Name</FieldName><FieldLeft>30</FieldLeft><FieldTop>"
                                  + std::to_string(top) + "</FieldTop><FieldWidth>200</FieldWidth><FieldHeight>24"
                                  "</FieldHeight><FieldEditType>0</FieldEditType><fAnswers><fa0>Ann</fa0><ft0>1</ft0>"
                                  "</fAnswers>");
}

std::string menu(const std::string& id, int top)
{
    return runtimeElement("ovMenu", "<id>" + id + "</id><MenuName>Colour</MenuName><MenuLeft>30</MenuLeft><MenuTop>"
                                 + std::to_string(top) + "</MenuTop><MenuWidth>120</MenuWidth><MenuHeight>24</MenuHeight>"
                                 "<mItems><mi0>Red</mi0><mt0>1</mt0><mi1>Blue</mi1><mt1>0</mt1></mItems>");
}

class WebTestInBrowser : public testing::Test {
protected:
    // A pre-test page with a field and a menu, and three questions A, B and C, each with a select
    // button, a field and a menu; A has a subtitle, B finishes by itself after 5 seconds, C has a
    // second select button and takes one choice at most. The test
    // has a time limit of one minute, the subtitle button and the unfinished-questions menu.
    static void SetUpTestSuite()
    {
        lists = new QTemporaryDir;
        const std::string folder = lists->path().toStdString() + "/";
        const QColor colours[] = {QColor(200, 200, 200), QColor(180, 200, 250), QColor(60, 60, 220)};
        for (int n = 0; n < 3; ++n) {
            picture::Image image{120, 40, {}};
            for (int i = 0; i < 120 * 40; ++i)
                image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(colours[n].red()),
                                                     static_cast<std::uint8_t>(colours[n].green()),
                                                     static_cast<std::uint8_t>(colours[n].blue()), 255});
            ASSERT_TRUE(filebytes::write(folder + "s" + std::to_string(n + 1) + ".gif", picture::encodeGif(image).bytes).ok);
        }
        const std::string answers = selectButton(folder, "B1", 30) + field("F1", 180) + menu("M1", 230);
        const std::vector<std::pair<std::string, std::string>> pages = {
            {"Details.ovq", runtimePage("<isPreTest>1</isPreTest>", text("T1", "Your details", 20, false) + field("N1", 80)
                                                                  + menu("C1", 130))},
            {"A.ovq", runtimePage("", text("T2", "Question A", 20, false) + text("T3", "A subtitle", 300, true) + answers)},
            {"B.ovq", runtimePage("<qFinish>5</qFinish>", text("T4", "Question B", 20, false) + answers)},
            {"C.ovq", runtimePage("<numSelections>1</numSelections>", text("T5", "Question C", 20, false) + answers
                                                                   + selectButton(folder, "B2", 200))},
        };
        testlistfile::List list;
        for (const auto& [name, pageText] : pages) {
            ASSERT_TRUE(saveOvFile(pageText, folder + name));
            list.references.push_back(testlistfile::newReference(folder + name));
        }
        list.settingsText = "<TestName>Rivers</TestName><CreateChoice>1</CreateChoice><popUpWindow>0</popUpWindow>"
                            "<subTbutton>1</subTbutton><unfinishedMenu>1</unfinishedMenu><timerDisplay>1</timerDisplay>"
                            "<TimeLimit>1</TimeLimit><PresentInRandomOrder>0</PresentInRandomOrder>"
                            "<TestStyle>Clear</TestStyle>";
        ASSERT_TRUE(testlistfile::save(list, folder + "Rivers.ovl", ""));
    }
    static void TearDownTestSuite() { delete lists; }

    static std::string listFolder() { return lists->path().toStdString() + "/"; }
    std::string folder() const { return dir.path().toStdString() + "/"; }

    // The list with some settings changed, exported into a folder of its own; the browser on it.
    void exportAndOpen(const std::string& site, const std::vector<std::pair<std::string, std::string>>& settings = {})
    {
        std::string list = listFolder() + "Rivers.ovl";
        if (!settings.empty()) {
            testlistfile::Read read = testlistfile::openFile(list);
            ASSERT_EQ(read.status, testlistfile::Status::Ok) << read.message;
            for (const auto& [tag, value] : settings)
                read.list.settingsText = setTag(read.list.settingsText, tag, value);
            fs::create_directories(listFolder() + site);
            list = listFolder() + site + "/Rivers.ovl";
            ASSERT_TRUE(testlistfile::save(read.list, list, ""));
        }
        const std::string printed = webtest::runEngine(list, folder() + site, folder() + "user/");
        ASSERT_TRUE(paths::isExistingFile(folder() + site + "/Rivers.htm")) << printed;
        browser = &testenv::browser(folder() + site, 800, 560);
        ASSERT_TRUE(browser->ready()) << browser->error();
        ASSERT_TRUE(browser->load(browser->url("Rivers.htm"))) << browser->error();
        ASSERT_TRUE(browser->click("#ovStart")) << browser->error();
        ASSERT_TRUE(browser->waitFor("location.pathname.endsWith('/frame.htm')")) << browser->error();
        ASSERT_TRUE(shows("p0.htm")) << browser->error();
    }

    // Whether the question frame comes to show that page, loaded and taken in by the control page.
    bool shows(const std::string& file)
    {
        const std::string taken = file.starts_with("q") ? "var c = d.getElementById('cover'); return c && c.style.visibility == 'hidden';"
                                                        : "var s = d.getElementById('starttestdiv0'); return !s || s.style.visibility == 'visible';";
        return browser->waitFor(webtest::questionPageLoaded(file) + " && "
                                "(function (d) { " + taken + " })(window.frames.question.document)");
    }
    std::string shown()
    {
        return browser->evaluate("return window.frames.question.frameElement.dataset.page;");
    }
    std::string control(const std::string& expression)
    {
        return browser->evaluate("return window.frames.control." + expression + ";");
    }
    std::string visibility(const std::string& frame, const std::string& id)
    {
        return browser->evaluate("var e = window.frames." + frame + ".document.getElementById('" + id
                                 + "'); return e ? e.style.visibility : 'none';");
    }

    // The centre of an element of a frame, in the window's pixels; a press there.
    std::pair<int, int> centre(const std::string& frame, const std::string& selector)
    {
        return webtest::pointIn(*browser, frame, selector);
    }
    void press(const std::string& frame, const std::string& selector) { webtest::pressIn(*browser, frame, selector); }
    void pressBar(const std::string& button) { press("control", "#" + button + "div0 img"); }
    // The default start button of the last pre-test page, shown by the control page, pressed.
    void startTest()
    {
        ASSERT_EQ(visibility("question", "starttestdiv0"), "\"visible\"");
        press("question", "#starttestdiv0 img");
        ASSERT_TRUE(browser->waitFor("window.frames.control.examStatus == 1")) << browser->error();
    }
    void advance(int milliseconds)
    {
        browser->evaluate("window.frames.control.ovAdvance(" + std::to_string(milliseconds) + ");");
    }

    QTemporaryDir dir;
    testenv::BrowserHarness* browser = nullptr;
    static QTemporaryDir* lists;
};

QTemporaryDir* WebTestInBrowser::lists = nullptr;

TEST_F(WebTestInBrowser, FiveExportsEachRunFromStartToTheEndOfTheirTime)
{
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE("export " + std::to_string(run));
        ASSERT_NO_FATAL_FAILURE(exportAndOpen("site" + std::to_string(run)));
        EXPECT_EQ(visibility("control", "finishdiv3"), "\"visible\"") << "the finish button is off before the start";
        ASSERT_NO_FATAL_FAILURE(startTest());
        ASSERT_TRUE(shows("q0.htm"));
        EXPECT_EQ(visibility("question", "cover"), "\"hidden\"");
        EXPECT_EQ(visibility("control", "finishdiv3"), "\"hidden\"");

        // Subtitles follow the bar's button.
        EXPECT_EQ(visibility("question", "T3"), "\"hidden\"");
        pressBar("subtitle");
        EXPECT_TRUE(browser->waitFor("window.frames.question.document.getElementById('T3').style.visibility == 'visible'"));
        pressBar("subtitle");
        EXPECT_TRUE(browser->waitFor("window.frames.question.document.getElementById('T3').style.visibility == 'hidden'"));

        // A choice on A survives going to B and back.
        press("question", "#B100div img"); // the pointer shows the mouse-over picture, which takes the press
        EXPECT_EQ(visibility("question", "B102div"), "\"visible\"");
        pressBar("forward");
        ASSERT_TRUE(shows("q1.htm"));
        EXPECT_EQ(visibility("question", "B102div"), "\"hidden\"") << "B has a choice of its own";
        pressBar("back");
        ASSERT_TRUE(shows("q0.htm"));
        EXPECT_EQ(visibility("question", "B102div"), "\"visible\"") << "the choice on A is back";

        // The slider's thumb dropped at the end of its track shows the last question.
        const auto [thumbX, thumbY] = centre("control", "#Sliderdiv img");
        const auto [forwardX, forwardY] = centre("control", "#forwarddiv0 img");
        ASSERT_TRUE(browser->moveMouse(thumbX, thumbY));
        ASSERT_TRUE(browser->dragMouse(forwardX - 20, thumbY)) << browser->error();
        ASSERT_TRUE(shows("q2.htm"));
        EXPECT_EQ(control("questionPos"), "2");

        // C takes one choice: the second (B2, its second button: key B21) takes the first back.
        press("question", "#B100div img");
        press("question", "#B210div img");
        EXPECT_EQ(visibility("question", "B102div"), "\"hidden\"");
        EXPECT_EQ(visibility("question", "B212div"), "\"visible\"");

        // The unfinished menu lists B and C (A has its choice, C's is not kept before C is left);
        // B is chosen by key.
        EXPECT_EQ(browser->evaluate("return Array.from(window.frames.control.document.getElementById('unfinished')"
                                    ".options).map(o => o.text).join(' ');"),
                  "\"3 - 2 3\"");
        ASSERT_TRUE(browser->enterFrame("control"));
        ASSERT_TRUE(browser->type("#unfinished", "2")) << browser->error();
        ASSERT_TRUE(browser->leaveFrames());
        ASSERT_TRUE(shows("q1.htm"));

        // B finishes by itself five seconds after it is shown.
        advance(5000);
        ASSERT_TRUE(shows("q2.htm"));
        if (run == 0) {
            const std::string png = folder() + "running.png";
            ASSERT_TRUE(browser->saveScreenshot(png));
            if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
                filebytes::write(std::string(keep) + "/webtestruntime.png", filebytes::read(png).value_or(""));
        }

        // The minute of the test runs out: the test is finished, its buttons are off and the
        // page is covered; the count-down shows the end.
        advance(60000);
        EXPECT_TRUE(browser->waitFor("window.frames.control.examStatus == 2")) << browser->error();
        EXPECT_EQ(visibility("control", "finishdiv3"), "\"visible\"");
        EXPECT_EQ(visibility("question", "cover"), "\"visible\"");
        EXPECT_EQ(browser->evaluate("return window.frames.control.document.getElementById('ovCountDown').textContent;"),
                  "\"0:00\"");
        EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
    }
}

// With a time limit per question, the time up on a question moves on and no move goes back; a
// move past the last question asks to finish.
TEST_F(WebTestInBrowser, TwoOfThreeQuestionsInRandomOrderEachWithItsOwnTimeThenTheFinishQuestion)
{
    ASSERT_NO_FATAL_FAILURE(exportAndOpen("two", {{"NumberOfQuestions", "2"}, {"PresentInRandomOrder", "1"},
                                                  {"TimeLimit", "0"}, {"TimeLimitPerQ", "30"}}));
    ASSERT_NO_FATAL_FAILURE(startTest());
    // The page of the position, whichever it is, once the control page has taken it in: the page
    // left stays covered until the next one takes its place.
    const auto showsPosition = [this](int n) {
        return browser->waitFor("window.frames.control.questionPos == " + std::to_string(n)
                                + " && (q => /^q[0-2][.]htm$/.test(q.frameElement.dataset.page) && q.document.readyState == 'complete'"
                                  " && q.document.getElementById('cover').style.visibility == 'hidden')(window.frames.question)");
    };
    std::set<std::string> seen;
    ASSERT_TRUE(showsPosition(0));
    seen.insert(shown());
    advance(31000);
    ASSERT_TRUE(showsPosition(1));
    seen.insert(shown());
    pressBar("back");
    EXPECT_EQ(control("questionPos"), "1") << "no move back under a time limit per question";
    EXPECT_EQ(seen.size(), 2u);
    pressBar("forward");
    const std::optional<std::string> question = browser->alertText();
    ASSERT_TRUE(question) << "a move past the last question asks to finish";
    EXPECT_EQ(*question, "Do you want to finish the test now? Your answers can no longer be changed afterwards.");
    ASSERT_TRUE(browser->acceptAlert());
    EXPECT_TRUE(browser->waitFor("window.frames.control.examStatus == 2"));

    // The control page opened by itself, outside the test's frames, says so.
    ASSERT_TRUE(browser->load(browser->url("Riversres/control.htm"))) << browser->error();
    EXPECT_TRUE(browser->waitFor("document.body.textContent.includes("
                                 "'The test has not started yet. Please start it from its start page.')"));
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

// Typed and chosen answers of fields and menus survive leaving a page, on the pre-test page too.
// A pre-test page left for a first question that arrives slowly takes no more typing: its
// answers were taken when the test started.
TEST_F(WebTestInBrowser, TypedAndChosenAnswersSurviveLeavingAPage)
{
    ASSERT_NO_FATAL_FAILURE(exportAndOpen("fields"));
    ASSERT_TRUE(browser->enterFrame("question"));
    ASSERT_TRUE(browser->type("input[name=N10]", "Ann"));
    ASSERT_TRUE(browser->type("select[name=C10]", "Blue"));
    ASSERT_TRUE(browser->leaveFrames());
    ASSERT_TRUE(browser->server().holdBack("q0.htm.js"));
    ASSERT_NO_FATAL_FAILURE(startTest());
    ASSERT_TRUE(browser->enterFrame("question"));
    browser->type("input[name=N10]", "Bea"); // the page may refuse the keys
    ASSERT_TRUE(browser->leaveFrames());
    EXPECT_EQ(browser->evaluate("return [window.frames.question.frameElement.dataset.page,"
                                " window.frames.question.document.getElementsByName('N10')[0].value];"),
              "[\"p0.htm\",\"Ann\"]");
    browser->server().letThrough();
    ASSERT_TRUE(shows("q0.htm"));
    ASSERT_TRUE(browser->enterFrame("question"));
    ASSERT_TRUE(browser->type("input[name=F10]", "Danube"));
    ASSERT_TRUE(browser->type("select[name=M10]", "Red"));
    ASSERT_TRUE(browser->leaveFrames());
    pressBar("forward");
    ASSERT_TRUE(shows("q1.htm"));
    EXPECT_EQ(browser->evaluate("return window.frames.question.document.getElementsByName('F10')[0].value;"), "\"\"");
    pressBar("back");
    ASSERT_TRUE(shows("q0.htm"));
    EXPECT_EQ(browser->evaluate("return window.frames.question.document.getElementsByName('F10')[0].value;"),
              "\"Danube\"");
    EXPECT_EQ(browser->evaluate("return window.frames.question.document.getElementsByName('M10')[0].selectedIndex;"),
              "1");
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

} // namespace
