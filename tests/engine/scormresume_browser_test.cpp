// A SCORM attempt left midway and taken up again, in Chromium and in Firefox: the sample test as a
// SCORM package inside a learning management system's page around the standard run-time
// scorm-again. The learner answers two of its three questions and leaves; the system keeps what
// the run-time holds and launches the package again with it, as it does when the learner comes
// back: the test goes on at the question reached, with both answers, and its end reports the
// score of all three.
#include "firefoxharness.h"
#include "framepointer.h"
#include "paths.h"
#include "runengineprocess.h"
#include "scormlms.h"

#include "browserharness.h"
#include "filebytes.h"
#include "textoperations.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

enum class ResumingBrowser { Chromium, Firefox };

class ScormResume : public testing::TestWithParam<ResumingBrowser> {
protected:
    std::string folder() const { return dir.path().toStdString() + "/"; }

    testenv::WebBrowser& browser(const std::string& served)
    {
        if (GetParam() == ResumingBrowser::Chromium)
            return testenv::browser(served, 1024, 768);
        return testenv::firefox(served, 1024, 768);
    }

    // Runs a statement of the package's control page from its frame page, as the package's own
    // pages call it (a page the control page writes takes the address of the page that called).
    static void inControl(testenv::WebBrowser& web, const std::string& statement)
    {
        ASSERT_TRUE(web.enterFrame("sco")) << web.error();
        web.evaluate("window.frames.control." + statement + "; return 0;");
        ASSERT_TRUE(web.leaveFrames()) << web.error();
    }

    // The question page k shown in the package, its answers open to the learner.
    static std::string questionShown(int k)
    {
        return "(s => s && s.frames.question && (" + replaceAll(webtest::questionPageLoaded("q" + std::to_string(k) + ".htm"),
                                                                "window.frames.question", "s.frames.question")
            + ") && s.frames.question.document.getElementById('cover').style.visibility === 'hidden')(window.frames.sco)";
    }

    // Types the answer into the field of the question shown.
    static void typeAnswer(testenv::WebBrowser& web, const std::string& text)
    {
        ASSERT_TRUE(web.enterFrame("sco")) << web.error();
        ASSERT_TRUE(web.enterFrame("question")) << web.error();
        ASSERT_TRUE(web.type("input[type=text]", text)) << web.error();
        ASSERT_TRUE(web.leaveFrames()) << web.error();
    }

    static std::string fieldShown(testenv::WebBrowser& web)
    {
        return web.evaluate("return window.frames.sco.frames.question.document.querySelector('input[type=text]').value;");
    }

    static void moveTo(testenv::WebBrowser& web, int position)
    {
        ASSERT_NO_FATAL_FAILURE(inControl(web, "qMove(" + std::to_string(position) + ")"));
        ASSERT_TRUE(web.waitFor(questionShown(position))) << web.error();
    }

    QTemporaryDir dir;
};

TEST_P(ScormResume, AnAttemptLeftMidwayGoesOnWhereItWasLeft)
{
    if (!paths::isExistingFile(scormlms::runtimePath()))
        GTEST_SKIP() << scormlms::runtimePath() << " is missing: scripts/install-deps.sh installs scorm-again there";
    const std::string lms = folder() + "lms/";
    const std::string printed = webtest::runEngine(webtest::sampleList(folder() + "lists", 3), lms, folder() + "user/");
    ASSERT_TRUE(paths::isExistingFile(lms + "Sampletest/Content/index.html")) << printed;
    ASSERT_TRUE(filebytes::write(lms + "scorm12.js", filebytes::read(scormlms::runtimePath()).value_or("")).ok);
    ASSERT_TRUE(filebytes::write(lms + "lms.htm", scormlms::page(true, "Doe, Jo", "Sampletest/Content/index.html")).ok);
    testenv::WebBrowser& web = browser(lms);
    ASSERT_TRUE(web.ready()) << web.error();

    // The first session: past the welcome page, the first two questions answered, and away.
    ASSERT_TRUE(web.load(web.url("lms.htm"))) << web.error();
    ASSERT_TRUE(web.waitFor("(s => s && s.frames.control && typeof s.frames.control.examStatus === 'number' && "
                            + replaceAll(webtest::questionPageLoaded("p0.htm"), "window.frames.question", "s.frames.question")
                            + ")(window.frames.sco)"))
        << web.error();
    ASSERT_NO_FATAL_FAILURE(inControl(web, "startTest()"));
    ASSERT_TRUE(web.waitFor(questionShown(0))) << web.error();
    ASSERT_NO_FATAL_FAILURE(typeAnswer(web, "Jupiter"));
    ASSERT_NO_FATAL_FAILURE(moveTo(web, 1));
    // This answer is on the page shown when the learner leaves: it is taken as the package goes.
    ASSERT_NO_FATAL_FAILURE(typeAnswer(web, "3"));
    web.evaluate("document.querySelector('iframe').src = 'about:blank'; return 0;");
    ASSERT_TRUE(web.waitFor("calls.some(c => c.call === 'LMSFinish')")) << web.error();
    EXPECT_EQ(web.evaluate("return [runtime.cmi.core.lesson_status, lastSet('cmi.core.exit'), runtime.cmi.core.lesson_location];"),
              "[\"incomplete\",\"suspend\",\"1\"]");
    EXPECT_NE(web.evaluate("return runtime.cmi.suspend_data;"), "\"\"");

    // The second session, on what the run-time kept: the question reached, both answers there.
    web.evaluate("var data = kept(); calls = []; launch(data); return 0;");
    ASSERT_TRUE(web.waitFor(questionShown(1))) << web.error();
    EXPECT_EQ(fieldShown(web), "\"3\"");
    ASSERT_NO_FATAL_FAILURE(moveTo(web, 0));
    EXPECT_EQ(fieldShown(web), "\"Jupiter\"");
    ASSERT_NO_FATAL_FAILURE(moveTo(web, 2));
    ASSERT_NO_FATAL_FAILURE(typeAnswer(web, "2")); // the shapes counted
    ASSERT_NO_FATAL_FAILURE(inControl(web, "finishTest()"));
    ASSERT_TRUE(web.waitFor("calls.some(c => c.call === 'LMSFinish')")) << web.error();
    EXPECT_EQ(web.evaluate("return [runtime.cmi.core.lesson_status, lastSet('cmi.core.exit'), runtime.cmi.core.score.raw,"
                           " runtime.cmi.core.score.max];"),
              "[\"completed\",\"\",\"3\",\"3\"]");
    EXPECT_EQ(web.evaluate("return calls.filter(c => c.error !== '0' || c.result === 'false')"
                           ".map(c => c.call + ' ' + c.args.join(' ') + ': ' + c.error);"),
              "[]");
    EXPECT_EQ(web.consoleErrors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Browsers, ScormResume, testing::Values(ResumingBrowser::Chromium, ResumingBrowser::Firefox),
                         [](const testing::TestParamInfo<ResumingBrowser>& info) {
                             return info.param == ResumingBrowser::Chromium ? "Chromium" : "Firefox";
                         });

} // namespace
