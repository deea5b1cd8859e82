// The test-level pages in a current browser, served over loopback: each calling page leads
// through the start page to the test's frames, in the same window or in a window of the page's
// size that the pop-up blocker lets through from a click; hostile titles and texts stay text.
#include "testpagesfixture.h"

#include "browserharness.h"
#include "paths.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The control page as a stand-in: it says that it has loaded.
constexpr const char* testPagesControlPage = "<html><head><script>var loaded = true;</script></head>"
                                    "<body style=\"background: #2c60a0; color: #fff; font: 12px Verdana\">control</body></html>";

// The frame page has loaded in the current window, with every frame the pages address.
constexpr const char* testPagesFramesLoaded =
    "location.pathname.endsWith('/frame.htm') && ['question', 'control', 'results'].every(name => window.frames[name]"
    " && window.frames[name].document.readyState === 'complete') && window.frames.control.loaded === true";

// Keeps the size part of the features of every window that the page opens in window.features.
constexpr const char* recordWindowFeatures =
    "window.features = []; const open = window.open; window.open = function(address, name, features) {"
    " window.features.push(features.split(',').slice(0, 2).join(',')); return open.apply(window, arguments); };";

class TestPagesInBrowser : public testpagestest::TestPagesFixture {
protected:
    // A web test at folder()/name.htm with its resources folder, whose control page is the stand-in.
    void exportTest(const std::string& name, const std::string& jobSettings, const std::string& pageSettings,
                    const std::string& title = "Rivers &amp; lakes")
    {
        EXPECT_EQ(exportPages(jobSettings, pageSettings, ovExport::webTest, folder() + name + ".htm", title),
                  std::vector<std::string>{});
        writeControlPage(testPagesControlPage);
    }

    // Keeps a screenshot for a person to look at when ORVANDEL_KEEP_SCREENSHOTS names a folder.
    void keepScreenshot(testenv::BrowserHarness& browser, const std::string& name)
    {
        const std::optional<std::string> png = browser.screenshot();
        ASSERT_TRUE(png) << browser.error();
        if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
            filebytes::write(std::string(keep) + "/" + name + ".png", *png);
    }
};

TEST_F(TestPagesInBrowser, CallingPagesLeadThroughTheStartPageToTheTestsFrames)
{
    exportTest("Link", "<popUpWindow>0</popUpWindow>", "<windowSize>2</windowSize>");
    exportTest("Auto", "<srtAuto>1</srtAuto> <popUpWindow>0</popUpWindow>", "<windowSize>2</windowSize>");
    exportTest("Popup", "<popUpWindow>1</popUpWindow>", "<windowSize>2</windowSize>");
    exportTest("AutoPopup", "<srtAuto>1</srtAuto> <popUpWindow>1</popUpWindow>", "<xSize>500</xSize><ySize>300</ySize>");
    // The start page as it shows before its script has run.
    filebytes::write(folder() + "start.html", "<!DOCTYPE html><html><body style=\"margin:0;overflow:hidden\"><iframe "
                                              "sandbox=\"allow-same-origin\" src=\"Linkres/index.html\" "
                                              "style=\"display:block;border:0;width:100vw;height:100vh\">"
                                              "</iframe></body></html>");

    testenv::BrowserHarness& browser = testenv::browser(folder(), 1100, 700);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("Link.htm"))) << browser.error();
    keepScreenshot(browser, "callingpage");
    ASSERT_TRUE(browser.click("#ovStart")) << browser.error();
    ASSERT_TRUE(browser.waitFor(testPagesFramesLoaded)) << browser.error();
    EXPECT_EQ(browser.windows().size(), 1u);
    keepScreenshot(browser, "framepage");

    ASSERT_TRUE(browser.load(browser.url("Auto.htm"))) << browser.error();
    ASSERT_TRUE(browser.waitFor(testPagesFramesLoaded)) << browser.error();
    EXPECT_EQ(browser.evaluate("return location.pathname;"), "\"/Autores/frame.htm\"");

    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
    ASSERT_TRUE(browser.load(browser.url("start.html"))) << browser.error();
    keepScreenshot(browser, "startpage");
    browser.consoleErrors(); // the start page's script, which the shot keeps from running

    // Without a click the blocker keeps the test's window closed; the page says so, and the click
    // opens it, of the page's size. (A headless browser counts its own bar into a pop-up's
    // height, so the height is read from the request.)
    const std::string callingWindow = browser.windows().front();
    EXPECT_FALSE(browser.load(browser.url("AutoPopup.htm")));
    EXPECT_EQ(browser.alertText(), job.messageText(1006));
    ASSERT_TRUE(browser.acceptAlert()) << browser.error();
    EXPECT_EQ(browser.windows().size(), 1u);
    browser.evaluate(recordWindowFeatures);
    ASSERT_TRUE(browser.click("#ovStart")) << browser.error();
    EXPECT_EQ(browser.evaluate("return window.features;"), "[\"width=494,height=309\"]");
    ASSERT_TRUE(browser.waitForWindows(2)) << browser.error();
    ASSERT_TRUE(browser.switchToWindow(browser.windows().back())) << browser.error();
    ASSERT_TRUE(browser.waitFor(testPagesFramesLoaded)) << browser.error();
    EXPECT_EQ(browser.evaluate("return innerWidth;"), "494");
    ASSERT_TRUE(browser.closeWindow()) << browser.error();

    ASSERT_TRUE(browser.load(browser.url("Popup.htm"))) << browser.error();
    browser.evaluate(recordWindowFeatures);
    ASSERT_TRUE(browser.click("#ovStart")) << browser.error();
    EXPECT_EQ(browser.evaluate("return window.features;"), "[\"width=1018,height=563\"]");
    ASSERT_TRUE(browser.waitForWindows(2)) << browser.error();
    ASSERT_TRUE(browser.switchToWindow(browser.windows().back())) << browser.error();
    ASSERT_TRUE(browser.waitFor(testPagesFramesLoaded)) << browser.error();
    EXPECT_EQ(browser.evaluate("return innerWidth;"), "1018");
    keepScreenshot(browser, "popupframepage");
    ASSERT_TRUE(browser.switchToWindow(callingWindow));
    EXPECT_EQ(browser.evaluate("return location.pathname;"), "\"/Popup.htm\"") << "the calling page stays";
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
}

