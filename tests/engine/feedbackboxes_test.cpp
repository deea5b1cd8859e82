// Feedback boxes on the web page: the hidden div and frame of each box, the box's own page with
// its colour and sound, the limit of 20 boxes, the page's rules as the control page's entries,
// and the boxes left out where the page carries none.
#include "sections.h"

#include "filebytes.h"
#include "webjobfixture.h"

#include <gtest/gtest.h>

namespace {

using webtest::element;
using webtest::preparedPage;

std::string box(const std::string& id, const std::string& name, const std::string& more = "")
{
    return element("ovFeedback", more + "<id>" + id + "</id><FeedbackName>" + name + "</FeedbackName><FeedbackLeft>10"
                                     "</FeedbackLeft><FeedbackTop>20</FeedbackTop><FeedbackWidth>200</FeedbackWidth>"
                                     "<FeedbackHeight>60</FeedbackHeight><FeedbackAudioAbs>0</FeedbackAudioAbs>");
}

std::string feedbackRule(const std::string& fb, const std::string& ob, const std::string& act, const std::string& crit,
                 const std::string& txt = "", const std::string& slt = "")
{
    return element("ovrule", element("act", act) + element("fb", fb) + element("ob", ob) + element("crit", crit)
                                 + element("txt", txt) + element("slt", slt));
}

void runBoxes(webtest::SectionRun& section, const std::string& boxes, const std::string& rules = "")
{
    section.page.pageText = boxes;
    section.page.pageSettings = rules.empty() ? "" : element("fbRules", rules);
    writeFeedbackBoxes(section.run, section.page);
}

// The box's div and frame on the question page, bordered only for style 2, and the start of its
// own page in the box's colour: a comment opener left open, as the pages have always had it.
TEST(FeedbackBoxes, DivFrameAndOwnPage)
{
    for (const auto& [style, border] : {std::pair{"2", "yes"}, {"0", "no"}, {"1", "no"}}) {
        webtest::SectionRun section;
        section.web.exporter.htmlCharset = "windows-1252";
        runBoxes(section, box("FB12345678901", "Praise",
                              "<FeedbackStyle>" + std::string(style) + "</FeedbackStyle><FeedbackColor>clYellow</FeedbackColor>"));
        EXPECT_EQ(section.page.pageBody,
                  "<div id=\"fb78901div\" style=\"position: absolute; top: 20px; left: 10px; width: 200px; height: 60px; "
                  "z-index: 40; visibility: hidden; \">\r<iframe src=\"blank.htm\" name=\"fb78901frame\" scrolling=\"no\" "
                  "width=\"200\" height=\"60\" marginwidth=\"0\" marginheight=\"0\" frameborder=\"" + std::string(border)
                      + "\"> \r</iframe>\r</div>\r")
            << style;
        const FeedbackSlot& slot = section.page.feedbackSlots[0];
        EXPECT_EQ(slot.name, "Praise");
        EXPECT_EQ(slot.id, "FB12345678901");
        EXPECT_EQ(slot.suffix, "fb78901");
        EXPECT_EQ(slot.html,
                  "<html>\r<head>\r<meta http-equiv=\"content-type\" content=\"text/html;charset=windows-1252\">\r"
                  "<script type=\"text/javascript\">\rdocument.oncontextmenu=new Function(\"return false\");\r"
                  "document.onselectstart=new Function(\"return false\");\r</script>\r"
                  "<style media=\"screen\" type=\"text/css\"><!--\r"
                  "p { margin-top: 0px; margin-bottom: 0px; padding-top: 0px; padding-bottom: 0px }\r</style>\r</head>\r"
                  "<body marginwidth=\"0\" marginheight=\"0\" topmargin=\"0\" leftmargin=\"0\" bgcolor=\"#ffff00\">\r");
    }
}

// A box's sound plays when its page loads: none for "0", an empty address for a missing tag.
TEST(FeedbackBoxes, SoundOfTheBoxPage)
{
    struct Case {
        const char* name;
        std::string tags;
        std::string sound;
    };
    const std::string start = "bgcolor=\"#ffffff\">\r";
    const Case cases[] = {
        {"a sound", "<FeedbackAudioAbs>C:\\media\\well done.mp3</FeedbackAudioAbs>",
         " <audio id=\"ov\" src=\"well_done.mp3\" autoplay></audio>\r"},
        {"none", "", ""},
    };
    for (const Case& c : cases) {
        webtest::SectionRun section;
        runBoxes(section, box("FB12345678901", "Praise", c.tags));
        const std::string& html = section.page.feedbackSlots[0].html;
        EXPECT_EQ(html.substr(html.find(start) + start.size()), c.sound) << c.name;
    }
    webtest::SectionRun missing;
    runBoxes(missing, element("ovFeedback", "<id>FB12345678901</id><FeedbackName>Praise</FeedbackName>"));
    const std::string& html = missing.page.feedbackSlots[0].html;
    EXPECT_EQ(html.substr(html.find(start) + start.size()), " <audio id=\"ov\" src=\"\" autoplay></audio>\r");
}

// A short id gives the suffix "fb" alone; an id that travelled with odd bytes cannot leave the
// resource folder or the script through the suffix, which names the file and the rule alike.
TEST(FeedbackBoxes, SuffixFromTheIdMadeSafe)
{
    for (const auto& [id, suffix] : {std::pair{"FB1", "fb"}, {"FB123456", "fb"}, {"FB1234567/../x'\"", "fb7____x__"}}) {
        webtest::SectionRun section;
        runBoxes(section, box(id, "Praise"), feedbackRule("Praise", "0", "1", "0"));
        EXPECT_EQ(section.page.feedbackSlots[0].suffix, suffix) << id;
        EXPECT_NE(section.page.pageBody.find("<div id=\"" + std::string(suffix) + "div\""), std::string::npos) << id;
        EXPECT_EQ(section.web.lists.qfbackCriteriaG, "[\"" + std::string(suffix) + "\",\"0\",1,0,\"\",\"\"], ") << id;
    }
}

// Rules name a box by name or by id; one naming no box of the page is left out; the values
// cannot change the script they are written into.
TEST(FeedbackBoxes, RulesNameTheirBoxBySuffix)
{
    webtest::SectionRun section;
    runBoxes(section, box("FB12345600001", "Praise") + box("FB12345600002", "-empty45646-"),
             feedbackRule("Praise", "F1", "0", "2", "1-2", "") + feedbackRule("FB12345600002", "B1", "3", "3", "", ",1,2,")
                 + feedbackRule("Nobody", "F1", "1", "0") + feedbackRule("", "F1", "1", "0")
                 + feedbackRule("Praise", "F1\"];alert(1);//", "1 ]", "0", "</script>", "'"));
    EXPECT_EQ(section.web.lists.qfbackCriteriaG,
              "[\"fb00001\",\"F1\",0,2,\"1-2\",\"\"], [\"fb00002\",\"B1\",3,3,\"\",\",1,2,\"], "
              "[\"fb00001\",\"F1\\\"];alert(1);//\",\"1 ]\",0,\"<\\/script>\",\"\\'\"], ");
}

// At most 40 rules are read.
TEST(FeedbackBoxes, FortyRulesAtMost)
{
    std::string rules;
    for (int n = 0; n < 41; ++n)
        rules += feedbackRule("Praise", "F" + std::to_string(n), "1", "0");
    webtest::SectionRun section;
    runBoxes(section, box("FB12345678901", "Praise"), rules);
    EXPECT_NE(section.web.lists.qfbackCriteriaG.find("\"F39\""), std::string::npos);
    EXPECT_EQ(section.web.lists.qfbackCriteriaG.find("\"F40\""), std::string::npos);
}

// A drag item's outcomes are its target slots plus 1 where the rules are written, and its place
// among the targets plus 1 in the browser: 0 (at home) stays, a slot without a target goes.
TEST(FeedbackBoxes, DragOutcomesBecomePlaces)
{
    webtest::SectionRun section;
    const std::string drag = element("ovDrag", "<id>D1</id><targets> 2,A,1,0,0,10,10;5,B,0,0,0,10,10;9,C,0,0,0,10,10;"
                                               "</targets>");
    runBoxes(section, box("FB12345678901", "Praise") + drag,
             feedbackRule("Praise", "D1", "0", "3", "", ",0,6,7,10,") + feedbackRule("Praise", "F1", "0", "3", "", ",6,"));
    EXPECT_EQ(section.web.lists.qfbackCriteriaG,
              "[\"fb78901\",\"D1\",0,3,\"\",\",0,2,3,\"], [\"fb78901\",\"F1\",0,3,\"\",\",6,\"], ");
    EXPECT_NE(section.page.pageText.find("<id>D1</id>"), std::string::npos) << "the drag item stays for its section";
}

// A whole question page: 21 boxes give 20 divs and 20 box pages ending in "</body>", the 21st box
// and its objects dropped; a page without rules has "[]" in the rules list.
TEST(FeedbackBoxes, TwentyBoxesAPageAndTheirFiles)
{
    webtest::WebJobFixture web;
    std::string boxes;
    for (int n = 1; n <= 21; ++n) {
        const std::string digits = (n < 10 ? "0" : "") + std::to_string(n);
        boxes += box("FB123456789" + digits, "Box" + digits)
            + element("ovShape", "<id>S" + digits + "</id><feedback>Box" + digits + "</feedback>");
    }
    web.setPages({}, {preparedPage("", boxes)});
    const QuestionPages pages = web.write();
    ASSERT_TRUE(pages.unwritten.empty());
    const std::string question = filebytes::read(web.resourceFolder() + "q0.htm").value_or("");
    EXPECT_NE(question.find("id=\"fb78920div\""), std::string::npos);
    EXPECT_EQ(question.find("fb78921"), std::string::npos);
    const std::string twentieth = filebytes::read(web.resourceFolder() + "q0fb78920.htm").value_or("");
    EXPECT_NE(twentieth.find("<div id=\"S20\""), std::string::npos);
    EXPECT_TRUE(twentieth.ends_with("</div>\r</body>")) << twentieth.substr(twentieth.size() - 30);
    EXPECT_FALSE(paths::isExistingFile(web.resourceFolder() + "q0fb78921.htm"));
    EXPECT_EQ(question.find("S21"), std::string::npos);
    EXPECT_EQ(web.lists.qfbackCriteriaG, "[], ");
}

// Without ShowFeedback 1, in a survey and on pre-test pages no box is written and every object in
// a box is missing; the page's own objects stay.
TEST(FeedbackBoxes, NoBoxesWhereThePageCarriesNone)
{
    const std::string objects = box("FB12345678901", "Praise") + element("ovShape", "<id>Sin</id><feedback>Praise</feedback>")
        + element("ovShape", "<id>Sout</id><feedback>0</feedback>");
    const std::string rules = element("fbRules", feedbackRule("Praise", "0", "1", "0"));
    struct Case {
        const char* name;
        std::string showFeedback;
        bool survey;
        bool preTest;
    };
    for (const Case& c : {Case{"ShowFeedback 0", "0", false, false}, Case{"survey", "1", true, false},
                          Case{"pre-test page", "1", false, true}}) {
        webtest::WebJobFixture web;
        web.job.jobText = "<ShowFeedback>" + c.showFeedback + "</ShowFeedback>";
        web.exporter.surveyMode = c.survey;
        const std::string page = preparedPage(rules, objects);
        c.preTest ? web.setPages({page}, {}) : web.setPages({}, {page});
        web.write();
        const std::string written =
            filebytes::read(web.resourceFolder() + (c.preTest ? "p0.htm" : "q0.htm")).value_or("");
        EXPECT_NE(written.find("id=\"Sout\""), std::string::npos) << c.name;
        EXPECT_EQ(written.find("fb78901"), std::string::npos) << c.name;
        EXPECT_EQ(written.find("Sin"), std::string::npos) << c.name;
        EXPECT_EQ(web.lists.qfbackCriteriaG.find("fb78901"), std::string::npos) << c.name;
        EXPECT_FALSE(paths::isExistingFile(web.resourceFolder() + "q0fb78901.htm")) << c.name;
    }
}

} // namespace
