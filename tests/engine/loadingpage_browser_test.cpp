// A question page whose picture arrives slowly, in Chromium and in Firefox: the sample test as a
// web test over HTTP and as a SCORM package inside a learning management system. The candidate
// presses Tab and types the answer while the page is still loading. Whatever the page showed of it
// then, it still shows once the page is ready, and what counts is what it shows: a candidate who
// finds the field empty types the answer again, and the test's score and the system's agree with
// the field. (The page used to take the keys under its cover and wipe them when it was ready.)
#include "browserharness.h"
#include "filebytes.h"
#include "firefoxharness.h"
#include "paths.h"
#include "runengineprocess.h"
#include "scormlms.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <regex>
#include <tuple>

namespace {

enum class LoadingBrowser { Chromium, Firefox };
enum class LoadedOutput { WebTest, ScormPackage };

class LoadingPage : public testing::TestWithParam<std::tuple<LoadingBrowser, LoadedOutput>> {
protected:
    std::string folder() const { return dir.path().toStdString() + "/"; }
    bool inPackage() const { return std::get<LoadedOutput>(GetParam()) == LoadedOutput::ScormPackage; }

    testenv::WebBrowser& browser(const std::string& served)
    {
        if (std::get<LoadingBrowser>(GetParam()) == LoadingBrowser::Chromium)
            return testenv::browser(served, 1024, 768);
        return testenv::firefox(served, 1024, 768);
    }

    // The sample exported into site/ (the package inside the system's page lms.htm); its first
    // question page.
    std::string exportSample()
    {
        const std::string site = folder() + "site/";
        const std::string printed =
            webtest::runEngine(webtest::sampleList(folder() + "lists", inPackage() ? 3 : 1), site, folder() + "user/");
        if (inPackage()) {
            EXPECT_TRUE(filebytes::write(site + "scorm12.js", filebytes::read(scormlms::runtimePath()).value_or("")).ok);
            EXPECT_TRUE(filebytes::write(site + "lms.htm", scormlms::page(true, "Doe, Jo", "Sampletest/Content/index.html")).ok);
        }
        const std::string firstQuestion = site + (inPackage() ? "Sampletest/Content/q0.htm" : "Sampletestres/q0.htm");
        EXPECT_TRUE(paths::isExistingFile(firstQuestion)) << printed;
        return firstQuestion;
    }

    // The window of the test's frame page, as a script of the top page names it.
    std::string test() const { return inPackage() ? "window.frames.sco" : "window"; }
    std::string inQuestion(const std::string& expression) const
    {
        return "(f => f && (" + expression + "))(" + test() + ".frames.question)";
    }
    std::string fieldShown(testenv::WebBrowser& web) const
    {
        return web.evaluate("return " + test() + ".frames.question.document.querySelector('input[type=text]').value;");
    }
    // Runs a statement of the control page from the test's frame page, as the test's own pages
    // call it (a page that the control page writes takes the address of the page that called).
    void inControl(testenv::WebBrowser& web, const std::string& statement) const
    {
        ASSERT_TRUE(!inPackage() || web.enterFrame("sco")) << web.error();
        web.evaluate("window.frames.control." + statement + "; return 0;");
        ASSERT_TRUE(web.leaveFrames());
    }
    void enterQuestion(testenv::WebBrowser& web) const
    {
        ASSERT_TRUE(!inPackage() || web.enterFrame("sco")) << web.error();
        ASSERT_TRUE(web.enterFrame("question")) << web.error();
    }