// A title with an apostrophe, quotes and "</script>" (with entities, as the job driver hands it
// over) and language texts with quotes and backslashes: every page loads without a script error
// and shows them as they are, in its elements and in its alerts. The pages are larger than the
// screen, so each warns.
TEST_F(TestPagesInBrowser, HostileTitleAndTextsStayText)
{
    const std::string title = "It's \"our\" </script><b>test</b> & more";
    texts = {{1003, "Click \"here\" \\ <now>"},
             {1134, "Welcome, it's \"you\" </script>"},
             {1004, "Small \"screen\" \\"},
             {1005, "it's </script> over"},
             {1006, "Pop-ups 'blocked' \\ \"here\" </script>"}};
    const char* largePage = "<xSize>5000</xSize><ySize>4000</ySize>";
    exportTest("Hostile", "<popUpWindow>0</popUpWindow>", largePage, exporter.toHtmlEntities(title));
    // In a window of its own that no click opens.
    exportTest("Blocked", "<srtAuto>1</srtAuto> <popUpWindow>1</popUpWindow>", largePage, exporter.toHtmlEntities(title));
    // The two lines of the warning are joined by the script's "\r", which the alert shows as a line break.
    const std::string limitationWarning = texts[1004] + "\n" + texts[1005];
    const auto json = [](const QJsonArray& values) { return QJsonDocument(values).toJson(QJsonDocument::Compact).toStdString(); };
    const auto qt = [](const std::string& text) { return QString::fromStdString(text); };

    testenv::BrowserHarness& browser = testenv::browser(folder(), 1100, 700);
    ASSERT_TRUE(browser.ready()) << browser.error();
    EXPECT_FALSE(browser.load(browser.url("Blocked.htm")));
    for (const std::string& alert : {limitationWarning, texts[1006]}) {
        EXPECT_EQ(browser.alertText(), alert);
        ASSERT_TRUE(browser.acceptAlert()) << browser.error();
    }

    EXPECT_FALSE(browser.load(browser.url("Hostile.htm")));
    EXPECT_EQ(browser.alertText(), limitationWarning);
    ASSERT_TRUE(browser.acceptAlert()) << browser.error();
    ASSERT_TRUE(browser.waitFor("document.readyState === 'complete'")) << browser.error();
    EXPECT_EQ(browser.evaluate("return [document.title, document.querySelector('h1').textContent,"
                               " document.querySelector('body > p').textContent, document.getElementById('ovStart').textContent];"),
              json({qt(title), qt(title), qt(texts[1134]), qt(texts[1003])}));
    ASSERT_TRUE(browser.click("#ovStart")) << browser.error();
    EXPECT_EQ(browser.alertText(), limitationWarning) << "from the start page";
    ASSERT_TRUE(browser.acceptAlert()) << browser.error();
    ASSERT_TRUE(browser.waitFor(testPagesFramesLoaded)) << browser.error();
    EXPECT_EQ(browser.evaluate("return [document.title];"), json({qt(title)}));
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
}

} // namespace
