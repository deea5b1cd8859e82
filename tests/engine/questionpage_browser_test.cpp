// A written question page in a current browser: it loads inside the test's frames beside a stub
// control page without a console error, calls the control page when it has loaded, renders in
// quirks mode (the pages carry no doctype) and shows its page colour.
#include "questionpagewriter.h"

#include "browserharness.h"
#include "filebytes.h"
#include "pcmwav.h"
#include "questionpageframes.h"
#include "textoperations.h"
#include "webjobfixture.h"

#include <QImage>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using webtest::keepScreenshot;
using webtest::writeFrames;

// Stub for the control frame. It counts the calls of ovstart so that a test can wait for the
// question page's call, and only its own onload puts q0.htm in place of the blank page, so its
// functions exist before the question page can call them.
constexpr const char* questionControlPage =
    "<html><head><script>var started = 0; function ovstart() { started++; } function checkPreTest() {}</script></head>"
    "<body onload=\"parent.question.location.replace('q0.htm');\"></body></html>";

TEST(QuestionPageInBrowser, LoadsWithoutErrorsAndShowsThePageColour)
{
    webtest::WebJobFixture web;
    // The first list holds pre-test pages and the second the questions, so this single page is
    // written as q0.htm, the name the stub loads.
    web.setPages({}, {webtest::preparedPage("<bgColour>clTeal</bgColour>")});
    ASSERT_TRUE(web.write().unwritten.empty());
    // Must come after web.write(), which puts a control.htm of its own into the same folder; the
    // stub has to replace it, or there would be no started counter to wait for.
    writeFrames(web.resourceFolder(), questionControlPage);

    testenv::BrowserHarness& browser = testenv::browser(web.resourceFolder(), 640, 480);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("frame.htm"))) << browser.error();
    // The blank page can be complete as well, so the readyState alone would not show that q0.htm
    // is there. The counter does, and the strict 1 also rejects a page that has called ovstart
    // twice by then.
    ASSERT_TRUE(browser.waitFor("window.frames.control.started === 1 && "
                                "window.frames.question.document.readyState === 'complete'"))
        << browser.error();
    // evaluate hands results back as JSON text, so an expected string carries its own quotes.
    // BackCompat is the DOM's name for quirks mode.
    EXPECT_EQ(browser.evaluate("return window.frames.question.document.compatMode;"), "\"BackCompat\"");
    EXPECT_EQ(browser.evaluate("return getComputedStyle(window.frames.question.document.body).backgroundColor;"),
              "\"rgb(0, 128, 128)\"");
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});

    const std::string screenshot = web.outputFolder() + "question.png";
    ASSERT_TRUE(browser.saveScreenshot(screenshot));
    const QImage image(QString::fromStdString(screenshot));
    ASSERT_FALSE(image.isNull());
    // The control frame takes only the top row of pixels, so the middle of the picture belongs to
    // the question page. This checks what was painted, where the check above asks for the computed
    // style.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0, 128, 128));
    keepScreenshot(screenshot, "questionpage.png");
}

