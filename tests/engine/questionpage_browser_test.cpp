// A written question page in a current browser: it loads inside the test's frames beside a stub
// control page without a console error, calls the control page when it has loaded, renders in
// quirks mode (the pages carry no doctype) and shows its page colour.
#include "questionpagewriter.h"

#include "browserharness.h"
#include "filebytes.h"
#include "webjobfixture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The frames of a web test in miniature: the control page loads the question page once its own
// script is there, as the test's start does.
constexpr const char* framePage =
    "<html><frameset rows=\"1,*\" frameborder=\"0\"><frame name=\"control\" src=\"control.htm\">"
    "<frame name=\"question\" src=\"blank.htm\"></frameset></html>";
constexpr const char* controlPage =
    "<html><head><script>var started = 0; function ovstart() { started++; } function checkPreTest() {}</script></head>"
    "<body onload=\"parent.question.location.replace('q0.htm');\"></body></html>";

TEST(QuestionPageInBrowser, LoadsWithoutErrorsAndShowsThePageColour)
{
    webtest::WebJobFixture web;
    web.setPages({}, {webtest::preparedPage("<bgColour>clTeal</bgColour>")});
    ASSERT_TRUE(web.write().unwritten.empty());
    for (const auto& [name, bytes] : {std::pair{"frame.htm", framePage}, {"control.htm", controlPage},
                                      {"blank.htm", "<html><body></body></html>"}})
        ASSERT_TRUE(filebytes::write(web.resourceFolder() + name, bytes).ok);

    testenv::BrowserHarness browser(web.resourceFolder(), 640, 480);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("frame.htm"))) << browser.error();
    ASSERT_TRUE(browser.waitFor("window.frames.control.started === 1 && "
                                "window.frames.question.document.readyState === 'complete'"))
        << browser.error();
    EXPECT_EQ(browser.evaluate("return window.frames.question.document.compatMode;"), "\"BackCompat\"");
    EXPECT_EQ(browser.evaluate("return getComputedStyle(window.frames.question.document.body).backgroundColor;"),
              "\"rgb(0, 128, 128)\"");
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});

    const std::string screenshot = web.outputFolder() + "question.png";
    ASSERT_TRUE(browser.saveScreenshot(screenshot));
    const QImage image(QString::fromStdString(screenshot));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0, 128, 128));
    if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
        filebytes::write(std::string(keep) + "/questionpage.png", filebytes::read(screenshot).value_or(""));
}

} // namespace
