// The frame of the question pages: what each page file holds, how the passes end, the per-test
// lists, single-page mode, and a page that cannot be written.
#include "questionpagewriter.h"

#include "bankjobfixture.h"
#include "filebytes.h"
#include "layerpasses.h"
#include "ovfile.h"
#include "pagestate.h"
#include "tagtext.h"
#include "testenvironment.h"
#include "testlistfile.h"
#include "webjobfixture.h"

#include <gtest/gtest.h>

namespace {

using webtest::element;
using webtest::filesUnder;
using webtest::preparedPage;

// Five pages written as the editor saves them and prepared by prepareTest as a web test prepares
// them (pre-test pages among the questions, a tiled background picture with a blank in its name),
// then written: the files are the committed golden files byte for byte, and the lists hold one
// entry per page of their pass.
TEST(QuestionPageWriter, PreparedPagesGiveTheGoldenFilesAndTheirLists)
{
    bankjobtest::ProgramFolder program;
    std::filesystem::create_directories(program.path() + "Settings");
    filebytes::write(program.path() + "Settings/style.css", "body { margin: 0 }");
    QTemporaryDir documents;
    const std::string folder = documents.path().toStdString() + "/";
    filebytes::write(folder + "tile picture.jpg", bankjobtest::jpegBytes());
    const std::string tile = element("ovBackground", "<bgFilePathAbs>/nowhere/tile picture.jpg</bgFilePathAbs>"
                                                     "<bgFilePathRel>tile picture.jpg</bgFilePathRel><bgPosition>5</bgPosition>");
    const std::vector<std::pair<std::string, std::string>> pages = {
        {element("qSettings", "<isPreTest>1</isPreTest><bgColour>clYellow</bgColour>"), ""},
        {element("qSettings", "<bgColour>$00FFCC99</bgColour>") + "<numSelections>2</numSelections>",
         "<cat>Rivers</cat><cat>Children's</cat>"},
        {element("qSettings", "<isPreTest>1</isPreTest>"), ""},
        {element("qSettings", "<bgColour>clAqua</bgColour>"), "<cat>Mountains</cat>"},
        {element("qSettings", "<bgColour>clSilver</bgColour>") + tile, ""},
    };
    PreparationSources sources;
    sources.programFolder = program.path();
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const std::string path = folder + "page" + std::to_string(n) + ".ovq";
        ASSERT_TRUE(saveOvFile(element("ovQuestion", pages[n].first + "<version>2</version>"), path));
        sources.questionFiles.push_back(path);
        sources.questionRefs.push_back(testlistfile::newReference(path) + pages[n].second);
    }
    webtest::WebJobFixture web;
    web.job.jobText = "<TestName>Rivers</TestName> <ExaminerName>Ann</ExaminerName> "
                      "<creationDisplayDate>1 May 2024</creationDisplayDate> <ovCategories><ovCategory>Rivers"
                      "</ovCategory><ovCategory>Children's</ovCategory><ovCategory>Mountains</ovCategory></ovCategories>";
    ASSERT_TRUE(web.exporter.prepareTest(folder, false, true, ovExport::wholeTest, web.job.jobText, sources).empty());
    web.exporter.resourceFolder = web.resourceFolder();
    web.exporter.pageWidth = 634; // as the test-level pages set them
    web.exporter.pageAreaHeight = 434;
    web.job.questionCount = 5;

    const QuestionPages written = web.write("Rivers");
    EXPECT_EQ(written.html, "");
    EXPECT_TRUE(written.unwritten.empty());
    const std::vector<std::string> names = {"p0.htm", "p1.htm", "q0.htm", "q1.htm", "q2.htm"};
    std::vector<std::string> expectedFiles = {"quizres/control.htm"}; // its script is drawn anew each time
    for (const std::string& name : names) {
        expectedFiles.push_back("quizres/" + name);
        webtest::expectGolden(filebytes::read(web.resourceFolder() + name).value_or(""), "questionpages/" + name);
    }
    EXPECT_EQ(filesUnder(web.outputFolder()), expectedFiles);

