// Pages that arrive slowly, in Chromium and in Firefox: the sample test as a web test over HTTP,
// as a SCORM package inside a learning management system and as a web test with server scripts,
// served by a server that holds a file back until the test lets it through.
//
// A question page whose picture arrives slowly: the candidate presses Tab and types the answer
// while the page is still loading. Whatever the page showed of it then, it still shows once the
// page is ready, and what counts is what it shows: a candidate who finds the field empty types the
// answer again, and the test's score and the system's agree with the field. (The page used to take
// the keys under its cover and wipe them when it was ready.)
//
// A question page left while the next one arrives slowly: the candidate answers, presses Forward
// and types into the page still shown. The page took its answers when Forward was pressed and
// takes nothing more: the typing never shows, the page shows the same answer when the candidate
// comes back, and that answer is the one marked and the one the system keeps. (The page used to
// show the typing, then drop it: the answer taken was marked.)
#include "browserharness.h"
#include "filebytes.h"
#include "firefoxharness.h"
#include "framepointer.h"
#include "paths.h"
#include "runengineprocess.h"
#include "scormlms.h"
#include "testenvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <tuple>

namespace {

enum class LoadingBrowser { Chromium, Firefox };
enum class LoadedOutput { WebTest, ScormPackage, ServerScripts };

class LoadingPage : public testing::TestWithParam<std::tuple<LoadingBrowser, LoadedOutput>> {
protected:
    LoadedOutput output() const { return std::get<LoadedOutput>(GetParam()); }
    bool inPackage() const { return output() == LoadedOutput::ScormPackage; }
    bool runtimeMissing() const { return inPackage() && !paths::isExistingFile(scormlms::runtimePath()); }

    // The sample exported as this kind of output (the package beside the system's page lms.htm),
    // once for all the cases of this process, which serve the same files in both browsers: the
    // folder served.
    std::string site() const
    {
        static QTemporaryDir* sites = nullptr;
        static std::map<LoadedOutput, std::string> exported;
        if (!sites) {
            sites = new QTemporaryDir;
            testenv::whenTestsEnd([] {
                delete sites;
                sites = nullptr;
                exported.clear();
            });
        }
        if (const auto found = exported.find(output()); found != exported.end())
            return found->second;
        const int createChoice = inPackage() ? 3 : output() == LoadedOutput::ServerScripts ? 2 : 1;
        const std::string folder = sites->path().toStdString() + "/" + std::to_string(createChoice) + "/";
        std::filesystem::create_directories(folder);
        const std::string served = folder + "site/";
        const std::string printed = webtest::runEngine(webtest::sampleList(folder + "lists", createChoice), served, folder + "user/");
        if (inPackage()) {
            EXPECT_TRUE(filebytes::write(served + "scorm12.js", filebytes::read(scormlms::runtimePath()).value_or("")).ok);
            EXPECT_TRUE(filebytes::write(served + "lms.htm", scormlms::page(true, "Doe, Jo", "Sampletest/Content/index.html")).ok);
        }
        EXPECT_TRUE(paths::isExistingFile(served + pagesFolder() + "q0.htm")) << printed;
        return exported[output()] = served;
    }
    // The folder of the test's pages in the folder served.
    std::string pagesFolder() const { return inPackage() ? "Sampletest/Content/" : "Sampletestres/"; }

    testenv::WebBrowser& browser()
    {
        if (std::get<LoadingBrowser>(GetParam()) == LoadingBrowser::Chromium)
            return testenv::browser(site(), 1024, 768);
        return testenv::firefox(site(), 1024, 768);
    }

    // The test opened as its candidate opens it, on the welcome page with its start picture.
    void openTest(testenv::WebBrowser& web)
    {
        ASSERT_TRUE(web.ready()) << web.error();
        if (inPackage()) {
            ASSERT_TRUE(web.load(web.url("lms.htm"))) << web.error();
        } else if (output() == LoadedOutput::ServerScripts) {
            ASSERT_TRUE(web.load(web.url("Sampletestres/ovstart.php"))) << web.error();
        } else {
            ASSERT_TRUE(web.load(web.url("Sampletest.htm"))) << web.error();
            ASSERT_TRUE(web.click("#ovStart")) << web.error();
        }
        ASSERT_TRUE(web.waitFor(inQuestion(shows("p0.htm") + " && f.document.readyState === 'complete'"
                                           " && f.document.getElementById('starttestdiv0').style.visibility === 'visible'")))
            << web.error();
    }

