// Text objects on the web page: box divs, the text div, the split into lines, the format, names,
// links, subtitles and texts in feedback boxes.
#include "sections.h"

#include "ovexport.h"
#include "textoperations.h"
#include "webjobfixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

using webtest::element;
using webtest::preparedPage;

std::string text(const std::string& tags)
{
    return "<id>T1</id><feedback>0</feedback>" + tags;
}

std::string written(const std::string& tags, const std::function<void(webtest::SectionRun&)>& setUp = {})
{
    webtest::SectionRun section;
    if (setUp)
        setUp(section);
    writeText(section.run, section.page, text(tags));
    return section.page.pageBody;
}

// The texts of the lines of a text in the default format, in order.
std::vector<std::string> lineTexts(const std::string& body)
{
    const std::string start = "color: 000000\">";
    std::vector<std::string> lines;
    for (std::size_t at = body.find(start); at != std::string::npos; at = body.find(start, at)) {
        at += start.size();
        lines.push_back(body.substr(at, body.find("</font>", at) - at));
    }
    return lines;
}

// Every piece of one framed, formatted text in its order: the border div, the background div
// inside it, the text div, and per line the aligned block with the font and the styles.
TEST(Texts, FramedFormattedTextInFull)
{
    webtest::SectionRun section;
    writeText(section.run, section.page,
              text("<textbg>3</textbg><textbgSpace>4</textbgSpace><textLeft>10</textLeft><textTop>20</textTop>"
                   "<textWidth>100</textWidth><textHeight>50</textHeight><textLineColour>clNavy</textLineColour>"
                   "<textbgColour>clSilver</textbgColour><ovBold>1</ovBold><ovItalic>1</ovItalic><ovUnderline>1"
                   "</ovUnderline><ovFontName>Verdana</ovFontName><ovFontSize>14</ovFontSize><ovFontColour>clRed"
                   "</ovFontColour><ovAlignment>1</ovAlignment><textName>Q1</textName><ovString>Hello\r\nWorld</ovString>"
                   + webtest::moveStep));
    const std::string line = "<div align=\"center\">\r<p><font id=\"Q1\" style=\"font-size: 14pt; font-family: Verdana, sans-serif; "
                             "color: ff0000\"><b><i><u>%</u></i></b></font></p>\r</div>\r";
    EXPECT_EQ(section.page.pageBody,
              "<div id=\"T1bg\" style=\"position: absolute; top: 16px; left: 6px; width: 108px; height: 58px; "
              "z-index: 10; background-color: #000080; visibility: visible; \">\r</div>\r"
              "<div id=\"T1ln\" style=\"position: absolute; top: 18px; left: 8px; width: 104px; height: 54px; "
              "z-index: 10; background-color: #c0c0c0; visibility: visible; \">\r</div>\r"
              "<div id=\"T1\" style=\"position: absolute; top: 20px; left: 10px; width: 100px; height: 50px; "
              "z-index: 10; visibility: visible; \">\r"
                  + replaceAll(line, "%", "Hello") + replaceAll(line, "%", "World") + "</div>\r");
    EXPECT_EQ(section.page.animationList, "[[['T1bg',-4],['T1ln',-2],['T1',0]],0,-1,[0,25,10,20,100,200,1]], ");
}