// A page with a question sound that finishes when the sound ends: the sound plays, and when it
// has ended the control page is asked for the next question. After the test (examStatus 2) the
// page has no sound.
TEST(QuestionPageInBrowser, QuestionSoundMovesToTheNextQuestionWhenItEnds)
{
    webtest::WebJobFixture web;
    // The page refers to the sound by its bare file name with the blank replaced: C:\sounds\short
    // beep.wav becomes short_beep.wav, the name the file is given below beside the page.
    web.setPages({}, {webtest::preparedPage("<qFinish>-1</qFinish>", "<questionAudioAbs>C:\\sounds\\short beep.wav"
                                                                      "</questionAudioAbs>")});
    ASSERT_TRUE(web.write().unwritten.empty());
    // 1600 samples at 8000 a second last 0.2 seconds, so the sound ends soon after it starts. The
    // peak of 8000 stays well inside the 16-bit range, so the cast loses only the fraction.
    std::vector<std::int16_t> samples(1600);
    for (std::size_t n = 0; n < samples.size(); ++n)
        samples[n] = static_cast<std::int16_t>(8000 * std::sin(n * 0.3));
    ASSERT_TRUE(filebytes::write(web.resourceFolder() + "short_beep.wav", pcmwav::mono16(samples, 8000)).ok);
    // The % is the only one in the text and stands for the exam status, filled in before each
    // load. qMove records each position asked for instead of moving, so the question page stays in
    // its frame to be examined.
    const std::string control = "<html><head><script>var examStatus = %; var questionPos = 4; var moves = []; "
                                "function qMove(position) { moves.push(position); } function ovstart() {}</script></head>"
                                "<body onload=\"parent.question.location.replace('q0.htm');\"></body></html>";

    writeFrames(web.resourceFolder(), replaceAll(control, "%", "1"));
    testenv::BrowserHarness& browser = testenv::browser(web.resourceFolder(), 640, 480);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("frame.htm"))) << browser.error();
    // On the blank page the lookup gives null, so this wait also covers the time until q0.htm has
    // replaced it.
    ASSERT_TRUE(browser.waitFor("window.frames.question.document.getElementById('ovsound') !== null")) << browser.error();
    ASSERT_TRUE(browser.waitFor("window.frames.control.moves.length > 0")) << browser.error();
    // The next position is questionPos + 1, here 4 + 1 = 5. Comparing the whole array also shows
    // that the page has asked just once so far.
    EXPECT_EQ(browser.evaluate("return window.frames.control.moves;"), "[5]");
    EXPECT_EQ(browser.evaluate("return window.frames.question.document.getElementById('ovsound').ended;"), "true");
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});

    // Only the control page is written again. q0.htm and the sound file stay as they were, so a
    // different result comes from the examStatus found when the page loads.
    writeFrames(web.resourceFolder(), replaceAll(control, "%", "2"));
    ASSERT_TRUE(browser.load(browser.url("frame.htm"))) << browser.error();
    ASSERT_TRUE(browser.waitFor("window.frames.question.document.readyState === 'complete'")) << browser.error();
    EXPECT_EQ(browser.evaluate("return window.frames.question.document.getElementById('ovsound');"), "null");
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
}