    const TestLists& lists = web.lists;
    EXPECT_EQ(lists.preTestPageCount, 2);
    EXPECT_EQ(lists.questionPageCount, 3);
    EXPECT_EQ(lists.questionNumberListG, "0,1,2,");
    EXPECT_EQ(lists.qMaxSelectionsG, "2,,,");
    EXPECT_EQ(lists.qCatsG, "[1,1,0],[0,0,1],[0,0,0],");
    EXPECT_EQ(lists.qDetailsG, "\"Rivers\",\"Ann\",\"1 May 2024\",");
    EXPECT_EQ(lists.qElementsListG, "[], [], [], ");
    EXPECT_EQ(lists.userQAnswersG, "[], [], [], ");
    EXPECT_EQ(lists.pUserAnswersG, "[], [], ");
    EXPECT_EQ(lists.qmarkerRow, "qmarker\t1\t1\t1\t") << "a page without answer elements still gets its \"1\"";
    EXPECT_EQ(lists.resultsSpecRecords, "<pqst0></pqst0>\r\n<pqst1></pqst1>\r\n<qqst0><rText></rText></qqst0>\r\n"
                                        "<qqst1><rText></rText></qqst1>\r\n<qqst2><rText></rText></qqst2>\r\n");
    EXPECT_EQ(web.progress, (std::vector<int>{0, 1, 2, 0, 1, 2, 3})) << "each pass ends at its first missing entry";
}

TEST(QuestionPageWriter, AnEntryShorterThanTwentyCharactersEndsItsPass)
{
    webtest::WebJobFixture web;
    web.setPages({std::string(20, 'x'), std::string(19, 'x'), preparedPage("")}, {preparedPage(""), "<ovQuestion/>", preparedPage("")});
    web.write();
    EXPECT_EQ(filesUnder(web.outputFolder()), (std::vector<std::string>{"quizres/control.htm", "quizres/p0.htm", "quizres/q0.htm"}));
    EXPECT_EQ(web.lists.preTestPageCount, 1);
    EXPECT_EQ(web.lists.questionPageCount, 1);
    EXPECT_EQ(web.lists.questionNumberListG, "0,");

}

// Category names lose their quotes on both sides before they are compared, so a category such as
// Children's is credited however the page stores it; at most 30 are read, and an empty one ends
// the list.
TEST(QuestionPageWriter, CategoryFlagsPerQuestionPage)
{
    webtest::WebJobFixture web;
    web.job.jobText = element("ovCategories", element("ovCategory", "Children's") + element("ovCategory", "\"Big\" rivers")
                                                  + element("ovCategory", "Lakes") + element("ovCategory", "")
                                                  + element("ovCategory", "After the empty one"));
    web.setPages({}, {preparedPage("", "<Categories><cat>Children's</cat></Categories>"),
                      preparedPage("", "<Categories><cat>Childrens</cat><cat>\"Big\" rivers</cat></Categories>"),
                      preparedPage("", "<Categories><cat>Lake</cat></Categories>")});
    web.write();
    EXPECT_EQ(web.lists.categoryNames, (std::vector<std::string>{"Childrens", "Big rivers", "Lakes"}));
    EXPECT_EQ(web.lists.qCatsG, "[1,0,0],[1,1,0],[0,0,0],");

    std::string many;
    for (int n = 0; n < 31; ++n)
        many += element("ovCategory", "C" + std::to_string(n));
    web.job.jobText = element("ovCategories", many);
    web.write();
    EXPECT_EQ(web.lists.categoryNames.size(), 30u);

    web.exporter.surveyMode = true;
    web.write();
    EXPECT_EQ(web.lists.qCatsG, "[],[],[],") << "a survey has no categories";
}

