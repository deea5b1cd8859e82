// The browser harness that every web test relies on: it reaches into frames, clicks and types as
// a person would, and serves pages without a charset of its own, so a page in Windows-1252 shows
// its letters as the page declares them.
#include "browserharness.h"
#include "firefoxharness.h"

#include "filebytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(BrowserHarness, TypesAndClicksInsideFramesAndKeepsThePagesCharset)
{
    QTemporaryDir site;
    const std::string folder = site.path().toStdString() + "/";
    filebytes::write(folder + "frames.htm", "<html><frameset rows=\"50%,*\"><frame name=\"top\" src=\"blank.htm\">"
                                            "<frame name=\"answer\" src=\"answer.htm\"></frameset></html>");
    filebytes::write(folder + "blank.htm", "<html><body></body></html>");
    filebytes::write(folder + "answer.htm",
                     "<!DOCTYPE html><html><head><meta charset=\"windows-1252\"></head><body><p id=\"river\">Ile-de-Fran\xE7"
                     "e</p><input id=\"field\"><button id=\"send\" onclick=\"parent.document.title = "
                     "document.getElementById('field').value;\">Send</button></body></html>");

    testenv::BrowserHarness& browser = testenv::browser(folder, 640, 480);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("frames.htm"))) << browser.error();
    EXPECT_EQ(browser.evaluate("return [innerWidth, innerHeight];"), "[640,480]");
    EXPECT_FALSE(browser.enterFrame("nowhere"));
    ASSERT_TRUE(browser.enterFrame("answer")) << browser.error();
    EXPECT_EQ(browser.evaluate("return document.getElementById('river').textContent;"), "\"Ile-de-Fran\u00e7e\"");
    ASSERT_TRUE(browser.type("#field", "Seine \"river\"")) << browser.error();
    ASSERT_TRUE(browser.click("#send")) << browser.error();
    EXPECT_FALSE(browser.click("#missing"));
    ASSERT_TRUE(browser.leaveFrames()) << browser.error();
    EXPECT_EQ(browser.evaluate("return document.title;"), "\"Seine \\\"river\\\"\"");
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
}

enum class Browser { Chromium, Firefox };

class EveryBrowser : public testing::TestWithParam<Browser> {
protected:
    testenv::WebBrowser& browser(const std::string& served)
    {
        if (GetParam() == Browser::Chromium)
            return testenv::browser(served, 640, 480);
        return testenv::firefox(served, 640, 480);
    }
};

// Every test starts afresh: the cookies, local and session storage that an earlier test's pages
// kept are gone, on the served site (cookies go with the host, whatever the port of each test's
// server) and on pages from disk (all of one origin).
TEST_P(EveryBrowser, EachServeForgetsWhatTheEarlierTestsPagesKept)
{
    QTemporaryDir site;
    const std::string folder = site.path().toStdString() + "/";
    filebytes::write(folder + "keep.htm", "<html><body>Rivers</body></html>");
    const std::string keep = "document.cookie = 'river=Danube; max-age=3600'; localStorage.setItem('river', 'Danube');"
                             " sessionStorage.setItem('river', 'Danube'); return true;";
    const std::string kept = "return [document.cookie, localStorage.getItem('river'), sessionStorage.getItem('river')];";
    testenv::WebBrowser& web = browser(folder);
    ASSERT_TRUE(web.ready()) << web.error();
    for (const bool fromDisk : {false, true}) {
        SCOPED_TRACE(fromDisk ? "from disk" : "served");
        const auto page = [&] { return fromDisk ? "file://" + folder + "keep.htm" : web.url("keep.htm"); };
        ASSERT_TRUE(web.load(page())) << web.error();
        ASSERT_EQ(web.evaluate(keep), "true") << web.error();
        // Chromium keeps no cookies for pages from disk.
        const std::string cookie = fromDisk && GetParam() == Browser::Chromium ? "\"\"" : "\"river=Danube\"";
        ASSERT_EQ(web.evaluate(kept), "[" + cookie + ",\"Danube\",\"Danube\"]") << "what the page keeps";
        // The next test takes the browser, its server on a port of its own.
        ASSERT_TRUE(web.serve(folder, 640, 480)) << web.error();
        ASSERT_TRUE(web.load(page())) << web.error();
        EXPECT_EQ(web.evaluate(kept), "[\"\",null,null]");
    }
}

// Every test starts in a window that has the focus, as the first window of a fresh browser does:
// without it a page's own copy and paste with the keys does nothing.
TEST_P(EveryBrowser, EachServeStartsInAWindowThatHasTheFocus)
{
    QTemporaryDir site;
    const std::string folder = site.path().toStdString() + "/";
    filebytes::write(folder + "field.htm", "<html><body><input id=\"field\"></body></html>");
    testenv::WebBrowser& web = browser(folder);
    ASSERT_TRUE(web.ready()) << web.error();
    for (int serve = 0; serve < 2; ++serve) {
        SCOPED_TRACE(serve == 0 ? "first serve" : "next serve");
        if (serve > 0) {
            ASSERT_TRUE(web.serve(folder, 640, 480)) << web.error();
        }
        ASSERT_TRUE(web.load(web.url("field.htm"))) << web.error();
        EXPECT_EQ(web.evaluate("return document.hasFocus();"), "true");
    }
}

INSTANTIATE_TEST_SUITE_P(BrowserHarness, EveryBrowser, testing::Values(Browser::Chromium, Browser::Firefox),
                         [](const testing::TestParamInfo<Browser>& info) {
                             return info.param == Browser::Chromium ? "Chromium" : "Firefox";
                         });

} // namespace
