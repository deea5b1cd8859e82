// The web contents of a course from end to end, as the run script runs them (runengine, every
// dialog answered with its proposal): the contents page over a CD of twelve web tests made from
// the sample list lists them all in the browser, and at 1024 by 768 pixels every link can be
// scrolled to and followed; its markup parses as a browser parses it.
#include "browserharness.h"
#include "filebytes.h"
#include "runengineprocess.h"
#include "testenvironment.h"
#include "toolrun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ContentsRun, EveryTestOfALongContentsPageCanBeScrolledToAndOpened)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const std::string site = folder + "course/";
    // One test made by the engine; the others are copies of it, as a CD of many units holds them.
    webtest::runEngine(webtest::sampleList(folder + "lists", 1), site + "Unit 01", folder + "user/");
    for (int unit = 2; unit <= 12; ++unit)
        std::filesystem::copy(site + "Unit 01", site + "Unit " + (unit < 10 ? "0" : "") + std::to_string(unit),
                              std::filesystem::copy_options::recursive);
    const std::string printed = webtest::runEngineJob(
        {"--job", "<CreateChoice>101</CreateChoice><qfile3758></qfile3758>"}, site, folder + "user/");
    for (const char* file : {"Contents.html", "AUTORUN.INF", "ovCD.ico", "start.exe"})
        EXPECT_TRUE(filebytes::read(site + file)) << file << "\n" << printed;
    EXPECT_NE(printed.find("The engine would open: " + site + "Contents.html"), std::string::npos) << printed;
    const ToolRun parsed = runTool("/usr/bin/python3", {QString::fromStdString(testenv::testsFolder() + "support/htmlparse.py"),
                                                        QString::fromStdString(site + "Contents.html")});
    EXPECT_EQ(parsed.exitCode, 0) << parsed.output;

    testenv::BrowserHarness& browser = testenv::browser(site, 1024, 768);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("Contents.html"))) << browser.error();
    EXPECT_EQ(browser.evaluate("return [document.compatMode, document.title];"), "[\"CSS1Compat\",\"course\"]");
    EXPECT_EQ(browser.evaluate("return document.querySelectorAll('a').length;"), "12");
    if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
        browser.saveScreenshot(std::string(keep) + "/contents-top.png");
    // Each link, scrolled to, lies whole inside the window (to the pixel: text may end a fraction
    // below the page's last pixel) and is what a click there reaches.
    EXPECT_EQ(browser.evaluate("return Array.from(document.querySelectorAll('a')).filter(a => {"
                               " a.scrollIntoView({block: 'end'}); const r = a.getBoundingClientRect();"
                               " return r.top < 0 || r.bottom > innerHeight + 1"
                               " || document.elementFromPoint(r.left + 2, (r.top + r.bottom) / 2) !== a;"
                               "}).map(a => a.textContent);"),
              "[]");
    if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
        browser.saveScreenshot(std::string(keep) + "/contents-bottom.png");
    ASSERT_TRUE(browser.load(browser.url("Contents.html"))) << browser.error();
    ASSERT_TRUE(browser.click("a[href='Unit%2012/Sampletestres/index.html']")) << browser.error();
    EXPECT_TRUE(browser.waitFor("location.pathname === '/Unit%2012/Sampletestres/frame.htm'")) << browser.error();
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
}

} // namespace
