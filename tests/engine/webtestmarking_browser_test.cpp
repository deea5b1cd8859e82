// A web test's marking in a current browser, with real mouse and key input on a question of
// every answer kind the web page writes: Mark shows the ticks and crosses the exam program
// shows for the same answers (fields and menus marked by slot, as there), a feedback rule shows
// its box with the box's own page, the cheat button's best answers give way to the candidate's,
// reset clears the question, and a survey marks nothing.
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

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::string tagged(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

// A picture of one colour, 120 by 40, for a button's state.
void writeStatePicture(const std::string& path, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    picture::Image image{120, 40, {}};
    for (int i = 0; i < 120 * 40; ++i)
        image.rgba.insert(image.rgba.end(), {red, green, blue, 255});
    ASSERT_TRUE(filebytes::write(path, picture::encodeGif(image).bytes).ok);
}

std::string buttonAt(const std::string& id, int left, const std::string& kindAndMarks, const std::string& pictures)
{
    return tagged("ovButton", "<id>" + id + "</id><ButtonName>" + id + "</ButtonName>" + kindAndMarks + "<buttonLeft>"
                                  + std::to_string(left) + "</buttonLeft><buttonTop>60</buttonTop><buttonWidth>120"
                                  "</buttonWidth><buttonHeight>40</buttonHeight><buttonStretch>1</buttonStretch>"
                                  "<ButtonSound1>0</ButtonSound1><ButtonSound2>0</ButtonSound2><ButtonSound3>0"
                                  "</ButtonSound3>" + pictures);
}

std::string fieldAt(const std::string& id, int top, int editType, const std::string& answers)
{
    return tagged("ovField", "<id>" + id + "</id><FieldName>" + id + "</FieldName><FieldLeft>30</FieldLeft><FieldTop>"
                                 + std::to_string(top) + "</FieldTop><FieldWidth>200</FieldWidth><FieldHeight>"
                                 + (editType == 4 ? "50" : "24") + "</FieldHeight><FieldEditType>"
                                 + std::to_string(editType) + "</FieldEditType><fAnswers>" + answers + "</fAnswers>");
}

// Select buttons B1 (1 if chosen) and B2 (0 if chosen, 1 if not), a true/false button B3 (true
// 1); a field F1 taking "Paris" (1) in slot 0 and "Rome" (0.5) in slot 2; a keyword field F2
// (alpha 0.1, beta 0.2); a menu M1 whose empty item in slot 1 carries the mark 2; a drag item D1
// of 40 by 20 at home (460, 250) whose target "Low" in slot 1 (first in its lists) is worth 0
// and "High" in slot 4 is worth 1.
std::string everyKind(const std::string& pictures)
{
    std::string select, trueFalse;
    for (int n = 1; n <= 3; ++n)
        select += tagged("s" + std::to_string(n), pictures + "s" + std::to_string(n) + ".gif");
    for (int n = 1; n <= 7; ++n)
        trueFalse += tagged("tf" + std::to_string(n), pictures + "tf" + std::to_string(n) + ".gif");
    return buttonAt("B1", 30, "<buttonType>0</buttonType><buttonMarkIfSelected>1</buttonMarkIfSelected>", select)
        + buttonAt("B2", 200, "<buttonType>0</buttonType><buttonMarkIfNotSelected>1</buttonMarkIfNotSelected>", select)
        + buttonAt("B3", 400, "<buttonType>1</buttonType><buttonMarkIfTrueSelected>1</buttonMarkIfTrueSelected>", trueFalse)
        + fieldAt("F1", 150, 0, "<fa0>Paris</fa0><ft0>1</ft0><fa2>Rome</fa2><ft2>0.5</ft2>")
        + fieldAt("F2", 200, 4, "<fa0>alpha</fa0><ft0>0.1</ft0><fa1>beta</fa1><ft1>0.2</ft1>")
        + tagged("ovMenu", "<id>M1</id><MenuName>Colour</MenuName><MenuLeft>300</MenuLeft><MenuTop>150</MenuTop>"
                           "<MenuWidth>120</MenuWidth><MenuHeight>24</MenuHeight><mItems><mi0>Red</mi0><mt0>1</mt0>"
                           "<mi1></mi1><mt1>2</mt1><mi2>Blue</mi2><mt2>0</mt2></mItems>")
        + tagged("ovDrag", "<id>D1</id><DragName>D1</DragName><DragLeft>460</DragLeft><DragTop>250</DragTop>"
                           "<DragWidth>40</DragWidth><DragHeight>20</DragHeight><dragFilePathAbs>0</dragFilePathAbs>"
                           "<DragFontSize>8</DragFontSize><DragColour>clYellow</DragColour><dragCanIntersect>1"
                           "</dragCanIntersect><DragMarkIfNotSelected>0</DragMarkIfNotSelected><targets> "
                           "1,Low,0,440,140,80,40;4,High,1,530,140,80,40;</targets>");
}

// The box that the feedback rule shows, with a text and a picture on its own page, and the rule:
// shown when F1's answer matched slot 2 ("Rome").
std::string feedbackBox(const std::string& pictures)
{
    return tagged("ovFeedback", "<id>FB123456AAAAA</id><FeedbackName>Half</FeedbackName><FeedbackLeft>300</FeedbackLeft>"
                                "<FeedbackTop>200</FeedbackTop><FeedbackWidth>240</FeedbackWidth><FeedbackHeight>90"
                                "</FeedbackHeight><FeedbackAudioAbs>0</FeedbackAudioAbs>")
        + tagged("ovText", "<id>T1</id><textName>said</textName><feedback>Half</feedback><textLeft>4</textLeft><textTop>4"
                           "</textTop><textWidth>200</textWidth><textHeight>24</textHeight><ovString>Rome counts half."
                           "</ovString>")
        + tagged("ovPicture", "<id>P1</id><feedback>Half</feedback><PictureLeft>4</PictureLeft><PictureTop>40</PictureTop>"
                              "<PictureWidth>120</PictureWidth><PictureHeight>40</PictureHeight><picFilePathAbs>" + pictures
                              + "s3.gif</picFilePathAbs><picOverFilePathAbs>0</picOverFilePathAbs><picDownFilePathAbs>0"
                                "</picDownFilePathAbs><picAudioAbs>0</picAudioAbs>");
}
constexpr const char* feedbackRule = "<fbRules><ovrule><act>0</act><fb>Half</fb><ob>F1</ob><crit>3</crit><txt></txt>"
                                     "<slt>,3,</slt></ovrule></fbRules>";

class WebTestMarkingInBrowser : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lists = new QTemporaryDir;
        const std::string folder = lists->path().toStdString() + "/";
        ASSERT_NO_FATAL_FAILURE(writeStatePicture(folder + "s1.gif", 200, 200, 200));
        ASSERT_NO_FATAL_FAILURE(writeStatePicture(folder + "s2.gif", 180, 200, 250));
        ASSERT_NO_FATAL_FAILURE(writeStatePicture(folder + "s3.gif", 60, 60, 220));
        for (int n = 1; n <= 7; ++n)
            ASSERT_NO_FATAL_FAILURE(writeStatePicture(folder + "tf" + std::to_string(n) + ".gif", 200,
                                                      static_cast<std::uint8_t>(120 + 15 * n), 120));
        const std::string page = tagged("ovQuestion", tagged("qSettings", "<version>2</version><xSize>640</xSize>"
                                                                          "<ySize>300</ySize><bgColour>clWhite</bgColour>"
                                                                          + std::string(feedbackRule))
                                                          + tagged("ovBackground", "<bgFilePathAbs>0</bgFilePathAbs>")
                                                          + everyKind(folder) + feedbackBox(folder));
        ASSERT_TRUE(saveOvFile(page, folder + "All.ovq"));
        testlistfile::List list;
        list.references.push_back(testlistfile::newReference(folder + "All.ovq"));
        list.settingsText = "<TestName>Marks</TestName><CreateChoice>1</CreateChoice><popUpWindow>0</popUpWindow>"
                            "<PresentInRandomOrder>0</PresentInRandomOrder><TestStyle>Clear</TestStyle>"
                            "<allowMarking>1</allowMarking><allowCheating>1</allowCheating><resetSButton>1</resetSButton>"
                            "<ShowFeedback>1</ShowFeedback>";
        ASSERT_TRUE(testlistfile::save(list, folder + "Marks.ovl", ""));
    }
    static void TearDownTestSuite() { delete lists; }

    std::string folder() const { return dir.path().toStdString() + "/"; }

    // The test exported (as a survey too), its first question shown with the test started.
    void exportAndStart(bool survey)
    {
        std::string list = lists->path().toStdString() + "/Marks.ovl";
        if (survey) {
            testlistfile::Read read = testlistfile::openFile(list);
            ASSERT_EQ(read.status, testlistfile::Status::Ok) << read.message;
            read.list.settingsText = setTag(read.list.settingsText, "isSurvey", "1");
            std::filesystem::create_directories(folder() + "survey");
            list = folder() + "survey/Marks.ovl";
            ASSERT_TRUE(testlistfile::save(read.list, list, ""));
        }
        const std::string printed = webtest::runEngine(list, folder() + "site", folder() + "user/");
        ASSERT_TRUE(paths::isExistingFile(folder() + "site/Marks.htm")) << printed;
        browser = &testenv::browser(folder() + "site", 800, 420);
        ASSERT_TRUE(browser->ready()) << browser->error();
        ASSERT_TRUE(browser->load(browser->url("Marks.htm"))) << browser->error();
        ASSERT_TRUE(browser->click("#ovStart")) << browser->error();
        ASSERT_TRUE(browser->waitFor(std::string("location.pathname.endsWith('/frame.htm') && ") + webtest::controlPageLoaded))
            << browser->error();
        browser->evaluate("window.frames.control.startTest(); return 0;");
        ASSERT_TRUE(browser->waitFor(webtest::questionPageLoaded("q0.htm") + " && "
                                     "window.frames.question.document.getElementById('cover').style.visibility == 'hidden'"))
            << browser->error();
    }

    // A press on the left quarter of the element (a true/false button's true half).
    void press(const std::string& frame, const std::string& selector) { webtest::pressIn(*browser, frame, selector, 0.25); }
    void type(const std::string& selector, const std::string& text)
    {
        ASSERT_TRUE(browser->enterFrame("question")) << browser->error();
        ASSERT_TRUE(browser->type(selector, text)) << selector << ": " << browser->error();
        ASSERT_TRUE(browser->leaveFrames());
    }
    // The question page's visible signs, "key tick" or "key cross", in page order.
    std::string signs()
    {
        return browser->evaluate("return Array.from(window.frames.question.document.querySelectorAll('div[id$=tick], "
                                 "div[id$=cross]')).filter(d => d.style.visibility == 'visible').map(d => d.id).sort().join(' ');");
    }
    std::string answers()
    {
        return browser->evaluate("var d = window.frames.question.document, shown = id => { var e = d.getElementById(id);"
                                 " return e ? e.style.visibility == 'visible' : false; };"
                                 " return [shown('B102div'), shown('B212div'), shown('B323div'), shown('B324div'),"
                                 " d.getElementsByName('F10')[0].value, d.getElementsByName('F21')[0].value,"
                                 " d.getElementsByName('M10')[0].selectedIndex, window.frames.question.ovDragPlaced('D10')];");
    }
    webtest::Point dragItemAt() { return webtest::dragItemAt(*browser, "D10"); }
    webtest::Point signAt(const std::string& id)
    {
        const QJsonArray point = webtest::jsonArray(*browser, "var s = window.frames.question.document.getElementById('"
                                                                  + id + "').style; return [parseInt(s.left), parseInt(s.top)];");
        return {point.at(0).toInt(), point.at(1).toInt()};
    }
    std::string boxShown() { return browser->evaluate("return window.frames.question.document.getElementById('fbAAAAAdiv').style.visibility;"); }

    QTemporaryDir dir;
    testenv::BrowserHarness* browser = nullptr;
    static QTemporaryDir* lists;
};