// The details and the limits of chosen buttons go into the control page's script: a quote, a
// backslash or a closing script tag in them stays text.
TEST(QuestionPageWriter, DetailsAndSelectionLimitsCannotBreakTheControlScript)
{
    struct Case {
        const char* testName;
        const char* examiner;
        const char* date;
        const char* details;
    };
    const Case cases[] = {
        {"Tom's \"quiz\" \\ </script>", "A & B \"x\"", "1\r\n2",
         "\"Tom\\'s \\\"quiz\\\" \\\\ <\\/script>\",\"A &amp; B &quot;x&quot;\",\"1\\r\\n2\","},
        {"", "0", "", "\"\",\"\",\"\","},
    };
    webtest::WebJobFixture web;
    web.setPages({}, {preparedPage("", "<numSelections>3</numSelections>"),
                      preparedPage("", "<numSelections>1];alert(1);//</numSelections>"), preparedPage("")});
    for (const Case& c : cases) {
        web.job.jobText = element("ExaminerName", c.examiner) + element("creationDisplayDate", c.date);
        web.write(c.testName);
        EXPECT_EQ(web.lists.qDetailsG, c.details) << c.testName;
        EXPECT_EQ(web.lists.qMaxSelectionsG, "3,,,");
    }
}

// A preview: the last page built comes back, without the control page's hooks and the drag
// script, its tiled background inside ovresources/, and no file is written.
TEST(QuestionPageWriter, SinglePageModeReturnsTheLastPageAndWritesNothing)
{
    webtest::WebJobFixture web;
    web.exporter.resourceFolder.clear();
    web.setPages({preparedPage("<bgColour>clRed</bgColour>")},
                 {preparedPage("<bgColour>clYellow</bgColour>",
                               "<ovBackground><bgFilePathAbs>C:\\pics\\tile 1.jpg</bgFilePathAbs>"
                               "<bgPosition>5</bgPosition></ovBackground>")});
    const QuestionPages written = web.write("");
    EXPECT_EQ(written.html,
              "<html>\r<head>\r<meta http-equiv=\"content-type\" content=\"text/html;charset=ISO-8859-1\">"
              "<meta name=\"generator\" content=\"Orvandel test\">\r<style media=\"screen\" type=\"text/css\">\r"
              "p { margin-top: 0px; margin-bottom: 0px; padding-top: 0px; padding-bottom: 0px }\r</style>\r</head>\r"
              "<body marginwidth=\"0\" marginheight=\"0\" topmargin=\"0\" leftmargin=\"0\" style=\"overflow:hidden;\" "
              "bgcolor=\"#ffff00\" background=\"ovresources/tile_1.jpg\">\r<form name=\"screen\">\r"
              "<div onmouseover=\"var divs = document.getElementsByTagName('div'); for (var c = 0; c < divs.length; c++) "
              "if (divs[c].className == 'roll') divs[c].style.visibility = 'hidden';\" style=\"position: absolute; "
              "top: 0px; left: 0px; width: 634px; height: 434px; z-index: 2; visibility: visible;\">\r"
              "<img src=\"buttons/blank.gif\" width=\"0\" height=\"0\" border=\"0\" cache=\"true\">\r</div>\r"
              "<div id=\"b\" style=\"position: absolute; top: 0px; left: 0px; width: 1px; height: 1px; z-index: 1; "
              "visibility: visible;\">\r<iframe src=\"blank.htm\" name=\"bs\" scrolling=\"no\" width=\"1\" height=\"1\" "
              "marginwidth=\"0\" marginheight=\"0\" frameborder=\"no\"> \r</iframe>\r</div>\r</form>\r</body>\r</html>");
    EXPECT_TRUE(written.sideFiles.empty());
    EXPECT_TRUE(web.templates.requested.empty()) << "no drag script in a single page";
    EXPECT_TRUE(filesUnder(web.outputFolder()).empty());

    web.setPages({}, {});
    EXPECT_EQ(web.write("").html, "");
}

// A page that cannot be written (here a folder stands in its place) is reported, and the pages
// after it are still written.
TEST(QuestionPageWriter, APageThatCannotBeWrittenIsReported)
{
    webtest::WebJobFixture web;
    std::filesystem::create_directories(web.resourceFolder() + "q1.htm");
    web.setPages({}, {preparedPage(""), preparedPage(""), preparedPage("")});
    const QuestionPages written = web.write();
    ASSERT_EQ(written.unwritten.size(), 1u);
    EXPECT_EQ(written.unwritten[0].path, web.resourceFolder() + "q1.htm");
    EXPECT_FALSE(written.unwritten[0].error.empty());
    EXPECT_TRUE(paths::isExistingFile(web.resourceFolder() + "q0.htm"));
    EXPECT_TRUE(paths::isExistingFile(web.resourceFolder() + "q2.htm"));
}