    QTemporaryDir dir;
};

TEST_P(LoadingPage, KeysPressedBeforeThePageIsReadyAreNeverWipedUnseen)
{
    if (inPackage() && !paths::isExistingFile(scormlms::runtimePath()))
        GTEST_SKIP() << scormlms::runtimePath() << " is missing: scripts/install-deps.sh installs scorm-again there";
    const std::string firstQuestion = exportSample();
    std::smatch picture;
    const std::string page = filebytes::read(firstQuestion).value_or("");
    ASSERT_TRUE(std::regex_search(page, picture, std::regex(R"re(src="([^"]+\.jpg)")re"))) << "the planet's picture";

    testenv::WebBrowser& web = browser(folder() + "site");
    ASSERT_TRUE(web.ready()) << web.error();
    if (inPackage()) {
        ASSERT_TRUE(web.load(web.url("lms.htm"))) << web.error();
    } else {
        ASSERT_TRUE(web.load(web.url("Sampletest.htm"))) << web.error();
        ASSERT_TRUE(web.click("#ovStart")) << web.error();
    }
    ASSERT_TRUE(web.waitFor(inQuestion("f.frameElement.dataset.page === 'p0.htm' && f.document.readyState === 'complete'"
                                       " && f.document.getElementById('starttestdiv0').style.visibility === 'visible'")))
        << web.error();

    // The start picture shows the first question, whose picture the server holds back.
    ASSERT_TRUE(web.server().holdBack(picture[1]));
    ASSERT_NO_FATAL_FAILURE(enterQuestion(web));
    ASSERT_TRUE(web.click("#starttestdiv0 img")) << web.error();
    ASSERT_TRUE(web.leaveFrames());
    ASSERT_TRUE(web.waitFor(inQuestion("f.frameElement.dataset.page === 'q0.htm'"
                                       " && f.document.querySelector('input[type=text]') !== null")))
        << web.error();
    // The keyboard is on the question page, where the start picture was pressed: the candidate
    // presses Tab until the field has the focus (a few times at most), then types.
    web.evaluate(test() + ".frames.question.focus(); return 0;");
    const std::string fieldFocused = inQuestion("f.document.activeElement === f.document.querySelector('input[type=text]')");
    for (int press = 0; press < 4 && web.evaluate("return " + fieldFocused + ";") != "true"; ++press)
        ASSERT_TRUE(web.keys("\t")) << web.error();
    ASSERT_TRUE(web.keys("Jupiter")) << web.error();
    const std::string shownWhileLoading = fieldShown(web);
    EXPECT_EQ(web.evaluate("return " + inQuestion("f.document.getElementById('cover').style.visibility") + ";"),
              "\"visible\"")
        << "the keys were pressed while the page loaded, under its cover";

    web.server().letThrough();
    ASSERT_TRUE(web.waitFor(inQuestion("f.document.readyState === 'complete'"
                                       " && f.document.getElementById('cover').style.visibility === 'hidden'")))
        << web.error();
    EXPECT_EQ(fieldShown(web), shownWhileLoading) << "what the candidate saw typed is still there";
    if (fieldShown(web) == "\"\"") {
        ASSERT_NO_FATAL_FAILURE(enterQuestion(web));
        ASSERT_TRUE(web.type("input[type=text]", "Jupiter")) << web.error();
        ASSERT_TRUE(web.leaveFrames());
    }
    EXPECT_EQ(fieldShown(web), "\"Jupiter\"");

    // The test ends on this question: the planet is the one answer, and it counts.
    ASSERT_NO_FATAL_FAILURE(inControl(web, "finishTest()"));
    if (inPackage()) {
        ASSERT_TRUE(web.waitFor("calls.some(c => c.call === 'LMSFinish')")) << web.error();
        EXPECT_EQ(web.evaluate("return [runtime.cmi.core.score.raw, runtime.cmi.core.score.max];"), "[\"1\",\"3\"]");
    } else {
        ASSERT_TRUE(web.waitFor("window.frames.results.document.querySelector('.ovSummary td') !== null")) << web.error();
        EXPECT_EQ(web.evaluate("return window.frames.results.document.querySelector('.ovSummary td').textContent;"),
                  "\"1.00 out of 3.00\"");
    }
    EXPECT_EQ(web.consoleErrors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Outputs, LoadingPage,
                         testing::Combine(testing::Values(LoadingBrowser::Chromium, LoadingBrowser::Firefox),
                                          testing::Values(LoadedOutput::WebTest, LoadedOutput::ScormPackage)),
                         [](const testing::TestParamInfo<std::tuple<LoadingBrowser, LoadedOutput>>& info) {
                             return std::string(std::get<LoadingBrowser>(info.param) == LoadingBrowser::Chromium ? "Chromium" : "Firefox")
                                 + (std::get<LoadedOutput>(info.param) == LoadedOutput::WebTest ? "WebTest" : "ScormPackage");
                         });

} // namespace
