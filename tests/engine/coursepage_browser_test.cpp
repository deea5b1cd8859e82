// The contents page of a course in a current browser: made over three web tests (the test-level
// pages as a web job writes them, with stand-in control pages holding our close controls), it
// lists each test under its folder, its links reach each test's start page, and each test's
// rewritten close control leads back to it.
#include "testpagesfixture.h"

#include "browserharness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The control page as a stand-in: it says that it has loaded and shows the close control of a
// test's results, put in by script as our control pages put it in, or written in its markup.
std::string linkControlPage(const std::string& returnCaption)
{
    return "<html><head><script>var loaded = true;\nfunction ovHtml(text) { return text; }\n"
           "function ovShowResults() { document.getElementById('results').innerHTML = '<a href=\"#\" id=\"ovReturn\">' + "
           "ovHtml('"
        + returnCaption + "') + '</a>'; }\n</script></head><body onload=\"ovShowResults()\"><div id=\"results\"></div></body></html>";
}

std::string buttonControlPage(const std::string& closeCaption)
{
    return "<html><head><script>var loaded = true;</script></head><body><input type=\"button\" style=\"width:150px;\" value=\""
        + closeCaption + "\" onClick=\"parent.window.close();\"></body></html>";
}

constexpr const char* framesLoaded =
    "location.pathname.endsWith('/frame.htm') && ['question', 'control', 'results'].every(name => window.frames[name]"
    " && window.frames[name].document.readyState === 'complete') && window.frames.control.loaded === true";

class CoursePageInBrowser : public testpagestest::TestPagesFixture {
protected:
    // A web test at folder()/path.htm titled title, whose control page is control.
    void exportTest(const std::string& path, const std::string& title, const std::string& control)
    {
        std::filesystem::create_directories(std::filesystem::path(folder() + path).parent_path());
        EXPECT_EQ(exportPages("<popUpWindow>0</popUpWindow>", "<windowSize>2</windowSize>", ovExport::webTest,
                              folder() + path + ".htm", title),
                  std::vector<std::string>{});
        writeControlPage(control);
    }
};

TEST_F(CoursePageInBrowser, TheContentsPageLeadsToEachTestAndEachTestBackToIt)
{
    exportTest("Year 9/Maths/Algebra", "Algebra", linkControlPage(job.messageText(1140)));
    exportTest("Year 9/Maths/Geometry", "Geometry", buttonControlPage(job.messageText(1093)));
    exportTest("Year 9/History", "History &amp; politics", linkControlPage(job.messageText(1140)));
    exporter.course.messageText = job.messageText;
    const std::string contents = folder() + "Year 9/contents.html";
    ASSERT_TRUE(exporter.writeCoursePage(contents, "").ok);
    const std::vector<std::string> controlPages{folder() + "Year 9/Maths/Algebrares/control.htm",
                                                folder() + "Year 9/Maths/Geometryres/control.htm",
                                                folder() + "Year 9/Historyres/control.htm"};
    std::vector<std::string> rewritten;
    for (const std::string& page : controlPages)
        rewritten.push_back(file(page));

    testenv::BrowserHarness& browser = testenv::browser(folder(), 900, 500);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("Year%209/contents.html"))) << browser.error();
    if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
        browser.saveScreenshot(std::string(keep) + "/contentspage.png");
    // Each link with its text and the heading of its list (the page's own above the top list).
    EXPECT_EQ(browser.evaluate("return [...document.querySelectorAll('a')].map(a => a.getAttribute('href') + ' ' + "
                               "a.textContent + ' ' + (h => h.tagName == 'B' ? h.textContent : h.tagName)"
                               "(a.closest('ul').previousElementSibling));"),
              "[\"Historyres/index.html History & politics H1\","
              "\"Maths/Algebrares/index.html Algebra Maths\","
              "\"Maths/Geometryres/index.html Geometry Maths\"]");

    for (const char* link : {"Historyres/index.html", "Maths/Algebrares/index.html", "Maths/Geometryres/index.html"}) {
        SCOPED_TRACE(link);
        ASSERT_TRUE(browser.load(browser.url("Year%209/contents.html"))) << browser.error();
        ASSERT_TRUE(browser.click(std::string("a[href='") + link + "']")) << browser.error();
        ASSERT_TRUE(browser.waitFor(framesLoaded)) << browser.error();
        ASSERT_TRUE(browser.enterFrame("control")) << browser.error();
        ASSERT_TRUE(browser.click("input[type=button]")) << browser.error();
        ASSERT_TRUE(browser.leaveFrames()) << browser.error();
        EXPECT_TRUE(browser.waitFor("location.pathname === '/Year%209/contents.html' && document.readyState === 'complete'"))
            << browser.evaluate("return location.href;");
    }
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});

    // Made again, the contents page changes no control page further.
    ASSERT_TRUE(exporter.writeCoursePage(contents, "").ok);
    for (std::size_t i = 0; i < controlPages.size(); ++i)
        EXPECT_EQ(file(controlPages[i]), rewritten[i]) << controlPages[i];
}

} // namespace
