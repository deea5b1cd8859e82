// The shipped sample test's keys hold in every output: the engine makes the sample into a bank,
// which the exam program shows in its test style, and into a web test, which a browser shows; on
// the shapes question each output draws as many shapes as the key says, whatever form and
// colour it gives them.
#include "bankjobfixture.h"
#include "browserharness.h"
#include "enginetool.h"
#include "examfixture.h"
#include "fakemediabackend.h"
#include "samplelist.h"

#include "ovfile.h"
#include "ovshape.h"
#include "shapewidget.h"
#include "tagtext.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class SampleKeys : public examtest::ExamFixture {
protected:
    void SetUp() override
    {
        ExamFixture::SetUp();
        fs::copy(testenv::programFolder() + "Settings", engineProgram.path() + "Settings", fs::copy_options::recursive);
    }

    // The sample made by the engine as that output choice; the output folder.
    std::string exportSample(int createChoice)
    {
        const std::string kind = std::to_string(createChoice);
        const std::string list = webtest::sampleList(lists.path().toStdString() + "/" + kind, createChoice);
        const std::string output = outputs.path().toStdString() + "/" + kind + "/";
        fs::create_directories(output);
        const enginetool::Run engine = enginetool::run(engineProgram.path(), output, list);
        EXPECT_TRUE(engine.ended) << engine.output;
        return output;
    }

    // The shapes question's key, as the sample ships it: the first accepted answer of its field.
    static std::string shapesKey()
    {
        const std::string page = ovOpen(testenv::programFolder() + "Samples/Shapes.ovq");
        return getTag(getTag(getTag(page, "ovField"), "fAnswers"), "fa0");
    }

    const bankjobtest::ProgramFolder engineProgram;
    QTemporaryDir lists, outputs;
};

TEST_F(SampleKeys, TheExamProgramDrawsAsManyShapesAsTheKeySays)
{
    const std::string bank = exportSample(0) + "Sample test.ovb";
    ASSERT_TRUE(fs::exists(bank));
    // The sound question plays its sound on a stand-in, not the machine's.
    FakeMediaBackend media;
    std::unique_ptr<TMainForm> form = start();
    ASSERT_TRUE(form->openBank(bank));
    form->startTest();
    int shapesQuestions = 0;
    for (int page = 0; page <= form->state.lastQuestion; ++page) {
        form->goToPage(page);
        std::vector<ShapeWidget::Shape> drawn;
        for (const auto& shape : form->pageObjects.shapes)
            if (shape->shape() && shape->shape()->isVisible())
                drawn.push_back(shape->shape()->shape());
        if (drawn.empty())
            continue;
        ++shapesQuestions;
        EXPECT_EQ(std::to_string(drawn.size()), shapesKey()) << "on question " << page;
    }
    EXPECT_EQ(shapesQuestions, 1);
}

TEST_F(SampleKeys, ABrowserDrawsAsManyShapesAsTheKeySays)
{
    const std::string site = exportSample(1);
    testenv::BrowserHarness& browser = testenv::browser(site, 900, 600);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("Sampletest.htm"))) << browser.error();
    ASSERT_TRUE(browser.click("#ovStart")) << browser.error();
    // The welcome page shown: the control page has loaded and opened the test.
    ASSERT_TRUE(browser.waitFor("location.pathname.endsWith('/frame.htm') && window.frames.question"
                                " && window.frames.question.frameElement.dataset.page === 'p0.htm'"))
        << browser.error();
    browser.evaluate("window.frames.control.startTest(); return 0;");
    int shapesQuestions = 0;
    for (int position = 0; position < 3; ++position) {
        if (position > 0)
            browser.evaluate("window.frames.control.qMove(" + std::to_string(position) + "); return 0;");
        // The question frame shows that position's page (the sample's questions keep their order).
        ASSERT_TRUE(browser.waitFor("(f => f.frameElement.dataset.page === 'q" + std::to_string(position)
                                    + ".htm' && f.document.readyState === 'complete')(window.frames.question)"))
            << browser.error() << " at position " << position << ": "
            << browser.evaluate("const c = window.frames.control, q = window.frames.question; return [c.examStatus, "
                                "c.questionPos, q.frameElement.dataset.page, q.document.readyState, location.href];");
        // A shape is its fill div, named by the shape's id ("S..."; its pen div's name ends in "p").
        const std::string drawn = browser.evaluate(
            "return [...window.frames.question.document.querySelectorAll('div[id^=S]:not([id$=p])')]"
            ".filter(d => d.ownerDocument.defaultView.getComputedStyle(d).visibility == 'visible' && d.offsetWidth > 0).length;");
        if (drawn == "0")
            continue;
        ++shapesQuestions;
        EXPECT_EQ(drawn, shapesKey()) << "at position " << position;
    }
    EXPECT_EQ(shapesQuestions, 1);
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
}

} // namespace
