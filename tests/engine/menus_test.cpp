// Drop-down menus on the web page: the selection list with its options, the tick and cross and
// what hides them, and the entries of the per-test lists, whose options line up with the positions
// of the exam program's list of the same menu.
#include "sections.h"

#include "webjobfixture.h"

#include <gtest/gtest.h>

namespace {

using webtest::element;
using webtest::signDivs;

std::string menuBlock(const std::string& id, const std::string& tags)
{
    return element("ovMenu", "<id>" + id + "</id>" + tags);
}

std::string menuItems(const std::string& list)
{
    return element("mItems", list);
}

// A menu at left 200, top 40, 90 by 22 in 9 point Tahoma.
const std::string placedMenu = "<MenuLeft>200</MenuLeft><MenuTop>40</MenuTop><MenuWidth>90</MenuWidth><MenuHeight>22"
                           "</MenuHeight><MenuFontSize>9</MenuFontSize><MenuFontName>Tahoma</MenuFontName>";

struct MenusRun : webtest::SectionRun {
    explicit MenusRun(const std::string& pageText, int pass = 1, bool survey = false)
    {
        web.exporter.surveyMode = survey;
        page.pass = pass;
        page.pageText = pageText;
        writeMenus(run, page);
    }
    const std::string& body() const { return page.pageBody; }
    const TestLists& lists() const { return web.lists; }
};

const std::string menuDiv = "<div id=\"M100div\" style=\"position: absolute; top: 40px; left: 200px; width: 90px; "
                            "height: 22px; z-index: 20; visibility: visible; \">\r";
const std::string selectStart = "<select name=\"M10\" size=\"1\" style=\"width: 90px; font-size: 9pt; font-family: "
                                "Tahoma, sans-serif; color: #000000; background: #ffffff\" ";
const std::string hideOnPress = "onmousedown=\"document.getElementById('M10tick').style.visibility = 'hidden'; "
                                "document.getElementById('M10cross').style.visibility = 'hidden';\" ";

TEST(Menus, QuestionMenuHasItsOptionsMarksAndSigns)
{
    MenusRun written(menuBlock("M1", placedMenu + "<MenuName>Colour</MenuName><MenuResultsText>Flag</MenuResultsText>"
                                         "<MenuMarkIfNotSelected>0</MenuMarkIfNotSelected>"
                         + menuItems("<mi0>Red</mi0><mt0>1</mt0><mi1>Blue</mi1><mt1>0</mt1>")));
    EXPECT_EQ(written.body(), menuDiv + selectStart + hideOnPress + ">\r<option selected> </option>\r<option>Red</option>\r"
                                                                    "<option>Blue</option>\r</select>\r</div>\r"
                                  + signDivs("M10", 42, 280));
    const TestLists& lists = written.lists();
    EXPECT_EQ(lists.qElementsListG, "'M10', ");
    EXPECT_EQ(lists.qMarksListG, "[0,1,0], ");
    EXPECT_EQ(lists.qElementTargetNamesG, "[\"\",\"Red\",\"Blue\"], ");
    EXPECT_EQ(lists.userQAnswersG, "0,");
    EXPECT_EQ(lists.correctAnswersG, "[],");
    EXPECT_EQ(lists.qElementNamesG, "\"Colour\",");
    EXPECT_EQ(lists.qTypesListG, "12, ");
    EXPECT_EQ(lists.qelementtypesRow, "qelementtypes\t12\t");
    EXPECT_EQ(lists.elementresultstextRow, "elementresultstext\tFlag\t");
    EXPECT_EQ(lists.resultsSpecRecords, "<erText>Flag</erText><qType>12</qType>");
    EXPECT_EQ(written.page.markedElementCount, 1);
}

TEST(Menus, PreTestMenuCollectsADetailWithoutMarking)
{
    MenusRun written(menuBlock("M1", placedMenu + "<MenuName>Your \"group\"\\</MenuName><MenuResultsText>Group \"a\"\\\r\nb"
                                         "</MenuResultsText><MenuFontStyle>2</MenuFontStyle>"
                         + menuItems("<mi0>One\r\n\"two\"\\</mi0><mt0>1</mt0><mi3>Three</mi3>")),
                     0);
    EXPECT_EQ(written.body(),
              menuDiv + "<select name=\"M10\" size=\"1\" style=\"width: 90px; font-size: 9pt; font-style: italic; "
                        "font-family: Tahoma, sans-serif; color: #000000; background: #ffffff\" >\r<option selected> </option>\r"
                        "<option>One\r\ntwo</option>\r<option>Three</option>\r</select>\r</div>\r");
    const TestLists& lists = written.lists();
    EXPECT_EQ(lists.pElementsListG, "'M10', ");
    EXPECT_EQ(lists.pUserAnswersG, "0,");
    EXPECT_EQ(lists.pElementNamesG, "\"Your group\",");
    EXPECT_EQ(lists.pElementResultsTextG, "\"Group \\'a\\'\\r\\nb\",");
    EXPECT_EQ(lists.prtextRow, "prtext\tGroup 'a'\r\nb\t");
    EXPECT_EQ(lists.resultsSpecRecords, "<erText>Group 'a'\r\nb</erText>");
    EXPECT_EQ(lists.pElementTargetNamesG, "[\"\",\"One\\r\\ntwo\",\"\",\"\",\"Three\"], ");
    EXPECT_EQ(lists.pTypesListG, "12, ");
    EXPECT_EQ(written.page.markedElementCount, 0);
    for (const std::string* list : {&lists.qElementsListG, &lists.qMarksListG, &lists.correctAnswersG, &lists.userQAnswersG})
        EXPECT_TRUE(list->empty()) << *list;
}

// Option k stands for the k-th item the exam program's list shows: items with no text once
// cleaned leave no option (and a "" entry in the lists), and every mark stays with its slot.
TEST(Menus, OptionsLineUpWithTheExamProgramsList)
{
    struct Case {
        const char* name;
        std::string tags;
        const char* options; // the option lines after the blank one
        std::string targets;
        std::string marks;
    };
    // The lists hold one entry per slot up to the last one used, "" for an item not shown.
    const Case cases[] = {
        {"items 0 and 5", menuItems("<mi0>Nile</mi0><mt0>2</mt0><mi5>Rhine</mi5><mt5>-1.25</mt5>"),
         "<option>Nile</option>\r<option>Rhine</option>\r", "[\"\",\"Nile\",\"\",\"\",\"\",\"\",\"Rhine\"], ", "[0,2,0,0,0,0,-1.25], "},
        {"blanks and quotes only", menuItems("<mi0>a</mi0><mt0>1</mt0><mi1>  </mi1><mt1>5</mt1><mi2>\"\"</mi2><mt2>6</mt2>"
                                         "<mi3>b</mi3><mt3>2</mt3>"),
         "<option>a</option>\r<option>b</option>\r", "[\"\",\"a\",\"\",\"\",\"b\"], ", "[0,1,5,6,2], "},
        {"a mark without an item", menuItems("<mt0>9</mt0><mi1>a</mi1><mt1>1</mt1>"), "<option>a</option>\r",
         "[\"\",\"\",\"a\"], ", "[0,9,1], "},
        {"a backslash stays a position", menuItems("<mi0>\\</mi0><mt0>1</mt0><mi1>b</mi1><mt1>2</mt1>"),
         "<option></option>\r<option>b</option>\r", "[\"\",\" \",\"b\"], ", "[0,1,2], "},
        {"line break and markup", menuItems("<mi0>up\r\n<b>&down</mi0><mt0>1</mt0>"), "<option>up &lt;b&gt;&amp;down</option>\r",
         "[\"\",\"up &lt;b&gt;&amp;down\"], ", "[0,1], "},
        {"quotes and script", menuItems("<mi0>it's \"x\" </script></mi0>"), "<option>it's x &lt;/script&gt;</option>\r",
         "[\"\",\"it\\'s x &lt;/script&gt;\"], ", "[0,0], "},
        {"marks cleaned", menuItems("<mi0>a</mi0><mt0>x1y</mt0><mi1>b</mi1><mt1>abc</mt1><mi2>c</mi2><mt2>0.5]</mt2>"),
         "<option>a</option>\r<option>b</option>\r<option>c</option>\r", "[\"\",\"a\",\"b\",\"c\"], ", "[0,1,0,0.5], "},
        {"not selected as a decimal", "<MenuMarkIfNotSelected>-1.5</MenuMarkIfNotSelected>" + menuItems("<mi0>a</mi0><mt0>1</mt0>"),
         "<option>a</option>\r", "[\"\",\"a\"], ", "[-1.5,1], "},
        {"no items", "<MenuMarkIfNotSelected>2</MenuMarkIfNotSelected>", "", "[\"\"], ", "[2], "},
        {"slot 199", menuItems("<mi199>last</mi199><mt199>3</mt199>"), "<option>last</option>\r",
         "[\"\"," + webtest::repeated("\"\",", 199) + "\"last\"], ", "[0," + webtest::repeated("0,", 199) + "3], "},
    };
    for (const Case& c : cases) {
        MenusRun written(menuBlock("M1", placedMenu + c.tags));
        EXPECT_EQ(written.body(), menuDiv + selectStart + hideOnPress + ">\r<option selected> </option>\r" + c.options
                                      + "</select>\r</div>\r" + signDivs("M10", 42, 280))
            << c.name;
        EXPECT_EQ(written.lists().qElementTargetNamesG, c.targets) << c.name;
        EXPECT_EQ(written.lists().qMarksListG, c.marks) << c.name;
    }
}

TEST(Menus, SurveyMenuHasNoSignsAndNothingHidesThem)
{
    MenusRun written(menuBlock("M1", placedMenu + menuItems("<mi0>a</mi0><mt0>1</mt0>")), 1, true);
    EXPECT_EQ(written.body(),
              menuDiv + selectStart + ">\r<option selected> </option>\r<option>a</option>\r</select>\r</div>\r");
    EXPECT_EQ(written.lists().qMarksListG, "[0,1], ");
    EXPECT_EQ(written.lists().qElementsListG, "'M10', ");
}

TEST(Menus, NamesResultsTextsAndIdsStayInTheirPlaces)
{
    MenusRun written(menuBlock("M\"'<x", "<MenuName>a'b \\\"</script></MenuName><MenuResultsText>-empty45646-"
                                    "</MenuResultsText><MenuTop>1\"><script></MenuTop>"));
    EXPECT_EQ(written.lists().qElementNamesG, "\"a\\'b <\\/script>\",");
    EXPECT_EQ(written.lists().elementresultstextRow, "elementresultstext\t\t");
    EXPECT_EQ(written.lists().resultsSpecRecords, "<erText></erText><qType>12</qType>");
    EXPECT_EQ(written.lists().qElementsListG, "'M\\\"\\'<x0', ");
    EXPECT_EQ(written.body().find("<script"), std::string::npos) << written.body();
    EXPECT_NE(written.body().find("<select name=\"M&quot;&#39;&lt;x0\""), std::string::npos) << written.body();
    EXPECT_NE(written.body().find("getElementById('M\\&quot;\\&#39;&lt;x0tick')"), std::string::npos) << written.body();

    MenusRun quoted(menuBlock("M1", "<MenuResultsText>say \"no\"\t\\</MenuResultsText>"));
    EXPECT_EQ(quoted.lists().elementresultstextRow, "elementresultstext\tsay 'no'\t");
}

TEST(Menus, KeysCountMenusOnlyAndAPageTakesOneHundred)
{
    MenusRun two(element("ovField", "<id>F1</id>") + menuBlock("M1", "") + menuBlock("M9", ""));
    EXPECT_EQ(two.lists().qElementsListG, "'M10', 'M91', ");
    EXPECT_NE(two.page.pageText.find("<id>F1</id>"), std::string::npos) << "other blocks stay for their sections";

    std::string many;
    for (int n = 0; n < 101; ++n)
        many += menuBlock("M" + std::to_string(n) + "x", "");
    MenusRun full(many);
    EXPECT_NE(full.lists().qElementsListG.find("'M99x99', "), std::string::npos);
    EXPECT_EQ(full.lists().qElementsListG.find("M100x"), std::string::npos);
    EXPECT_EQ(full.body().find("M100x"), std::string::npos);
    EXPECT_EQ(full.page.markedElementCount, 100);
    EXPECT_NE(full.page.pageText.find("<id>M100x</id>"), std::string::npos) << "the 101st stays in the page text";
}

} // namespace