// A preview as an author sees it: shapes with and without a pen, texts in each alignment, a framed
// text, a scrolling text and a centred background picture, on a 640 by 434 page. The pen shows
// at the shape's edge around its fill; the picture sits centred above the bottom strip.
TEST(QuestionPageInBrowser, PreviewShowsShapesTextsAndBackground)
{
    using webtest::element;
    webtest::WebJobFixture web;
    // An empty resource folder selects single-page mode: write then returns the page in html and
    // puts no files on disk, so the test builds the site folder itself further down.
    web.exporter.resourceFolder.clear();
    web.exporter.pageWidth = 640;
    web.exporter.pageHeight = web.exporter.pageAreaHeight = 434;
    web.job.createChoice = 600;
    // Every text gets feedback 0, which places it on the page itself; a value that names no
    // feedback box would drop it. The box is 180 by 40, and the caller adds what differs.
    const auto textAt = [](const char* id, const char* left, const char* top, const std::string& more) {
        return element("ovText", std::string("<id>") + id + "</id><feedback>0</feedback><textLeft>" + left
                                     + "</textLeft><textTop>" + top + "</textTop><textWidth>180</textWidth><textHeight>40"
                                       "</textHeight><ovFontName>Liberation Sans</ovFontName><ovFontSize>12</ovFontSize>"
                                     + more);
    };
    // Twelve lines at font size 12 need far more than the 40 pixels of the text's box, so T5 has
    // something to scroll.
    std::string scrolling;
    for (int n = 1; n <= 12; ++n)
        scrolling += "Scrolling line " + std::to_string(n) + "\r\n";
    const std::string objects =
        element("ovBackground", "<bgFilePathAbs>C:\\pictures\\sea view.png</bgFilePathAbs><bgPosition>0</bgPosition>"
                                "<bgWidth>100</bgWidth><bgHeight>50</bgHeight>")
        + element("ovShape", "<id>S1</id><feedback>0</feedback><ShapeLeft>20</ShapeLeft><ShapeTop>20</ShapeTop>"
                             "<ShapeWidth>120</ShapeWidth><ShapeHeight>80</ShapeHeight><ShapePenWidth>4</ShapePenWidth>"
                             "<ShapePenColour>clBlack</ShapePenColour><ShapeColor>clYellow</ShapeColor>")
        + element("ovShape", "<id>S2</id><feedback>0</feedback><ShapeLeft>160</ShapeLeft><ShapeTop>20</ShapeTop>"
                             "<ShapeWidth>80</ShapeWidth><ShapeHeight>80</ShapeHeight><ShapePenWidth>0</ShapePenWidth>"
                             "<ShapeColor>clLime</ShapeColor>")
        + textAt("T1", "20", "120", "<ovAlignment>0</ovAlignment><ovString>Left aligned</ovString>")
        + textAt("T2", "220", "120", "<ovAlignment>1</ovAlignment><ovBold>1</ovBold><ovString>Centred bold</ovString>")
        + textAt("T3", "420", "120", "<ovAlignment>2</ovAlignment><ovItalic>1</ovItalic><ovFontColour>clRed</ovFontColour>"
                                     "<ovString>Right italic red</ovString>")
        + textAt("T4", "30", "280", "<textbg>3</textbg><textbgSpace>6</textbgSpace><textLineColour>clNavy</textLineColour>"
                                    "<textbgColour>clSilver</textbgColour><ovString>A framed text\r\n\r\nafter a gap"
                                    "</ovString>")
        + textAt("T5", "400", "280", "<ScrollText>1</ScrollText><textbg>1</textbg><textbgColour>clAqua</textbgColour>"
                                     "<ovUnderline>1</ovUnderline><ovString>" + scrolling + "</ovString>");
    web.setPages({}, {webtest::preparedPage("<bgColour>clWhite</bgColour>", objects)});
    const QuestionPages written = web.write("");
    ASSERT_FALSE(written.html.empty());

    const std::string site = web.outputFolder() + "preview/";
    std::filesystem::create_directories(site + "buttons");
    // QImage::save creates no folders, so ovresources must exist before the picture is saved into
    // it.
    std::filesystem::create_directories(site + "ovresources");
    ASSERT_TRUE(filebytes::write(site + "preview.html", written.html).ok);
    ASSERT_TRUE(filebytes::write(site + "buttons/blank.gif",
                                 filebytes::read(testenv::programFolder() + "buttons/blank.gif").value_or("")).ok);
    // A new QImage holds undefined pixels until it is filled. Plain blue occurs nowhere else on
    // the page, so a blue pixel can only come from the background picture.
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    // The page looks for the picture under its cleaned name, so "sea view.png" has to be stored as
    // sea_view.png.
    ASSERT_TRUE(picture.save(QString::fromStdString(site + "ovresources/sea_view.png")));

    // The window has the size of the page, so the object coordinates above can be used as pixel
    // positions in the screenshot.
    testenv::BrowserHarness& browser = testenv::browser(site, 640, 434);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("preview.html"))) << browser.error();
    const std::string screenshot = web.outputFolder() + "preview.png";
    ASSERT_TRUE(browser.saveScreenshot(screenshot));
    keepScreenshot(screenshot, "preview.png");
    const QImage image(QString::fromStdString(screenshot));
    ASSERT_FALSE(image.isNull());
    struct Pixel {
        const char* what;
        int x, y;
        QColor colour;
    };
    // S1 covers x 20 to 139. With its pen of 4 drawn inward, the pen takes 20 to 23 and 136 to
    // 139, so 21 and 137 are black and 25 is fill; a pen centred on the edge would leave 137
    // yellow. The centred picture covers x 270 to 369, and the points at y 204 and 176 bracket its
    // top edge. Both points of the framed text lie outside its corner at 30, 280, so the frame
    // must reach outward into the space of 6.
    const Pixel pixels[] = {
        {"pen at the shape's top left edge", 21, 21, QColor(0, 0, 0)},
        {"pen at the shape's right edge", 137, 60, QColor(0, 0, 0)},
        {"fill inside the pen", 25, 25, QColor(255, 255, 0)},
        {"fill of the middle", 80, 60, QColor(255, 255, 0)},
        {"fill without a pen, at its edge", 160, 20, QColor(0, 255, 0)},
        {"outside the shapes", 150, 60, QColor(255, 255, 255)},
        {"centred background picture", 320, 204, QColor(0, 0, 255)},
        {"above the background picture", 320, 176, QColor(255, 255, 255)},
        {"border of the framed text", 25, 275, QColor(0, 0, 128)},
        {"background of the framed text", 28, 278, QColor(192, 192, 192)},
    };
    // EXPECT rather than ASSERT lets one run report every wrong pixel, each with its description.
    for (const Pixel& pixel : pixels)
        EXPECT_EQ(image.pixelColor(pixel.x, pixel.y), pixel.colour) << pixel.what;
    EXPECT_EQ(browser.evaluate("var t = document.getElementById('T5'); return t.scrollHeight > t.clientHeight;"), "true")
        << "the scrolling text scrolls";
}

} // namespace
