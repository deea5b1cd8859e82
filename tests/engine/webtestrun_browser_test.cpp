// The engine's web jobs from end to end, as the run script runs them (runengine, every dialog
// answered with its proposal): the sample list as a web test in a browser, its first page in the
// question frame, and as a SCORM package
// whose archive holds the package and whose preview page opens the start page in the window a
// learning management system would use, also from a folder whose name holds an apostrophe; and
// the web test in a course, whose results page leads back to the course's contents page.
#include "browserharness.h"
#include "enginelanguage.h"
#include "filebytes.h"
#include "framepointer.h"
#include "ovexport.h"
#include "paths.h"
#include "runengineprocess.h"
#include "tagtext.h"
#include "testenvironment.h"
#include "testlistfile.h"
#include "testpagesfixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class WebJobRun : public testing::Test {
protected:
    std::string sampleList(const std::string& folder, int createChoice)
    {
        return webtest::sampleList(folder, createChoice);
    }

    std::string runEngine(const std::string& list, const std::string& output)
    {
        return webtest::runEngine(list, output, user());
    }

    std::string folder() const { return dir.path().toStdString() + "/"; }
    std::string user() const { return folder() + "user/"; }

    QTemporaryDir dir;
};

TEST_F(WebJobRun, TheSampleWebTestLoadsAndShowsItsFirstPage)
{
    const std::string printed = runEngine(sampleList(folder() + "lists", 1), folder() + "site");
    ASSERT_TRUE(paths::isExistingFile(folder() + "site/Sampletest.htm")) << printed;
    ASSERT_TRUE(paths::isExistingFile(folder() + "site/Sampletestres/q0.htm")) << printed;
    EXPECT_NE(printed.find("The engine would open: " + folder() + "site/Sampletest.htm"), std::string::npos) << printed;

    testenv::BrowserHarness& browser = testenv::browser(folder() + "site", 1024, 768);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("Sampletest.htm"))) << browser.error();
    ASSERT_TRUE(browser.click("#ovStart")) << browser.error();
    ASSERT_TRUE(browser.waitFor("location.pathname.endsWith('/frame.htm')")) << browser.error();
    // The control page shows the first page of the list in the question frame. (A frame is entered
    // once its page is there: a page written into it leaves the driver's hold on the frame behind.)
    ASSERT_TRUE(browser.waitFor(webtest::questionPageLoaded("p0.htm"))) << browser.error();
    ASSERT_TRUE(browser.enterFrame("question")) << browser.error();
    // The first page of the list (Welcome.ovq), in its own colour with the form the control page
    // reads the answers from.
    EXPECT_EQ(browser.evaluate("return getComputedStyle(document.body).backgroundColor;"), "\"rgb(240, 244, 248)\"");
    EXPECT_EQ(browser.evaluate("return document.forms.length === 1 && document.forms[0].name;"), "\"screen\"");
    // Its texts in the style's font, or a sans-serif one where the browser lacks it, as in the exam
    // program; never the browser's serif default.
    EXPECT_EQ(browser.evaluate("const fonts = Array.from(document.querySelectorAll('font, input, select'));"
                               "return fonts.length > 0 && fonts.every(f => /^Verdana, sans-serif$/.test(f.style.fontFamily));"),
              "true");
    if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS")) {
        browser.leaveFrames();
        if (const std::optional<std::string> png = browser.screenshot())
            filebytes::write(std::string(keep) + "/samplewebtest.png", *png);
    }
}

