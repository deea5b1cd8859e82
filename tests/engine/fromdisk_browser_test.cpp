// Web tests opened from disk (file://), as a CD's contents page or an unpacked package opens them,
// in Chromium and in Firefox with their default settings, where every file is an origin of its
// own: the sample test from its calling page and a CD of two sample tests from its contents page,
// each taken to its results page with real clicks. The score is the one the same answers get over
// HTTP and in the exam program, and no page reports an error.
#include "firefoxharness.h"
#include "fourquestionsbrowser.h"
#include "paths.h"
#include "runengineprocess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

enum class Browser { Chromium, Firefox };

// The sample's answers by question page: the planet right, the count of sounds wrong, the count
// of shapes right.
const std::map<std::string, std::string> sampleAnswers{{"q0.htm", "Jupiter"}, {"q1.htm", "2"}, {"q2.htm", "2"}};

class FromDisk : public testing::TestWithParam<Browser> {
protected:
    std::string folder() const { return dir.path().toStdString() + "/"; }
    std::string user() const { return folder() + "user/"; }

    testenv::WebBrowser& browser(const std::string& served)
    {
        if (GetParam() == Browser::Chromium)
            return testenv::browser(served, 1024, 768);
        return testenv::firefox(served, 1024, 768);
    }

    // The sample list exported as a web test into folder.
    void exportSample(const std::string& list, const std::string& into)
    {
        const std::string printed = webtest::runEngine(webtest::sampleList(list, 1), into, user());
        ASSERT_TRUE(paths::isExistingFile(into + "/Sampletest.htm")) << printed;
    }

    // The test in the browser's window, from the frame page's first page to its results: the
    // start button of the welcome page, each question's answer typed into its field, the bar's
    // forward button and at the end its finish button, whose question is answered Yes. The score
    // line of the results page.
    std::string takeSample(testenv::WebBrowser& web)
    {
        // A frame is entered once its page is there: a page written into a frame leaves Chromium's
        // driver without its hold on the frame, so every wait looks from the top page.
        EXPECT_TRUE(web.waitFor("location.pathname.endsWith('/frame.htm') && " + webtest::questionPageLoaded("p0.htm")
                                + " && window.frames.question.document.getElementById('starttestdiv0').style.visibility"
                                  " === 'visible'"))
            << web.error();
        EXPECT_TRUE(web.enterFrame("question")) << web.error();
        EXPECT_TRUE(web.click("#starttestdiv0 img")) << web.error();
        std::string page = "\"p0.htm\"";
        for (int position = 0; position < 3; ++position) {
            web.leaveFrames();
            // The next page has been written into the frame once the frame names another page.
            EXPECT_TRUE(web.waitFor("(f => f.frameElement.dataset.page !== " + page + " && f.document.readyState === "
                                    "'complete' && f.document.getElementById('cover').style.visibility === 'hidden')"
                                    "(window.frames.question)"))
                << web.error();
            page = web.evaluate("return window.frames.question.frameElement.dataset.page;");
            EXPECT_TRUE(web.enterFrame("question")) << web.error();
            const auto answer = sampleAnswers.find(page.substr(1, page.size() - 2));
            EXPECT_NE(answer, sampleAnswers.end()) << page;
            if (answer == sampleAnswers.end())
                return "";
            EXPECT_TRUE(web.click("input[type=text]")) << web.error();
            EXPECT_TRUE(web.type("input[type=text]", answer->second)) << web.error();
            web.leaveFrames();
            EXPECT_TRUE(web.enterFrame("control")) << web.error();
            EXPECT_TRUE(web.click(position < 2 ? "#forwarddiv0 img" : "#finishdiv0 img")) << web.error();
        }
        const std::optional<std::string> question = web.alertText();
        EXPECT_TRUE(question && question->starts_with("Do you want to finish the test")) << question.value_or("");
        EXPECT_TRUE(web.acceptAlert()) << web.error();
        web.leaveFrames();
        EXPECT_TRUE(web.waitFor("window.frames.results.document.querySelector('.ovSummary td') !== null")) << web.error();
        return web.evaluate("return window.frames.results.document.querySelector('.ovSummary td').textContent;");
    }