// The files a page refers to beside itself get names made of safe characters only: in the resource
// folder, or handed back under ovresources/ with a single page; never anywhere else.
TEST(QuestionPageWriter, FilesBesideAPageStayInTheirFolder)
{
    for (const bool multiPage : {true, false}) {
        webtest::WebJobFixture web;
        if (!multiPage)
            web.exporter.resourceFolder.clear();
        QuestionPages output;
        ExportRun run{web.exporter, web.job, web.lists, output};
        const std::pair<const char*, const char*> cases[] = {
            {"q0sab12", "q0sab12.htm"}, {"../../x", "______x.htm"}, {"a/b", "a_b.htm"}, {"</script>", "__script_.htm"}};
        for (const auto& [stem, name] : cases)
            EXPECT_EQ(run.saveBesidePage(stem, "<audio>"), multiPage ? std::string(name) : "ovresources/" + std::string(name));
        if (multiPage) {
            EXPECT_EQ(filesUnder(web.outputFolder()),
                      (std::vector<std::string>{"quizres/______x.htm", "quizres/__script_.htm", "quizres/a_b.htm",
                                                "quizres/q0sab12.htm"}));
        } else {
            ASSERT_EQ(output.sideFiles.size(), 4u);
            EXPECT_EQ(output.sideFiles[1].path, "ovresources/______x.htm");
            EXPECT_EQ(output.sideFiles[1].bytes, "<audio>");
            EXPECT_TRUE(filesUnder(web.outputFolder()).empty());
        }
    }
}

// Layers 9 down to 0; within a layer shapes, texts, pictures in page order; a picture's index
// counts every picture taken before it in the same pass; layers outside 0 to 9 stay unwritten.
TEST(QuestionPageWriter, LayerPassesWriteEachBlockOnceTopLayerLast)
{
    PageState page;
    page.pageText = element("ovPicture", "<id>B</id><PictureLayer>0</PictureLayer>")
        + element("ovShape", "<id>S0</id>") + element("ovPicture", "<id>A</id><PictureLayer>9</PictureLayer>")
        + element("ovText", "<id>T5</id><TextLayer>5</TextLayer>") + element("ovShape", "<id>S9</id><ShapeLayer>9</ShapeLayer>")
        + element("ovText", "<id>Tout</id><TextLayer>10</TextLayer>") + element("ovShape", "<id>Sneg</id><ShapeLayer>-1</ShapeLayer>");
    std::vector<std::string> written;
    const auto recorder = [&written](const char* kind) {
        return [&written, kind](PageState& p, const std::string& block, int index) {
            written.push_back(std::string(kind) + getTag(block, "id") + "@" + std::to_string(p.currentLayer) + "#"
                              + std::to_string(index) + " z" + std::to_string(p.layerZIndex()));
        };
    };
    runLayerPasses(page, {recorder("shape "), recorder("text "), recorder("picture ")});
    EXPECT_EQ(written, (std::vector<std::string>{"shape S9@9#1 z1", "picture A@9#1 z1", "text T5@5#0 z5",
                                                 "shape S0@0#0 z10", "picture B@0#0 z10"}));
    EXPECT_NE(page.pageText.find("Tout"), std::string::npos);
    EXPECT_NE(page.pageText.find("Sneg"), std::string::npos);
    EXPECT_EQ(page.pageText.find("S9"), std::string::npos);
}

// An object in a feedback box goes to the page of the box that its feedback value names, by name
// or id; one that names no box of the page is dropped.
TEST(QuestionPageWriter, ObjectsGoToThePageOrTheirFeedbackBox)
{
    PageState page;
    page.feedbackSlots[1] = {"Praise", "FB1234567890a", "fb7890a", "<html>"};
    page.place("0", "[page]");
    page.place("Praise", "[by name]");
    page.place("FB1234567890a", "[by id]");
    page.place("Nobody", "[dropped]");
    page.place("", "[no feedback value]");
    EXPECT_EQ(page.pageBody, "[page]");
    EXPECT_EQ(page.feedbackSlots[1].html, "<html>[by name][by id]");
    EXPECT_EQ(page.feedbackSlots[0].html, "");
}

} // namespace