TEST_F(WebJobRun, AScormPackageIsArchivedAndItsPreviewOpensTheStartPageInTheScormWindow)
{
    const std::string output = folder() + "Teacher's packages/";
    const std::string printed = runEngine(sampleList(folder() + "lists", 3), output);
    const std::string package = output + "Sampletest/";
    ASSERT_TRUE(paths::isExistingFile(package + "Content/index.html")) << printed;

    QProcess unzip;
    unzip.start("unzip", {"-l", QString::fromStdString(output + "Sampletest.zip")});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    EXPECT_NE(unzip.readAllStandardOutput().toStdString().find("Content/index.html"), std::string::npos) << printed;

    const std::string preview = user() + "XDG_RUNTIME_DIR/orvandel/scormpreview/Preview.html";
    EXPECT_NE(printed.find("The engine would open: " + preview), std::string::npos) << printed;
    testenv::BrowserHarness& browser = testenv::browser(output, 1024, 768);
    ASSERT_TRUE(browser.ready()) << browser.error();
    browser.load("file://" + preview); // its own start is blocked as a pop-up
    ASSERT_TRUE(browser.waitFor("document.readyState === 'complete'")) << browser.error();
    const std::size_t before = browser.windows().size();
    ASSERT_TRUE(browser.click("button")) << browser.error();
    ASSERT_TRUE(browser.waitForWindows(before + 1)) << browser.error();
    ASSERT_TRUE(browser.switchToWindow(browser.windows().back())) << browser.error();
    ASSERT_TRUE(browser.waitFor("document.readyState === 'complete'")) << browser.error();
    EXPECT_EQ(browser.evaluate("return window.name;"), "\"Scorm\"");
    // The start page goes on to the test's frame page in the same window.
    EXPECT_TRUE(browser.evaluate("return decodeURIComponent(location.pathname);").starts_with("\"" + package + "Content/"));
}

// The sample web test in a folder of a course: the contents page lists it and its link starts it;
// once finished, the return control of its results page (which the contents page rewrote in the
// control page the engine wrote) takes the window back to the contents page.
TEST_F(WebJobRun, AFinishedTestOfACourseLeadsBackToItsContentsPage)
{
    const std::string printed = runEngine(sampleList(folder() + "lists", 1), folder() + "site/Unit 1");
    const std::string control = folder() + "site/Unit 1/Sampletestres/control.htm";
    ASSERT_TRUE(paths::isExistingFile(control)) << printed;
    const std::string written = filebytes::read(control).value_or("");
    ovExport exporter;
    exporter.course.messageText = [](int number) {
        return testpagestest::shippedEnglish().messageText.at(static_cast<std::size_t>(number - firstEngineText));
    };
    ASSERT_TRUE(exporter.writeCoursePage(folder() + "site/contents.html", "").ok);
    EXPECT_NE(filebytes::read(control).value_or(""), written) << "the return control is found in the control page";

    testenv::BrowserHarness& browser = testenv::browser(folder() + "site", 1024, 768);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("contents.html"))) << browser.error();
    ASSERT_TRUE(browser.click("a[href='Unit%201/Sampletestres/index.html']")) << browser.error();
    ASSERT_TRUE(browser.waitFor(std::string("location.pathname.endsWith('/frame.htm') && ") + webtest::controlPageLoaded))
        << browser.error();
    // The control page has shown the welcome page: the test can start.
    ASSERT_TRUE(browser.waitFor(webtest::questionPageLoaded("p0.htm"))) << browser.error();
    browser.evaluate("window.frames.control.startTest(); return 0;");
    ASSERT_TRUE(browser.waitFor("window.frames.control.examStatus == 1")) << browser.error();
    browser.evaluate("window.frames.control.finishTest(); return 0;");
    ASSERT_TRUE(browser.waitFor("window.frames.results.document.querySelector('.ovButtons input:not(#ovPrint)') != null"))
        << browser.error();
    ASSERT_TRUE(browser.enterFrame("results")) << browser.error();
    const std::string buttons = browser.evaluate("return document.querySelector('.ovButtons').innerHTML;");
    ASSERT_TRUE(browser.click(".ovButtons input:not(#ovPrint)")) << browser.error() << buttons;
    ASSERT_TRUE(browser.leaveFrames()) << browser.error();
    EXPECT_TRUE(browser.waitFor("location.pathname === '/contents.html' && document.readyState === 'complete'"))
        << browser.evaluate("return location.href;") << buttons;
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
}

} // namespace
