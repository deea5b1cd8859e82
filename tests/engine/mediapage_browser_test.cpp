// Pictures, feedback boxes and videos of a written question page in a current browser, beside a
// stub control page: a picture's rollover and down pictures follow the mouse, a shown feedback
// box shows its own page with its text and picture, and a clip on a page that finishes with its
// videos moves the test on when it ends.
#include "questionpagewriter.h"

#include "browserharness.h"
#include "exportertemplates.h"
#include "filebytes.h"
#include "framepointer.h"
#include "questionpageframes.h"
#include "toolrun.h"
#include "webjobfixture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using webtest::element;
using webtest::writeFrames;

// The stub of the control page: it loads the question page, lets it take input and takes its calls.
const std::string mediaControlPage =
    std::string("<html><head><script>var examStatus = 1; var questionPos = 4; var moves = []; "
                "function qMove(position) { moves.push(position); } function ovstart() { ")
    + webtest::uncoverQuestionPage
    + " }</script></head><body onload=\"parent.question.location.replace('q0.htm');\"></body></html>";

void writeColourPicture(const std::string& path, int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(path)));
}

std::string pictureAt(const std::string& id, int left, const std::string& more)
{
    return element("ovPicture", "<id>" + id + "</id><feedback>0</feedback><PictureLeft>" + std::to_string(left)
                                    + "</PictureLeft><PictureTop>40</PictureTop><PictureWidth>120</PictureWidth>"
                                      "<PictureHeight>80</PictureHeight><picturebg>6</picturebg><picturebgColour>clNavy"
                                      "</picturebgColour><picFilePathAbs>C:\\p\\blue.png</picFilePathAbs><picAudioAbs>0"
                                      "</picAudioAbs>" + more);
}

class MediaPageInBrowser : public testing::Test {
protected:
    void open(const std::string& settings, const std::string& objects)
    {
        web.job.jobText = "<ShowFeedback>1</ShowFeedback>";
        web.setPages({}, {webtest::preparedPage(settings, objects)});
        ASSERT_TRUE(web.write().unwritten.empty());
        writeFrames(web.resourceFolder(), mediaControlPage);
        browser = &testenv::browser(web.resourceFolder(), 640, 480);
        ASSERT_TRUE(browser->ready()) << browser->error();
        ASSERT_TRUE(browser->load(browser->url("frame.htm"))) << browser->error();
        ASSERT_TRUE(browser->waitFor("window.frames.question.location.pathname.endsWith('/q0.htm') && "
                                     "window.frames.question.document.readyState === 'complete'"))
            << browser->error();
    }
    std::string visibility(const std::string& id)
    {
        return browser->evaluate("return window.frames.question.document.getElementById('" + id + "').style.visibility;");
    }
    std::string folder() const { return web.resourceFolder(); }

    webtest::WebJobFixture web;
    testenv::BrowserHarness* browser = nullptr;
};