    // The exam program's score line for the same answers, from the sample's bank.
    std::string examScore()
    {
        const std::string printed = webtest::runEngine(webtest::sampleList(folder() + "banklist", 0), folder() + "bank", user());
        const bankjobtest::ReadBank bank = bankjobtest::readBank(folder() + "bank/Sample test.ovb");
        EXPECT_EQ(bank.status, bankfile::Status::Ok) << printed;
        std::vector<std::string> pages = bank.questions;
        EXPECT_EQ(pages.size(), 3u) << printed;
        pages.resize(3);
        for (std::size_t k = 0; k < pages.size(); ++k)
            pages[k] = fourquestions::answeredPage(pages[k], "ovField", {sampleAnswers.at("q" + std::to_string(k) + ".htm")});
        const std::vector<std::string> categories(3), feedback(3);
        testmarking::TakenTest test;
        test.lastQuestion = 2;
        test.page = [&pages](int n) { return testmarking::QuestionPage{pages[static_cast<std::size_t>(n)], n}; };
        test.settingsText = bank.settings;
        test.questionCategories = TextList(categories);
        test.pageFeedbackTexts = feedback;
        test.texts = [](int n) { return "t" + std::to_string(n); };
        test.stepProgress = [] {};
        const testmarking::TestMarks marks = testmarking::markQuestions(test);
        return testmarking::hundredthsText64(marks.total.value()) + " out of "
            + testmarking::hundredthsText64(marks.maximum.value());
    }

    void keepScreenshot(testenv::WebBrowser& web, const std::string& name)
    {
        if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
            web.saveScreenshot(std::string(keep) + "/" + name + (GetParam() == Browser::Chromium ? "-chromium" : "-firefox") + ".png");
    }

    QTemporaryDir dir;
};

TEST_P(FromDisk, TheSampleWebTestScoresAsOverHttpAndInTheExamProgram)
{
    ASSERT_NO_FATAL_FAILURE(exportSample(folder() + "lists", folder() + "site"));
    testenv::WebBrowser& web = browser(folder() + "site");
    ASSERT_TRUE(web.ready()) << web.error();

    ASSERT_TRUE(web.load("file://" + folder() + "site/Sampletest.htm")) << web.error();
    ASSERT_TRUE(web.click("#ovStart")) << web.error();
    const std::string fromDisk = takeSample(web);
    keepScreenshot(web, "sample-from-disk");
    EXPECT_EQ(web.consoleErrors(), std::vector<std::string>{});

    ASSERT_TRUE(web.load(web.url("Sampletest.htm"))) << web.error();
    ASSERT_TRUE(web.click("#ovStart")) << web.error();
    const std::string overHttp = takeSample(web);
    EXPECT_EQ(web.consoleErrors(), std::vector<std::string>{});

    EXPECT_EQ(fromDisk, "\"2.00 out of 3.00\"");
    EXPECT_EQ(overHttp, fromDisk);
    EXPECT_EQ("\"" + examScore() + "\"", fromDisk);
}

// A CD of two tests: the contents page leads to the second one, whose results page leads back.
TEST_P(FromDisk, ACdOfTwoTestsRunsFromItsContentsPage)
{
    const std::string cd = folder() + "cd/";
    ASSERT_NO_FATAL_FAILURE(exportSample(folder() + "lists 1", cd + "Unit 1"));
    ASSERT_NO_FATAL_FAILURE(exportSample(folder() + "lists 2", cd + "Unit 2"));
    const std::string printed =
        webtest::runEngineJob({"--job", "<CreateChoice>101</CreateChoice><qfile3758></qfile3758>"}, cd, user());
    ASSERT_TRUE(paths::isExistingFile(cd + "Contents.html")) << printed;

    testenv::WebBrowser& web = browser(cd);
    ASSERT_TRUE(web.ready()) << web.error();
    ASSERT_TRUE(web.load("file://" + cd + "Contents.html")) << web.error();
    ASSERT_TRUE(web.click("a[href='Unit%202/Sampletestres/index.html']")) << web.error();
    EXPECT_EQ(takeSample(web), "\"2.00 out of 3.00\"");
    keepScreenshot(web, "cd-results");

    ASSERT_TRUE(web.enterFrame("results")) << web.error();
    ASSERT_TRUE(web.click(".ovButtons input:not(#ovPrint)")) << web.error();
    web.leaveFrames();
    EXPECT_TRUE(web.waitFor("location.href.endsWith('/cd/Contents.html') && document.readyState === 'complete'"))
        << web.evaluate("return location.href;");
    EXPECT_EQ(web.consoleErrors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Browsers, FromDisk, testing::Values(Browser::Chromium, Browser::Firefox),
                         [](const testing::TestParamInfo<Browser>& info) {
                             return info.param == Browser::Chromium ? "Chromium" : "Firefox";
                         });

} // namespace
