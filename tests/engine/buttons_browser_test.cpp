// Answer buttons in a current browser, driven by real mouse input: the states a select button and
// a true/false button go through as a candidate points, chooses and takes a choice back, and what
// they tell the control page. A stub control page records the calls and keeps the pointer's
// horizontal position from the question frame, as the real one does.
#include "questionpagewriter.h"

#include "browserharness.h"
#include "pcmwav.h"
#include "questionpageframes.h"
#include "webjobfixture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using webtest::element;

// The stub also lifts the cover, which the real control page takes away when the test starts.
const std::string buttonsControlPage =
    std::string("<html><head><script>var mseXG = 0; var calls = [];"
                " function checkSelections(key) { calls.push('check ' + key); }"
                " function removeSelection(key) { calls.push('remove ' + key); }"
                " function ovstart() { ")
    + webtest::uncoverQuestionPage
    + "  page.addEventListener('mousemove', function (e) { mseXG = e.pageX; }, true); }"
      "</script></head><body onload=\"parent.question.location.replace('q0.htm');\"></body></html>";

const QColor rest(200, 200, 200), light(170, 230, 170), lightRed(240, 170, 170), green(0, 130, 0), red(170, 0, 0),
    blue(60, 60, 220), paleBlue(180, 200, 250);

// A state picture: the left half in one colour, the right half in another.
void writePicture(const std::string& path, int width, int height, const QColor& left, const QColor& right)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height, left);
    painter.fillRect(width / 2, 0, width - width / 2, height, right);
    painter.end();
    ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));
}

class ButtonsInBrowser : public testing::Test {
protected:
    // A select button B1 at (20, 20) of 100 by 40 and a true/false button B2 at (200, 20) of 81 by 40.
    void SetUp() override
    {
        const std::string folder = web.resourceFolder();
        const std::string place = "<buttonTop>20</buttonTop><buttonHeight>40</buttonHeight><buttonStretch>1</buttonStretch>";
        writePicture(folder + "s1.png", 100, 40, rest, rest);
        writePicture(folder + "s2.png", 100, 40, paleBlue, paleBlue);
        writePicture(folder + "s3.png", 100, 40, blue, blue);
        ASSERT_TRUE(filebytes::write(folder + "beep.wav", pcmwav::mono16(std::vector<std::int16_t>(800, 0), 8000)).ok);
        const QColor halves[7][2] = {{rest, rest}, {light, rest},  {rest, lightRed}, {green, rest},
                                     {rest, red},  {green, lightRed}, {light, red}};
        std::string pictures;
        for (int n = 0; n < 7; ++n) {
            const std::string name = "tf" + std::to_string(n + 1) + ".png";
            writePicture(folder + name, 81, 40, halves[n][0], halves[n][1]);
            pictures += element("tf" + std::to_string(n + 1), name);
        }
        const std::string select = element("ovButton", "<id>B1</id><buttonType>0</buttonType><buttonLeft>20</buttonLeft>"
                                                       "<buttonWidth>100</buttonWidth><s1>s1.png</s1><s2>s2.png</s2>"
                                                       "<s3>s3.png</s3><ButtonSound1>C:\\sounds\\beep.wav</ButtonSound1>" + place);
        const std::string trueFalse = element("ovButton", "<id>B2</id><buttonType>1</buttonType><buttonLeft>200</buttonLeft>"
                                                          "<buttonWidth>81</buttonWidth><ButtonSound2>0</ButtonSound2>"
                                                          "<ButtonSound3>0</ButtonSound3>" + place + pictures);
        web.setPages({}, {webtest::preparedPage("<bgColour>clWhite</bgColour>", select + trueFalse)});
        ASSERT_TRUE(web.write().unwritten.empty());
        webtest::writeFrames(folder, buttonsControlPage);
        ASSERT_NO_FATAL_FAILURE(webtest::writeSigns(folder));

        browser = &testenv::browser(folder, 640, 480);
        ASSERT_TRUE(browser->ready()) << browser->error();
        ASSERT_TRUE(browser->load(browser->url("frame.htm"))) << browser->error();
        ASSERT_TRUE(browser->waitFor("window.frames.question.document.readyState === 'complete' && "
                                     "window.frames.question.document.getElementById('cover').style.visibility == 'hidden'"))
            << browser->error();
        top = std::stoi(browser->evaluate("return Math.round(window.frames.question.frameElement.getBoundingClientRect().top);"));
    }