// Over the picture its rollover picture shows; pressed, the down picture shows until the button
// comes up; the pointer gone, the rollover picture hides again. A shown box displays its own page
// with the text and picture that lie in it; the screenshot shows the frames around the pictures.
TEST_F(MediaPageInBrowser, RolloverDownPicturesAndAFeedbackBox)
{
    ASSERT_NO_FATAL_FAILURE(writeColourPicture(folder() + "blue.png", 120, 80, QColor(0, 0, 255)));
    ASSERT_NO_FATAL_FAILURE(writeColourPicture(folder() + "green.png", 120, 80, QColor(0, 200, 0)));
    ASSERT_NO_FATAL_FAILURE(writeColourPicture(folder() + "red.png", 120, 80, QColor(220, 0, 0)));
    const std::string box =
        element("ovFeedback", "<id>FB123456AAAAA</id><FeedbackName>Praise</FeedbackName><FeedbackLeft>340</FeedbackLeft>"
                              "<FeedbackTop>200</FeedbackTop><FeedbackWidth>260</FeedbackWidth><FeedbackHeight>140"
                              "</FeedbackHeight><FeedbackColor>clYellow</FeedbackColor><FeedbackStyle>2</FeedbackStyle>"
                              "<FeedbackAudioAbs>0</FeedbackAudioAbs>")
        + element("ovText", "<id>T1</id><textName>said</textName><feedback>Praise</feedback><textLeft>10</textLeft>"
                            "<textTop>10</textTop><textWidth>200</textWidth><textHeight>30</textHeight><ovFontName>"
                            "Liberation Sans</ovFontName><ovString>Well done.</ovString>")
        + element("ovPicture", "<id>P9</id><feedback>Praise</feedback><PictureLeft>10</PictureLeft><PictureTop>50"
                               "</PictureTop><PictureWidth>60</PictureWidth><PictureHeight>40</PictureHeight>"
                               "<picFilePathAbs>red.png</picFilePathAbs><picOverFilePathAbs>0</picOverFilePathAbs>"
                               "<picDownFilePathAbs>0</picDownFilePathAbs><picAudioAbs>0</picAudioAbs>");
    ASSERT_NO_FATAL_FAILURE(open("", pictureAt("P1", 40, "<picOverFilePathAbs>green.png</picOverFilePathAbs>"
                                                         "<picDownFilePathAbs>red.png</picDownFilePathAbs>")
                                         + pictureAt("P2", 200, "<picOverFilePathAbs>0</picOverFilePathAbs>"
                                                                "<picDownFilePathAbs>0</picDownFilePathAbs>")
                                         + box));

    const auto [x, y] = webtest::pointIn(*browser, "question", "#P10div img");
    ASSERT_TRUE(browser->moveMouse(x, y)) << browser->error();
    EXPECT_EQ(visibility("P10rolldiv"), "\"visible\"");
    // What the down picture shows while the button is down, seen as it comes up.
    browser->evaluate("var d = window.frames.question.document; d.addEventListener('mouseup', function () {"
                      " window.downWhileHeld = d.getElementById('P10downdiv').style.visibility; }, true); return 0;");
    ASSERT_TRUE(browser->pressMouse()) << browser->error();
    EXPECT_EQ(browser->evaluate("return window.downWhileHeld;"), "\"visible\"");
    EXPECT_EQ(visibility("P10downdiv"), "\"hidden\"");
    ASSERT_TRUE(browser->moveMouse(600, 20)) << browser->error();
    EXPECT_EQ(visibility("P10rolldiv"), "\"hidden\"");

    // The box shown as the control page shows it.
    browser->evaluate("var d = window.frames.question.document; d.getElementsByName('fbAAAAAframe')[0].src = "
                      "'q0fbAAAAA.htm'; d.getElementById('fbAAAAAdiv').style.visibility = 'visible'; return 0;");
    ASSERT_TRUE(browser->waitFor("window.frames.question.frames.fbAAAAAframe.location.pathname.endsWith('/q0fbAAAAA.htm')"
                                 " && window.frames.question.frames.fbAAAAAframe.document.readyState === 'complete'"))
        << browser->error();
    EXPECT_EQ(browser->evaluate("var d = window.frames.question.frames.fbAAAAAframe.document; return [d.getElementById("
                                "'said').textContent, d.images[0].complete && d.images[0].naturalWidth];"),
              "[\"Well done.\",120]");
    EXPECT_EQ(browser->evaluate("return getComputedStyle(window.frames.question.document.getElementsByName("
                                "'fbAAAAAframe')[0]).borderLeftStyle;"),
              "\"inset\"")
        << "style 2 frames the box";
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});

    const std::string screenshot = web.outputFolder() + "media.png";
    ASSERT_TRUE(browser->saveScreenshot(screenshot));
    const QImage image(QString::fromStdString(screenshot));
    ASSERT_FALSE(image.isNull());
    const QPoint corner = [this] {
        const QJsonArray at = webtest::jsonArray(*browser, "var r = window.frames.question.frameElement"
                                                           ".getBoundingClientRect(); return [r.left, r.top];");
        return QPoint(at.at(0).toInt(), at.at(1).toInt());
    }();
    EXPECT_EQ(image.pixelColor(corner + QPoint(200 - 3, 80)), QColor(0, 0, 128)) << "the frame left of P2";
    EXPECT_EQ(image.pixelColor(corner + QPoint(260, 80)), QColor(0, 0, 255)) << "P2 itself";
    EXPECT_EQ(image.pixelColor(corner + QPoint(340 + 240, 200 + 120)), QColor(255, 255, 0)) << "the box's colour";
    webtest::keepScreenshot(screenshot, "mediapage.png");
}