// The box divs by textbg and the space around the text, and the offsets the animation gives
// them; a negative space still makes a script the browser can read.
TEST(Texts, BoxDivsAndTheirOffsets)
{
    struct Case {
        const char* tags;
        std::vector<const char*> divs; // id, top, left, width, height
        const char* movingDivs; // the divs the animation moves, with their offsets
    };
    const Case cases[] = {
        {"<textbg>0</textbg><textbgSpace>4</textbgSpace>", {}, "[['T1',0]]"},
        {"<textbg>1</textbg><textbgSpace>4</textbgSpace>", {"T1ln 16 6 108 58"}, "[['T1ln',-4],['T1',0]]"},
        {"<textbg>3</textbg><textbgSpace>4</textbgSpace>", {"T1bg 16 6 108 58", "T1ln 18 8 104 54"},
         "[['T1bg',-4],['T1ln',-2],['T1',0]]"},
        {"<textbg>2</textbg><textbgSpace>-3</textbgSpace>", {"T1bg 23 13 94 44", "T1ln 24 14 92 42"},
         "[['T1bg',3],['T1ln',4],['T1',0]]"},
    };
    for (const Case& c : cases) {
        webtest::SectionRun section;
        writeText(section.run, section.page,
                  text(std::string(c.tags) + "<textLeft>10</textLeft><textTop>20</textTop><textWidth>100</textWidth>"
                                             "<textHeight>50</textHeight>" + webtest::moveStep));
        std::string boxes;
        for (const char* div : c.divs) {
            char id[8];
            int top, left, width, height;
            ASSERT_EQ(std::sscanf(div, "%7s %d %d %d %d", id, &top, &left, &width, &height), 5);
            boxes += "<div id=\"" + std::string(id) + "\" style=\"position: absolute; top: " + std::to_string(top)
                + "px; left: " + std::to_string(left) + "px; width: " + std::to_string(width) + "px; height: "
                + std::to_string(height) + "px; z-index: 10; background-color: #"
                + (std::string(id) == "T1bg" ? "000000" : "ffffff") + "; visibility: visible; \">\r</div>\r";
        }
        EXPECT_EQ(section.page.pageBody.substr(0, section.page.pageBody.find("<div id=\"T1\"")), boxes) << c.tags;
        EXPECT_EQ(section.page.animationList, "[" + std::string(c.movingDivs) + ",0,-1,[0,25,10,20,100,200,1]], ") << c.tags;
    }
}

// The text div: scroll bars take 20 more pixels, clipping uses the width and the stored height,
// and an automatic size (-1) is written as stored.
TEST(Texts, TextDivScrollsOrClips)
{
    const std::string size = "<textWidth>200</textWidth><textHeight>-1</textHeight><textTop>5</textTop><textLeft>6</textLeft>";
    EXPECT_EQ(written(size + "<ScrollText>1</ScrollText>"),
              "<div id=\"T1\" style=\"position: absolute; overflow:scroll; top: 5px; left: 6px; width: 220px; "
              "height: -1px; z-index: 10; visibility: visible; \">\r</div>\r");
    EXPECT_EQ(written(size + "<ScrollText>0</ScrollText>"),
              "<div id=\"T1\" style=\"position: absolute; top: 5px; left: 6px; width: 200px; height: -1px; "
              "clip:rect(auto,200,-1,auto); z-index: 10; visibility: visible; \">\r</div>\r");
    EXPECT_EQ(written(size),
              "<div id=\"T1\" style=\"position: absolute; top: 5px; left: 6px; width: 200px; height: -1px; "
              "z-index: 10; visibility: visible; \">\r</div>\r")
        << "an empty text gives its div and nothing in it";
}

// Lines split at CR LF: an empty line between others shows as a line break, a final CR LF adds
// nothing, and only the first 100 lines are written.
TEST(Texts, SplitIntoLines)
{
    std::string many;
    for (int n = 1; n <= 150; ++n)
        many += "line " + std::to_string(n) + "\r\n";
    struct Case {
        std::string stored;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a\r\n\r\nb", {"a", "<br>", "b"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", "<br>"}},
        {"a\rb\nc", {"a\rb\nc"}},
        {"\r\nb", {"<br>", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineTexts(written(element("ovString", c.stored))), c.lines) << c.stored;
    const std::vector<std::string> lines = lineTexts(written(element("ovString", many)));
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.back(), "line 100");
}

