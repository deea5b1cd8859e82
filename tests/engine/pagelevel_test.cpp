// The elements of a web page that belong to the page as a whole: the cover, the results text and
// finish mode, the rollover reset, the background picture, the question sound and the sound frame,
// each alone and in the order the writer puts them on question, preview and contents pages.
#include "sections.h"

#include "tagtext.h"
#include "webjobfixture.h"

#include <gtest/gtest.h>

namespace {

using webtest::element;
using webtest::preparedPage;

// The cover starts at covertop and reaches the bottom of the page area (not of the whole page
// with its control bar); its image always has the page area's full height.
TEST(PageLevelElements, CoverReachesTheBottomOfThePageArea)
{
    struct Case {
        const char* jobText;
        const char* expected;
    };
    const Case cases[] = {
        {"<covertop>100</covertop>",
         "<div id=\"cover\" style=\"position: absolute; top: 100px; left: 0px; width: 640px; height: 334px; z-index: 50; "
         "visibility: visible; \">\r<img src=\"buttons/blank.gif\" width=\"640\" height=\"434\" border=\"0\" "
         "cache=\"true\">\r</div>\r"},
        {"", "<div id=\"cover\" style=\"position: absolute; top: 0px; left: 0px; width: 640px; height: 434px; z-index: 50; "
             "visibility: visible; \">\r<img src=\"buttons/blank.gif\" width=\"640\" height=\"434\" border=\"0\" "
             "cache=\"true\">\r</div>\r"},
    };
    for (const Case& c : cases) {
        webtest::SectionRun section;
        section.web.job.jobText = c.jobText;
        writeCoverAndResults(section.run, section.page);
        EXPECT_EQ(section.page.pageBody, c.expected) << c.jobText;
    }
}

// The results text reaches a script array, a tab-separated row and a record: line breaks become
// blanks, tabs and backslashes go, double quotes become single ones; what is left cannot end the
// script string or the script element it stands in.
TEST(PageLevelElements, ResultsTextIsCleanedForItsThreePlaces)
{
    struct Case {
        const char* stored;
        const char* cleaned;
        const char* scriptEntry;
    };
    const Case cases[] = {
        {"Line one\r\nline \"two\"\tend \\ x", "Line one line 'two'end  x", "\"Line one line \\'two\\'end  x\", "},
        {"-empty45646-", "", "\"\", "},
        {"a\rb</script>", "a\rb</script>", "\"a\\rb<\\/script>\", "},
    };
    for (const Case& c : cases) {
        webtest::SectionRun section;
        section.page.pageNumber = 3;
        section.page.pageText = element("ResultsText", c.stored);
        writeCoverAndResults(section.run, section.page);
        const TestLists& lists = section.web.lists;
        EXPECT_EQ(lists.qResultsTextG, c.scriptEntry) << c.stored;
        EXPECT_EQ(lists.qresultstextRow, "qresultstext\t" + std::string(c.cleaned) + "\t") << c.stored;
        EXPECT_EQ(lists.resultsSpecRecords, "<qqst3><rText>" + std::string(c.cleaned) + "</rText>") << c.stored;
    }
}

// Finishing when the sound ends (-1) and finishing by the candidate (0) both reach the control
// page as -2; so does a missing or unreadable mode.
TEST(PageLevelElements, FinishModeForTheControlPage)
{
    webtest::SectionRun section;
    for (const char* stored : {"-1", "0", "", "x", "1", "3"}) {
        section.page.pageSettings = element("qFinish", stored);
        writeCoverAndResults(section.run, section.page);
    }
    section.page.pageSettings.clear();
    writeCoverAndResults(section.run, section.page);
    EXPECT_EQ(section.web.lists.qFinishG, "-2,-2,-2,-2,1,3,-2,");
}

TEST(PageLevelElements, RolloverResetLayerHasAFixedSizeAndThePagesImage)
{
    webtest::SectionRun section;
    writeRolloverReset(section.run, section.page);
    EXPECT_EQ(section.page.pageBody,
              "<div onmouseover=\"var divs = document.getElementsByTagName('div'); for (var c = 0; c < divs.length; c++) "
              "if (divs[c].className == 'roll') divs[c].style.visibility = 'hidden';\" style=\"position: absolute; "
              "top: 0px; left: 0px; width: 634px; height: 434px; z-index: 2; visibility: visible;\">\r"
              "<img src=\"buttons/blank.gif\" width=\"640\" height=\"434\" border=\"0\" cache=\"true\">\r</div>\r");
}

// A 100 by 50 picture on a 640 by 434 page area: the bottom positions and the centre keep a strip
// of 25 pixels free at the bottom; a missing size counts as 1 by 1.
TEST(PageLevelElements, BackgroundPictureByPosition)
{
    struct Case {
        const char* position;
        const char* size;
        const char* place;
    };
    const Case cases[] = {
        {"1", "100x50", "top: 0px; left: 0px; "},       {"2", "100x50", "top: 0px; left: 540px; "},
        {"3", "100x50", "top: 359px; left: 0px; "},     {"4", "100x50", "top: 359px; left: 540px; "},
        {"0", "100x50", "top: 179px; left: 270px; "},   {"7", "100x50", "top: 179px; left: 270px; "},
        {"", "", "top: 204px; left: 319px; "},
    };
    for (const Case& c : cases) {
        webtest::SectionRun section;
        const std::string size = c.size;
        const std::string sizeTags = size.empty() ? "" : "<bgWidth>100</bgWidth><bgHeight>50</bgHeight>";
        section.page.pageText = element("ovBackground", "<bgFilePathAbs>C:\\pics\\sea view.jpg</bgFilePathAbs>"
                                                            + element("bgPosition", c.position) + sizeTags);
        writeBackgroundPicture(section.run, section.page);
        const std::string pictureSize = size.empty() ? "width: 1px; height: 1px; " : "width: 100px; height: 50px; ";
        EXPECT_EQ(section.page.pageBody, "<div id=\"back\" style=\"position: absolute; " + std::string(c.place)
                                             + pictureSize + "z-index: 1; visibility: visible;\">\r"
                                             + "<img src=\"sea_view.jpg\"  border=\"0\">\r</div>\r")
            << "position " << c.position;
    }
}

// A stored sound name could hold quotes or markup: it stays one attribute value inside
// one script string.
TEST(PageLevelElements, QuestionSoundPlaysUnlessTheExamIsOverAndMayFinishThePage)
{
    struct Case {
        const char* finish;
        bool movesOn;
    };
    for (const Case& c : {Case{"-1", true}, Case{"0", false}, Case{"", false}}) {
        webtest::SectionRun section;
        section.page.pageText = "<questionAudioAbs>C:\\media\\tune 1%.mp3</questionAudioAbs>";
        section.page.pageSettings = element("qFinish", c.finish);
        writeQuestionSound(section.run, section.page);
        const std::string sound = "<script type=\"text/javascript\">\rif (parent.control.examStatus != 2) "
                                  "document.write(' <audio id=\\\"ovsound\\\" src=\\\"tune_1_.mp3\\\" autoplay><\\/audio>');"
                                  "\r</script>\r";
        const std::string moveOn = "<script type=\"text/javascript\"> var plyrG = document.getElementById('ovsound'); "
                                   "if (plyrG) plyrG.addEventListener('ended', function () { "
                                   "parent.control.qMove(parent.control.questionPos + 1); }); </script> ";
        EXPECT_EQ(section.page.pageBody, c.movesOn ? sound + moveOn : sound) << "qFinish " << c.finish;
    }

    webtest::SectionRun section;
    section.page.pageText = "<questionAudioAbs>x'<b>\".mp3</questionAudioAbs>";
    writeQuestionSound(section.run, section.page);
    EXPECT_NE(section.page.pageBody.find("src=\\\"x&#39;&lt;b&gt;&quot;.mp3\\\" autoplay><\\/audio>');"), std::string::npos)
        << section.page.pageBody;
}

TEST(PageLevelElements, SoundFrame)
{
    webtest::SectionRun section;
    writeSoundFrame(section.run, section.page);
    EXPECT_EQ(section.page.pageBody,
              "<div id=\"b\" style=\"position: absolute; top: 0px; left: 0px; width: 1px; height: 1px; z-index: 1; "
              "visibility: visible;\">\r<iframe src=\"blank.htm\" name=\"bs\" scrolling=\"no\" width=\"1\" height=\"1\" "
              "marginwidth=\"0\" marginheight=\"0\" frameborder=\"no\"> \r</iframe>\r</div>\r");
}

// What a whole page carries by mode and kind of job. Markers: the ids and sources the elements write.
struct PageCase {
    const char* name;
    bool multiPage;
    bool preTest;
    int createChoice;
    const char* background; // the page's ovBackground block
    const char* sound;      // questionAudioAbs
    std::vector<const char*> present, absent;
};

class PageLevelOnWholePages : public testing::TestWithParam<PageCase> {};

TEST_P(PageLevelOnWholePages, CarryTheirElementsInOrder)
{
    const PageCase& c = GetParam();
    webtest::WebJobFixture web;
    web.exporter.pageWidth = 640;
    web.exporter.pageAreaHeight = web.exporter.pageHeight = 434;
    if (!c.multiPage)
        web.exporter.resourceFolder.clear();
    web.job.createChoice = c.createChoice;
    const std::string page = preparedPage("<qFinish>-1</qFinish>", "<ResultsText>Done</ResultsText>"
                                                                       + element("ovBackground", c.background)
                                                                       + element("questionAudioAbs", c.sound));
    web.setPages(c.preTest ? std::vector<std::string>{page} : std::vector<std::string>{},
                 c.preTest ? std::vector<std::string>{} : std::vector<std::string>{page});
    const QuestionPages written = web.write(c.multiPage ? "Rivers" : "");
    const std::string html = c.multiPage
        ? filebytes::read(web.resourceFolder() + (c.preTest ? "p0.htm" : "q0.htm")).value_or("")
        : written.html;
    std::size_t last = 0;
    for (const char* marker : c.present) {
        const std::size_t at = html.find(marker);
        ASSERT_NE(at, std::string::npos) << marker << "\n" << html;
        EXPECT_GT(at, last) << marker << " out of order";
        last = at;
    }
    for (const char* marker : c.absent)
        EXPECT_EQ(html.find(marker), std::string::npos) << marker;
}

const char* const picture = "<bgFilePathAbs>sea.jpg</bgFilePathAbs><bgPosition>0</bgPosition>";

INSTANTIATE_TEST_SUITE_P(
    Pages, PageLevelOnWholePages,
    testing::Values(
        PageCase{"QuestionPage", true, false, 1, picture, "tune.mp3",
                 {"id=\"cover\"", "className == 'roll'", "id=\"back\"", "src=\\\"tune.mp3\\\"", "'ended'", "name=\"bs\""},
                 {}},
        PageCase{"PreTestPage", true, true, 1, picture, "tune.mp3",
                 {"className == 'roll'", "id=\"back\"", "ovsound", "name=\"bs\""}, {"id=\"cover\""}},
        PageCase{"Preview", false, false, 600, picture, "tune.mp3",
                 {"className == 'roll'", "id=\"back\"", "src=\"ovresources/sea.jpg\"", "name=\"bs\""},
                 {"id=\"cover\"", "ovsound"}},
        PageCase{"ContentsPage", false, false, 101, picture, "", {"className == 'roll'", "id=\"back\""}, {"name=\"bs\""}},
        PageCase{"LastContentsKind", true, false, 104, "", "0", {"className == 'roll'"}, {"name=\"bs\"", "ovsound"}},
        PageCase{"AfterTheContentsKinds", true, false, 105, "", "", {"className == 'roll'", "name=\"bs\""}, {"ovsound"}},
        PageCase{"TiledBackground", true, false, 1, "<bgFilePathAbs>sea.jpg</bgFilePathAbs><bgPosition>5</bgPosition>", "",
                 {"background=\"sea.jpg\"", "className == 'roll'"}, {"id=\"back\""}},
        PageCase{"NoBackgroundPicture", true, false, 1, "<bgFilePathAbs>0</bgFilePathAbs>", "", {"className == 'roll'"},
                 {"id=\"back\""}},
        // A background block without a file still gets a div, with an empty source (no folder).
        PageCase{"BackgroundWithoutAFileTag", false, false, 600, "<bgWidth>1</bgWidth>", "",
                 {"className == 'roll'", "<div id=\"back\" style=\"position: absolute; top: 204px; left: 319px; ",
                  "<img src=\"\"  border=\"0\">"},
                 {}}),
    [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

// The records of a question page stay open for the page's sections; a pre-test page has its own.
TEST(PageLevelElements, ResultsRecordsOfAWholeTest)
{
    webtest::WebJobFixture web;
    web.setPages({preparedPage("")}, {preparedPage("<qFinish>-1</qFinish>", "<ResultsText>First</ResultsText>"),
                                      preparedPage("<qFinish>2</qFinish>")});
    web.write();
    EXPECT_EQ(web.lists.resultsSpecRecords,
              "<pqst0></pqst0>\r\n<qqst0><rText>First</rText></qqst0>\r\n<qqst1><rText></rText></qqst1>\r\n");
    EXPECT_EQ(web.lists.qResultsTextG, "\"First\", \"\", ");
    EXPECT_EQ(web.lists.qFinishG, "-2,2,");
}

} // namespace