    // Whether the visible state divs of a key come to be these ("[0,1]"). A div shown under a
    // still pointer moves the pointer's hover in the browser's own time, which may hide a state.
    bool settles(const std::string& key, const std::string& expected)
    {
        return browser->waitFor("(function () { var page = window.frames.question.document; var shown = [];"
                                " for (var k = 0; k < 7; k++) { var div = page.getElementById('" + key + "' + k + 'div');"
                                " if (div && div.style.visibility == 'visible') shown.push(k); }"
                                " return JSON.stringify(shown) == '" + expected + "'; })()");
    }
    std::string calls() { return browser->evaluate("return window.frames.control.calls;"); }
    // Moves the pointer to a point of the question page.
    void moveTo(int x, int y) { ASSERT_TRUE(browser->moveMouse(x, y + top)) << browser->error(); }
    void press() { ASSERT_TRUE(browser->pressMouse()) << browser->error(); }
    QImage look(const std::string& name)
    {
        const std::string path = web.outputFolder() + name;
        EXPECT_TRUE(browser->saveScreenshot(path));
        webtest::keepScreenshot(path, name);
        return QImage(QString::fromStdString(path));
    }
    QColor at(const QImage& image, int x, int y) const { return image.pixelColor(x, y + top); }

    webtest::WebJobFixture web;
    testenv::BrowserHarness* browser = nullptr;
    int top = 0; // the question frame's top in the window
};

TEST_F(ButtonsInBrowser, SelectButtonHoverChooseAndTakeBack)
{
    moveTo(60, 40);
    EXPECT_TRUE(settles("B10", "[0,1]")) << "mouse over";
    EXPECT_EQ(at(look("select-hover.png"), 60, 40), paleBlue);

    press();
    EXPECT_TRUE(settles("B10", "[0,2]")) << "chosen: the pointer leaves the mouse-over picture it covers";
    EXPECT_EQ(calls(), "[\"check B10\"]");
    ASSERT_TRUE(browser->waitFor("window.frames.question.frames.bs.location.pathname.endsWith('/q0s.htm') && "
                                 "window.frames.question.frames.bs.document.querySelector('audio[src=\"beep.wav\"]')"))
        << "the choice plays its sound";
    EXPECT_EQ(at(look("select-chosen.png"), 60, 40), blue);

    moveTo(400, 300);
    EXPECT_TRUE(settles("B10", "[0,2]")) << "the choice stays when the pointer leaves";
    moveTo(60, 40);
    press();
    EXPECT_TRUE(settles("B10", "[0,1]")) << "taken back";
    EXPECT_EQ(calls(), "[\"check B10\",\"remove B10\"]");
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

// The button's left edge is at 200 and its half width 40: + 40 is the true half, + 41 the false.
TEST_F(ButtonsInBrowser, TrueFalseButtonChoosesByTheHalfUnderThePointer)
{
    moveTo(240, 40);
    EXPECT_TRUE(settles("B21", "[0,1]")) << "pointer on the true half";
    EXPECT_EQ(at(look("truefalse-hover-true.png"), 210, 40), light);

    press();
    EXPECT_TRUE(settles("B21", "[0,3,5]")) << "true chosen, its picture over the mouse-over one";
    moveTo(241, 40);
    EXPECT_TRUE(settles("B21", "[0,2,3,5]")) << "true chosen, pointer on the false half";
    const QImage trueChosen = look("truefalse-true.png");
    EXPECT_EQ(at(trueChosen, 210, 40), green);
    EXPECT_EQ(at(trueChosen, 270, 40), lightRed);

    press();
    EXPECT_TRUE(settles("B21", "[0,2,4,6]")) << "false replaces true";
    moveTo(400, 300);
    EXPECT_TRUE(settles("B21", "[0,4]")) << "the page's rollover layer hides the pointer states";
    const QImage falseChosen = look("truefalse-false.png");
    EXPECT_EQ(at(falseChosen, 210, 40), rest);
    EXPECT_EQ(at(falseChosen, 270, 40), red);

    moveTo(241, 40);
    press();
    EXPECT_TRUE(settles("B21", "[0,2]")) << "a second press takes false back";
    moveTo(240, 40);
    press();
    EXPECT_TRUE(settles("B21", "[0,3,5]")) << "true chosen from no choice";
    press();
    EXPECT_TRUE(settles("B21", "[0]")) << "a second press takes true back";
    EXPECT_EQ(at(look("truefalse-none.png"), 270, 40), rest);
    EXPECT_EQ(calls(), "[]") << "a true/false button tells the control page nothing until marking";
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

} // namespace