// The font elements take their id from the text's name: "Choice n" gives "c" n, the file name
// display has none and drops every M (but an empty line stays a line break).
TEST(Texts, FontIdFromTheName)
{
    struct Case {
        const char* name;
        const char* stored;
        const char* font;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Choice 12", "x", "<p><font id=\"c12\" style=", {"x"}},
        {"OVFileNameDisplay", "Maths Mock", "<p><font style=", {"aths ock"}},
        {"OVFileNameDisplay", "Mum\r\n\r\nTom", "<p><font style=", {"u", "<br>", "To"}},
        {"", "x", "<p><font id=\"\" style=", {"x"}},
        {"a\"b<c", "x", "<p><font id=\"a&quot;b&lt;c\" style=", {"x"}},
    };
    for (const Case& c : cases) {
        const std::string body = written(element("textName", c.name) + element("ovString", c.stored));
        EXPECT_NE(body.find(c.font), std::string::npos) << c.name << "\n" << body;
        EXPECT_EQ(lineTexts(body), c.lines) << c.name;
    }
}

// Markup characters in a line are always text; the other characters of the code page's upper
// half become entities only on an ISO-8859-1 page.
TEST(Texts, LineTextIsEscaped)
{
    const std::string line = element("ovString", "a<b & \xE9 </font>");
    EXPECT_EQ(lineTexts(written(line)), (std::vector<std::string>{"a&lt;b &amp; &eacute; &lt;/font&gt;"}));
    EXPECT_EQ(lineTexts(written(line, [](webtest::SectionRun& s) { s.web.exporter.htmlCharset = "windows-1250"; })),
              (std::vector<std::string>{"a&lt;b &amp; \xE9 &lt;/font&gt;"}));
}

// The link every line carries, by the output and the window it opens in. A link that could run
// script is no link at all; a quote in a link stays inside its attribute and its script string.
TEST(Texts, LinksByOutputAndWindow)
{
    struct Case {
        const char* link;
        bool newWindow;
        bool multiPage;
        int outputKind;
        const char* opening; // "" for no link
    };
    const Case cases[] = {
        {"tests/next.ovb", false, false, ovExport::webTest, "<a href=\"tests/next.html\">"},
        {"tests/next.ovb", true, false, ovExport::webTest, "<a href=\"tests/next.html\" target=\"_blank\">"},
        {"page2.htm", false, true, ovExport::webTest, "<a href=\"#\" onmouseup=\"parent.location.href='page2.htm';\">"},
        {"page2.htm", true, true, ovExport::webTest, "<a href=\"page2.htm\" target=\"_blank\">"},
        {"page2.htm", false, true, ovExport::scormPackage, "<a href=\"page2.htm\" target=\"_blank\">"},
        {"page2.htm", false, true, ovExport::siteFile, "<a href=\"page2.htm\" target=\"_blank\">"},
        {"page2.htm", false, true, ovExport::customSiteFile, "<a href=\"page2.htm\" target=\"_blank\">"},
        {"it's \"here\".htm", false, true, ovExport::webTest,
         "<a href=\"#\" onmouseup=\"parent.location.href='it\\&#39;s \\&quot;here\\&quot;.htm';\">"},
        {"it's \"here\".htm", false, false, ovExport::webTest, "<a href=\"it&#39;s &quot;here&quot;.htm\">"},
        {" ", false, false, ovExport::webTest, ""},
        {"-empty45646-", false, true, ovExport::webTest, ""},
        {"", false, true, ovExport::webTest, ""},
        {"javascript:alert(1)", false, true, ovExport::webTest, ""},
        {" Java\tScript:alert(1)", true, false, ovExport::webTest, ""},
        {"data:text/html,<script>alert(1)</script>", false, false, ovExport::webTest, ""},
    };
    for (const Case& c : cases) {
        const std::string body = written(element("TextLink", c.link) + element("TextLinkNewWindow", c.newWindow ? "1" : "0")
                                             + element("ovString", "one\r\ntwo"),
                                         [&c](webtest::SectionRun& s) {
                                             if (!c.multiPage)
                                                 s.singlePage();
                                             s.web.exporter.outputKind = c.outputKind;
                                         });
        const std::string opening = c.opening;
        if (opening.empty()) {
            EXPECT_EQ(body.find("<a "), std::string::npos) << c.link;
            continue;
        }
        const std::size_t first = body.find(opening + "<p><font");
        ASSERT_NE(first, std::string::npos) << c.link << "\n" << body;
        EXPECT_NE(body.find(opening + "<p><font", first + 1), std::string::npos) << "on every line: " << c.link;
        EXPECT_NE(body.find("</font></p>\r</a></div>\r"), std::string::npos) << c.link;
    }
}