QTemporaryDir* WebTestMarkingInBrowser::lists = nullptr;

const webtest::Point onLow{460, 150}; // D1 centred on its targets
const webtest::Point onHigh{550, 150};

TEST_F(WebTestMarkingInBrowser, MarkCheatAndResetShowWhatTheExamProgramShows)
{
    ASSERT_NO_FATAL_FAILURE(exportAndStart(false));
    press("question", "#B100div img");
    press("question", "#B210div img");
    press("question", "#B320div img");
    type("[name=F10]", "rome");
    type("[name=F21]", "Alpha and beta");
    type("[name=M10]", "Red");
    ASSERT_NO_FATAL_FAILURE(webtest::dragItem(*browser, "D10", {450, 150}));
    EXPECT_EQ(dragItemAt(), onLow);
    EXPECT_EQ(answers(), "[true,true,true,false,\"rome\",\"Alpha and beta\",1,0]");
    EXPECT_EQ(signs(), "\"\"");

    press("control", "#markdiv0 img");
    // B1 chosen at its best; B2 chosen below its best; the true/false button right; Rome half
    // of Paris; the keywords' 0.1 + 0.2 exactly their best 0.3; Red's 1 below the 2 of the
    // menu's empty item; D1 on the target worth 0 of its best 1.
    EXPECT_TRUE(browser->waitFor("window.frames.question.document.getElementById('B10tick').style.visibility == 'visible'"));
    EXPECT_EQ(signs(), "\"B10tick B21cross B32tick D10cross F10cross F21tick M10cross\"");
    EXPECT_EQ(signAt("D10cross"), (webtest::Point{onLow.x + 20, onLow.y})) << "at the item's top, 20 left of its right";
    ASSERT_TRUE(browser->waitFor("window.frames.question.frames.fbAAAAAframe.location.pathname.endsWith('/q0fbAAAAA.htm')"
                                 " && window.frames.question.frames.fbAAAAAframe.document.getElementById('said')"))
        << "the rule on F1's slot 2 shows the box's page";
    EXPECT_TRUE(browser->waitFor("(function (d) { return d.getElementById('said').textContent == 'Rome counts half.' && "
                                 "d.images[0].complete && d.images[0].naturalWidth == 120; })"
                                 "(window.frames.question.frames.fbAAAAAframe.document)"))
        << "with its text and picture";
    EXPECT_EQ(boxShown(), "\"visible\"");
    const std::string png = folder() + "marked.png";
    ASSERT_TRUE(browser->saveScreenshot(png));
    if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
        filebytes::write(std::string(keep) + "/webtestmarking.png", filebytes::read(png).value_or(""));

    // A new answer hides the box; another Mark brings it back.
    type("[name=F21]", " gamma");
    EXPECT_EQ(boxShown(), "\"hidden\"");
    press("control", "#markdiv0 img");
    EXPECT_TRUE(browser->waitFor("window.frames.question.document.getElementById('fbAAAAAdiv').style.visibility == 'visible'"));

    // The cheat button shows the best answers while it is held; released, the candidate's return.
    browser->evaluate("window.frames.control.cnk26(); return 0;");
    EXPECT_EQ(answers(), "[true,false,true,false,\"Paris\",\" alpha beta\",1,1]") << "B2 is best left alone";
    EXPECT_EQ(dragItemAt(), onHigh);
    browser->evaluate("window.frames.control.ovra(); return 0;");
    EXPECT_EQ(answers(), "[true,true,true,false,\"rome\",\"Alpha and beta gamma\",1,0]");
    EXPECT_EQ(dragItemAt(), onLow);

    press("control", "#resetdiv0 img");
    EXPECT_TRUE(browser->waitFor("window.frames.question.document.getElementsByName('F10')[0].value == ''"));
    EXPECT_EQ(answers(), "[false,false,false,false,\"\",\"\",0,-1]");
    EXPECT_EQ(dragItemAt(), (webtest::Point{460, 250})) << "the item goes home";
    EXPECT_EQ(signs(), "\"\"");
    EXPECT_EQ(boxShown(), "\"hidden\"");

    // On the target worth its best, the item earns a tick; nothing else is answered.
    ASSERT_NO_FATAL_FAILURE(webtest::dragItem(*browser, "D10", {540, 150}));
    EXPECT_EQ(dragItemAt(), onHigh);
    press("control", "#markdiv0 img");
    EXPECT_TRUE(browser->waitFor("window.frames.question.document.getElementById('D10tick').style.visibility == 'visible'"));
    EXPECT_EQ(signs(), "\"D10tick\"");
    EXPECT_EQ(signAt("D10tick"), (webtest::Point{onHigh.x + 20, onHigh.y}));
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

TEST_F(WebTestMarkingInBrowser, ASurveyMarksNothing)
{
    ASSERT_NO_FATAL_FAILURE(exportAndStart(true));
    press("question", "#B100div img");
    type("[name=F10]", "Paris");
    browser->evaluate("window.frames.control.cn92h(); return 0;");
    EXPECT_EQ(browser->evaluate("return window.frames.question.document.querySelectorAll('div[id$=tick], div[id$=cross]').length;"),
              "0");
    EXPECT_EQ(browser->evaluate("return window.frames.control.document.getElementById('markdiv0');"), "null");
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

} // namespace
