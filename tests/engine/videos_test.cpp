// Videos on the web page: the div, the player that a script writes in the three forms of starting,
// the finish of the page when its videos end, the empty div of a Flash movie, the feedback box a
// video may lie in and the limit of 100 videos a page.
#include "sections.h"

#include "webjobfixture.h"

#include <gtest/gtest.h>

namespace {

using webtest::element;

// A video with the given tags, the rest as the editor stores them (the first of a tag counts).
std::string video(const std::string& tags)
{
    return element("ovVideo", tags + "<id>V2</id><feedback>0</feedback><VideoLeft>30</VideoLeft><VideoTop>40</VideoTop>"
                              "<VideoWidth>320</VideoWidth><VideoHeight>240</VideoHeight><videoFilePathAbs>clip.webm"
                              "</videoFilePathAbs>");
}

const std::string div = "<div id=\"V20div\" style=\"position: absolute; top: 40px; left: 30px; width: 320px; height: "
                        "278px; z-index: 20; visibility: visible; \">\r";

std::string player(bool autoplay)
{
    return std::string("document.write('<video id=\\\"ovvid\\\" src=\\\"clip.webm\\\" width=\\\"318\\\" height=\\\"278\\\" "
                       "controls") + (autoplay ? " autoplay" : "") + "><\\/video>');\r";
}

const std::string finish = "<script type=\"text/javascript\"> document.currentScript.parentNode.getElementsByTagName("
                           "'video')[0].addEventListener('ended', function () { if (parent.control) parent.control.qMove("
                           "parent.control.questionPos + 1); }); </script> ";

std::string writtenVideos(webtest::SectionRun& section, const std::string& videos, const std::string& settings = "")
{
    section.page.pageText = videos;
    section.page.pageSettings = settings;
    writeVideos(section.run, section.page);
    return section.page.pageBody;
}

// The three forms with controls shown: A waits for the candidate, C starts unless the test's
// status is 2 and alone finishes the page with qFinish 0, B (in a feedback box) starts at once
// and never finishes the page.
TEST(Videos, StartingFormsAndTheFinish)
{
    const std::string controls = "<videoShowControls>1</videoShowControls>";
    const std::string formC = div + "<script type=\"text/javascript\">\rif (!parent.control || parent.control.examStatus != 2) {\r"
        + player(true) + "}\relse {\r" + player(false) + "}\r</script>\r";
    struct Case {
        const char* name;
        std::string tags;
        std::string settings;
        std::string body;
    };
    const Case cases[] = {
        {"A", controls + "<videoAutoStart>0</videoAutoStart>", "<qFinish>0</qFinish>",
         div + "<script type=\"text/javascript\">\r" + player(false) + "</script>\r</div>\r"},
        {"C finishing", controls + "<videoAutoStart>1</videoAutoStart>", "<qFinish>0</qFinish>", formC + finish + "</div>\r"},
        {"C not finishing", controls + "<videoAutoStart>1</videoAutoStart>", "<qFinish>5</qFinish>", formC + "</div>\r"},
        {"C without qFinish", controls, "", formC + "</div>\r"},
    };
    for (const Case& c : cases) {
        webtest::SectionRun section;
        EXPECT_EQ(writtenVideos(section, video(c.tags), c.settings), c.body) << c.name;
    }

    webtest::SectionRun boxed;
    boxed.page.feedbackSlots[0] = {"Praise", "FB12345678901", "fb78901", "<html>"};
    writtenVideos(boxed, video(controls + "<feedback>Praise</feedback>"), "<qFinish>0</qFinish>");
    EXPECT_EQ(boxed.page.pageBody, "");
    EXPECT_EQ(boxed.page.feedbackSlots[0].html,
              "<html>" + div + "<script type=\"text/javascript\">\r" + player(true) + "</script>\r</div>\r");
}

// Without controls the video always starts by itself, its div as high as the picture; a Flash
// movie, any case of its extension, keeps its div and nothing in it; a video without file writes
// nothing but still counts; the file name stays inside its attribute and script string.
TEST(Videos, SizesFilesAndFlash)
{
    struct Case {
        const char* name;
        std::string tags;
        std::string body;
    };
    const std::string flashDiv = "<div id=\"V20div\" style=\"position: absolute; top: 40px; left: 30px; width: 320px; "
                                 "height: 278px; z-index: 20; visibility: visible; \">\r</div>\r";
    const Case cases[] = {
        {"Flash with controls", "<videoFilePathAbs>C:\\films\\intro.SWF</videoFilePathAbs><videoShowControls>1"
                                "</videoShowControls>", flashDiv},
        {"no file", "<videoFilePathAbs>0</videoFilePathAbs>", ""},
        {"no controls, no start", "<videoAutoStart>0</videoAutoStart><VideoWidth>x</VideoWidth><VideoHeight>y</VideoHeight>",
         "<div id=\"V20div\" style=\"position: absolute; top: 40px; left: 30px; width: xpx; height: 8px; z-index: 20; "
         "visibility: visible; \">\r<script type=\"text/javascript\">\rif (!parent.control || parent.control.examStatus != 2) {\r"
         "document.write('<video id=\\\"ovvid\\\" src=\\\"clip.webm\\\" width=\\\"8\\\" height=\\\"8\\\" autoplay><\\/video>');\r"
         "}\relse {\rdocument.write('<video id=\\\"ovvid\\\" src=\\\"clip.webm\\\" width=\\\"8\\\" height=\\\"8\\\"><\\/video>');\r"
         "}\r</script>\r</div>\r"},
        {"odd file name", "<videoFilePathAbs>a'\"<b>.webm</videoFilePathAbs><videoAutoStart>0</videoAutoStart>"
                          "<videoShowControls>1</videoShowControls>",
         div + "<script type=\"text/javascript\">\rdocument.write('<video id=\\\"ovvid\\\" src=\\\"a&#39;&quot;&lt;b&gt;"
               ".webm\\\" width=\\\"318\\\" height=\\\"278\\\" controls><\\/video>');\r</script>\r</div>\r"},
    };
    for (const Case& c : cases) {
        webtest::SectionRun section;
        EXPECT_EQ(writtenVideos(section, video(c.tags)), c.body) << c.name;
    }

    // In a single page: no file writes nothing there either, a web address stays whole and a
    // local file lies in the media folder beside the page.
    webtest::SectionRun single;
    single.singlePage();
    const std::string page = writtenVideos(single, video("<videoFilePathAbs>0</videoFilePathAbs>")
                                                       + video("<videoFilePathAbs>http://example.org/a.webm</videoFilePathAbs>")
                                                       + video(""));
    EXPECT_EQ(page.find("V20div"), std::string::npos);
    EXPECT_NE(page.find("<div id=\"V21div\""), std::string::npos);
    EXPECT_NE(page.find("src=\\\"http://example.org/a.webm\\\""), std::string::npos) << page;
    EXPECT_NE(page.find("src=\\\"ovresources/clip.webm\\\""), std::string::npos) << page;
}

// Two videos both finish the page; the 101st of a page is not written.
TEST(Videos, EachVideoFinishesAndAHundredAtMost)
{
    webtest::SectionRun two;
    const std::string body = writtenVideos(two, video("") + video(""), "<qFinish>0</qFinish>");
    const std::size_t first = body.find(finish);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(body.find(finish, first + 1), std::string::npos);
    EXPECT_NE(body.find("id=\"V21div\""), std::string::npos);

    std::string videos;
    for (int n = 0; n < 101; ++n)
        videos += video("");
    webtest::SectionRun many;
    const std::string all = writtenVideos(many, videos);
    EXPECT_NE(all.find("id=\"V299div\""), std::string::npos);
    EXPECT_EQ(all.find("id=\"V2100div\""), std::string::npos);
}

} // namespace