// A subtitle on the page starts hidden with its boxes and is listed for the control page, in the
// list of its pass; one in a feedback box is neither.
TEST(Texts, SubtitlesAreHiddenAndListed)
{
    for (const int pass : {0, 1}) {
        webtest::SectionRun section;
        section.page.pass = pass;
        writeText(section.run, section.page, text("<TextIsSubtitle>1</TextIsSubtitle><textbg>2</textbg>"));
        EXPECT_EQ(section.page.pageBody.find("visible"), std::string::npos) << section.page.pageBody;
        EXPECT_EQ(section.web.lists.qSubtitlesG, pass == 1 ? "'T1'," : "");
        EXPECT_EQ(section.web.lists.pSubtitlesG, pass == 0 ? "'T1'," : "");
    }
    webtest::SectionRun section;
    section.page.feedbackSlots[0] = {"Praise", "FB12345678901", "fb78901", ""};
    writeText(section.run, section.page, "<id>T2</id><feedback>Praise</feedback><TextIsSubtitle>1</TextIsSubtitle>");
    EXPECT_EQ(section.page.feedbackSlots[0].html.find("hidden"), std::string::npos);
    EXPECT_EQ(section.web.lists.qSubtitlesG, "");
}

// A text in a feedback box lands on the box's page without an animation entry, and the results
// layout gets its text on one line, whether or not the page has that box.
TEST(Texts, InAFeedbackBoxWithItsRecord)
{
    webtest::SectionRun section;
    section.page.feedbackSlots[2] = {"Praise", "FB12345678901", "fb78901", ""};
    writeText(section.run, section.page,
              "<id>Tbox</id><feedback>FB12345678901</feedback><ovString>  Well\r\ndone  now \r\n</ovString>" + webtest::moveStep);
    writeText(section.run, section.page, "<id>Tlost</id><feedback>Nobody</feedback><ovString>Lost</ovString>");
    EXPECT_EQ(section.page.pageBody, "");
    EXPECT_EQ(section.page.animationList, "");
    const std::string& box = section.page.feedbackSlots[2].html;
    EXPECT_NE(box.find("<div id=\"Tbox\""), std::string::npos);
    EXPECT_NE(box.find(">  Well</font>"), std::string::npos);
    for (const FeedbackSlot& slot : section.page.feedbackSlots)
        EXPECT_EQ(slot.html.find("Tlost"), std::string::npos);
    EXPECT_EQ(section.web.lists.resultsSpecRecords, "<rFeedback>Well done now</rFeedback><rFeedback>Lost</rFeedback>");
}

// On a whole question page: texts of layers outside 0 to 9 are never written, and a text in a
// feedback box is not on the question page but adds its record to the page's.
TEST(Texts, OnAWholePage)
{
    webtest::WebJobFixture web;
    web.setPages({}, {preparedPage("", element("ovText", "<id>Tin</id><feedback>Praise</feedback><ovString>Yes</ovString>")
                                           + element("ovText", "<id>T9</id><TextLayer>9</TextLayer><feedback>0</feedback>")
                                           + element("ovText", "<id>T10</id><TextLayer>10</TextLayer><feedback>0</feedback>")
                                           + element("ovText", "<id>Tneg</id><TextLayer>-1</TextLayer><feedback>0</feedback>"))});
    web.write();
    const std::string page = filebytes::read(web.resourceFolder() + "q0.htm").value_or("");
    EXPECT_NE(page.find("<div id=\"T9\" style=\"position: absolute; top: px; left: px; width: 100px; height: px; "
                        "z-index: 1; "),
              std::string::npos);
    for (const char* absent : {"T10", "Tneg", "Tin"})
        EXPECT_EQ(page.find(absent), std::string::npos) << absent;
    EXPECT_EQ(web.lists.resultsSpecRecords, "<qqst0><rText></rText><rFeedback>Yes</rFeedback></qqst0>\r\n");
}

} // namespace