// The page's animations run with the page's own script: a framed picture glides to its target
// with its frame, and a shape built hidden shows at its second step.
TEST_F(MediaPageInBrowser, AnimationsMoveAndShowTheirElements)
{
    ExporterTemplates templates(web.exporter);
    web.job.templates = &templates;
    ASSERT_NO_FATAL_FAILURE(writeColourPicture(folder() + "blue.png", 120, 80, QColor(0, 0, 255)));
    ASSERT_NO_FATAL_FAILURE(open("", pictureAt("P1", 40, "<picOverFilePathAbs>0</picOverFilePathAbs><picDownFilePathAbs>0"
                                                         "</picDownFilePathAbs><ovA0><act>3</act><csec>40</csec><aLeft>300"
                                                         "</aLeft><aTop>200</aTop></ovA0>")
                                         + element("ovShape", "<id>S1</id><feedback>0</feedback><ShapeLeft>400</ShapeLeft>"
                                                              "<ShapeTop>20</ShapeTop><ShapePenWidth>2</ShapePenWidth>"
                                                              "<ovA0><act>20</act><csec>20</csec></ovA0><ovA1><act>21</act>"
                                                              "<csec>20</csec></ovA1>")));
    ASSERT_TRUE(browser->waitFor("(function (d) { var s = d.getElementById('P10div').style, f = d.getElementById('P1bg').style;"
                                 " return s.left == '300px' && s.top == '200px' && f.left == '294px' && f.top == '194px'; })"
                                 "(window.frames.question.document)"))
        << browser->error();
    ASSERT_TRUE(browser->waitFor("window.frames.question.document.getElementById('S1').style.visibility == 'visible' && "
                                 "window.frames.question.document.getElementById('S1p').style.visibility == 'visible'"))
        << browser->error();
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

// A one-second clip on a page that finishes with its videos: when it ends the control page is
// asked for the next question.
TEST_F(MediaPageInBrowser, ClipEndMovesToTheNextQuestion)
{
    const ToolRun made = runTool("gst-launch-1.0", {"-q", "videotestsrc", "num-buffers=25", "!",
                                                    "video/x-raw,width=160,height=120,framerate=25/1", "!", "vp8enc",
                                                    "!", "webmmux", "!", "filesink",
                                                    QString::fromStdString("location=" + folder() + "clip.webm")});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    ASSERT_NO_FATAL_FAILURE(open("<qFinish>0</qFinish>",
                                 element("ovVideo", "<id>V1</id><feedback>0</feedback><VideoLeft>20</VideoLeft><VideoTop>20"
                                                    "</VideoTop><VideoWidth>162</VideoWidth><VideoHeight>122</VideoHeight>"
                                                    "<videoFilePathAbs>C:\\films\\clip.webm</videoFilePathAbs>"
                                                    "<videoShowControls>0</videoShowControls>")));
    ASSERT_TRUE(browser->waitFor("window.frames.control.moves.length > 0")) << browser->error();
    EXPECT_EQ(browser->evaluate("return window.frames.control.moves;"), "[5]");
    EXPECT_EQ(browser->evaluate("return window.frames.question.document.getElementById('ovvid').ended;"), "true");
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

} // namespace