    // The window of the test's frame page, as a script of the top page names it.
    std::string test() const { return inPackage() ? "window.frames.sco" : "window"; }
    std::string inQuestion(const std::string& expression) const
    {
        return "(f => f && (" + expression + "))(" + test() + ".frames.question)";
    }
    // Whether the question frame f shows the page file: the frame page wrote it there (a test that
    // also runs from disk), else the frame loaded it.
    static std::string shows(const std::string& file)
    {
        return "(f.frameElement.dataset.page || f.location.pathname.split('/').pop()) === '" + file + "'";
    }
    // The question page file, loaded and taken in by the control page: its cover lifted.
    std::string ready(const std::string& file) const
    {
        return inQuestion(shows(file) + " && f.document.readyState === 'complete'"
                                        " && f.document.getElementById('cover').style.visibility === 'hidden'");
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
    void enterFrame(testenv::WebBrowser& web, const std::string& frame) const
    {
        ASSERT_TRUE(!inPackage() || web.enterFrame("sco")) << web.error();
        ASSERT_TRUE(web.enterFrame(frame)) << web.error();
    }
    // A press as a person makes it on an element of a frame of the test.
    void press(testenv::WebBrowser& web, const std::string& frame, const std::string& selector) const
    {
        webtest::pressIn(web, inPackage() ? "sco.frames." + frame : frame, selector);
    }

    // The test finishes on the question shown: the planet is the one answer, and it counts.
    void finishWithThePlanetAlone(testenv::WebBrowser& web)
    {
        ASSERT_NO_FATAL_FAILURE(inControl(web, "finishTest()"));
        if (inPackage()) {
            ASSERT_TRUE(web.waitFor("calls.some(c => c.call === 'LMSFinish')")) << web.error();
            EXPECT_EQ(web.evaluate("return [runtime.cmi.core.score.raw, runtime.cmi.core.score.max];"), "[\"1\",\"3\"]");
        } else {
            ASSERT_TRUE(web.waitFor("window.frames.results.document.querySelector('.ovSummary td') !== null")) << web.error();
            EXPECT_EQ(web.evaluate("return window.frames.results.document.querySelector('.ovSummary td').textContent;"),
                      "\"1.00 out of 3.00\"");
        }
    }
};

TEST_P(LoadingPage, KeysPressedBeforeThePageIsReadyAreNeverWipedUnseen)
{
    if (runtimeMissing())
        GTEST_SKIP() << scormlms::runtimePath() << " is missing: scripts/install-deps.sh installs scorm-again there";
    std::smatch picture;
    const std::string page = filebytes::read(site() + pagesFolder() + "q0.htm").value_or("");
    ASSERT_TRUE(std::regex_search(page, picture, std::regex(R"re(src="([^"]+\.jpg)")re"))) << "the planet's picture";

    testenv::WebBrowser& web = browser();
    ASSERT_NO_FATAL_FAILURE(openTest(web));

    // The start picture shows the first question, whose picture the server holds back.
    ASSERT_TRUE(web.server().holdBack(picture[1]));
    ASSERT_NO_FATAL_FAILURE(enterFrame(web, "question"));
    ASSERT_TRUE(web.click("#starttestdiv0 img")) << web.error();
    ASSERT_TRUE(web.leaveFrames());
    ASSERT_TRUE(web.waitFor(inQuestion(shows("q0.htm") + " && f.document.querySelector('input[type=text]') !== null")))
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
    ASSERT_TRUE(web.waitFor(ready("q0.htm"))) << web.error();
    EXPECT_EQ(fieldShown(web), shownWhileLoading) << "what the candidate saw typed is still there";
    if (fieldShown(web) == "\"\"") {
        ASSERT_NO_FATAL_FAILURE(enterFrame(web, "question"));
        ASSERT_TRUE(web.type("input[type=text]", "Jupiter")) << web.error();
        ASSERT_TRUE(web.leaveFrames());
    }
    EXPECT_EQ(fieldShown(web), "\"Jupiter\"");

    ASSERT_NO_FATAL_FAILURE(finishWithThePlanetAlone(web));
    EXPECT_EQ(web.consoleErrors(), std::vector<std::string>{});
}

class LeavingPage : public LoadingPage {};

TEST_P(LeavingPage, ThePageLeftTakesNoTypingWhileTheNextOneArrives)
{
    if (runtimeMissing())
        GTEST_SKIP() << scormlms::runtimePath() << " is missing: scripts/install-deps.sh installs scorm-again there";
    testenv::WebBrowser& web = browser();
    ASSERT_NO_FATAL_FAILURE(openTest(web));
    ASSERT_NO_FATAL_FAILURE(press(web, "question", "#starttestdiv0 img"));
    ASSERT_TRUE(web.waitFor(ready("q0.htm"))) << web.error();
    ASSERT_NO_FATAL_FAILURE(enterFrame(web, "question"));
    ASSERT_TRUE(web.type("input[type=text]", "Jupiter")) << web.error();
    ASSERT_TRUE(web.leaveFrames());

    // Forward, while the server holds the next page back (the frame page of a test that also
    // runs from disk asks for the page's script).
    ASSERT_TRUE(web.server().holdBack(output() == LoadedOutput::ServerScripts ? "q1.htm" : "q1.htm.js"));
    ASSERT_NO_FATAL_FAILURE(press(web, "control", "#forwarddiv0 img"));
    // The candidate goes on typing on the page still shown: a press on the field, then the keys.
    ASSERT_NO_FATAL_FAILURE(press(web, "question", "input[type=text]"));
    ASSERT_TRUE(web.keys("Saturn")) << web.error();
    const std::string shownWhenLeft = fieldShown(web);
    ASSERT_EQ(web.evaluate("return " + inQuestion(shows("q0.htm")) + ";"), "true") << "the next page is held back";
    EXPECT_EQ(shownWhenLeft, "\"Jupiter\"") << "the page took its answer at Forward, and no typing since";

    web.server().letThrough();
    ASSERT_TRUE(web.waitFor(ready("q1.htm"))) << web.error();
    ASSERT_NO_FATAL_FAILURE(press(web, "control", "#backdiv0 img"));
    ASSERT_TRUE(web.waitFor(ready("q0.htm"))) << web.error();
    EXPECT_EQ(fieldShown(web), shownWhenLeft) << "the page shows again what it showed when it was left";

    ASSERT_NO_FATAL_FAILURE(finishWithThePlanetAlone(web));
    if (inPackage()) {
        EXPECT_EQ(web.evaluate("var kept = calls.filter(c => c.call === 'LMSSetValue' && c.args[0] === 'cmi.suspend_data')"
                               ".map(c => c.args[1]); return [kept.some(s => s.includes('Saturn')), kept.pop().includes('Jupiter')];"),
                  "[false,true]")
            << "the system kept the answer taken, and never the typing after it";
    }
    EXPECT_EQ(web.consoleErrors(), std::vector<std::string>{});
}

std::string outputsName(const testing::TestParamInfo<std::tuple<LoadingBrowser, LoadedOutput>>& info)
{
    const char* const outputs[] = {"WebTest", "ScormPackage", "ServerScripts"};
    return std::string(std::get<LoadingBrowser>(info.param) == LoadingBrowser::Chromium ? "Chromium" : "Firefox")
        + outputs[static_cast<int>(std::get<LoadedOutput>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Outputs, LoadingPage,
                         testing::Combine(testing::Values(LoadingBrowser::Chromium, LoadingBrowser::Firefox),
                                          testing::Values(LoadedOutput::WebTest, LoadedOutput::ScormPackage)),
                         outputsName);
INSTANTIATE_TEST_SUITE_P(Outputs, LeavingPage,
                         testing::Combine(testing::Values(LoadingBrowser::Chromium, LoadingBrowser::Firefox),
                                          testing::Values(LoadedOutput::WebTest, LoadedOutput::ScormPackage,
                                                          LoadedOutput::ServerScripts)),
                         outputsName);

} // namespace
