// The web contents of a course from end to end, as the run script runs them (runengine, every
// dialog answered with its proposal): two web tests made from the sample list in folders of a
// course, then the contents page over them, which lists both in the browser.
#include "browserharness.h"
#include "filebytes.h"
#include "runengineprocess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ContentsRun, TheWebContentsOfACourseListItsTestsInTheBrowser)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const std::string site = folder + "course";
    for (const char* unit : {"Unit 1", "Unit 2"})
        webtest::runEngine(webtest::sampleList(folder + "lists " + unit, 1), site + "/" + unit, folder + "user/");
    const std::string printed = webtest::runEngineJob(
        {"--job", "<CreateChoice>101</CreateChoice><qfile3758></qfile3758>"}, site, folder + "user/");
    for (const char* file : {"/Contents.html", "/AUTORUN.INF", "/ovCD.ico", "/start.exe"})
        EXPECT_TRUE(filebytes::read(site + file)) << file << "\n" << printed;
    EXPECT_NE(printed.find("The engine would open: " + site + "/Contents.html"), std::string::npos) << printed;

    testenv::BrowserHarness& browser = testenv::browser(site, 1024, 768);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("Contents.html"))) << browser.error();
    EXPECT_EQ(browser.evaluate("return Array.from(document.querySelectorAll('a'), a => a.getAttribute('href')).join(' ');"),
              "\"Unit%201/Sampletestres/index.html Unit%202/Sampletestres/index.html\"");
    if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
        if (const std::optional<std::string> png = browser.screenshot())
            filebytes::write(std::string(keep) + "/webcontents.png", *png);
}

} // namespace
