// Drag items on the web page: the text button and the picture with their layers and handlers, the
// tick and cross, the type codes, and the entries of the per-test lists, whose targets are the
// slots the exam program reads from the same stored text, numbered by their position.
#include "sections.h"

#include "webjobfixture.h"

#include <gtest/gtest.h>

namespace {

using webtest::element;
using webtest::signDivs;

// The tags go into the block as written, after the id, so a test passes ready markup and can also
// leave tags out or give broken values. The id is only the first part of an item's key: the writer
// appends the item's position among the page's drag items, counted from 0, so D1 as the first item
// becomes D10.
std::string dragBlock(const std::string& id, const std::string& tags)
{
    return element("ovDrag", "<id>" + id + "</id>" + tags);
}

// An item at left 40, top 60, 120 by 30.
const std::string placedItem = "<DragLeft>40</DragLeft><DragTop>60</DragTop><DragWidth>120</DragWidth><DragHeight>30"
                               "</DragHeight>";

// One run of the drag section over a page text. The constructor does all the work, so a test only
// reads the results. The survey flag has to be set before writeDrags runs, because it decides
// whether tick and cross are written.
struct DragsRun : webtest::SectionRun {
    explicit DragsRun(const std::string& pageText, bool survey = false)
    {
        web.exporter.surveyMode = survey;
        page.pageText = pageText;
        writeDrags(run, page);
    }
    // Both accessors return references into this object, so the run must outlive what is read
    // through them. A temporary DragsRun is good only within the expression that creates it.
    const std::string& body() const { return page.pageBody; }
    const TestLists& lists() const { return web.lists; }
};

// The first item has position 0, so id D1 gives the key D10. The div adds a layer digit to that
// key, hence D100div. The same stored item must then show up once in each of the lists checked
// below.
TEST(Drags, TextButtonWithItsListEntries)
{
    DragsRun written(dragBlock("D1", placedItem + "<DragName>Paris</DragName><DragResultsText>Capital\r\n\"x\""
                                                  "</DragResultsText><DragMarkIfNotSelected>-1</DragMarkIfNotSelected>"
                                                  "<dragFilePathAbs>0</dragFilePathAbs><DragFontName>Tahoma</DragFontName>"
                                                  "<DragFontSize>9</DragFontSize><DragFontStyle>1</DragFontStyle>"
                                                  "<DragColour>clYellow</DragColour><DragFontColour>clNavy</DragFontColour>"
                                                  "<dragCanIntersect>0</dragCanIntersect><targets> 0,France,2,100,100,"
                                                  "100,40;</targets>"));
    // The whole body is compared, so spaces and carriage returns count too. The stored colour
    // names arrive as CSS values (clYellow as #ffff00, clNavy as #000080), and font style 1 gives
    // bold alone.
    EXPECT_EQ(written.body(),
              "<div id=\"D100div\" style=\"position: absolute; top: 60px; left: 40px; width: 120px; height: 30px; "
              "z-index: 30; visibility: visible; \">\r<input type=\"button\" name=\"D10\" class=\"drag1\" "
              "style=\"cursor:pointer; background: #ffff00; color: #000080; width: 120; height: 30; font-family: Tahoma, sans-serif; "
              "font-size: 9pt; font-weight: bold;  \" value=\"Paris\"></div>\r"
                  + signDivs("D10", 70, 150));
    const TestLists& lists = written.lists();
    EXPECT_EQ(lists.qElementsListG, "'D10', ");
    EXPECT_EQ(lists.userQAnswersG, "-1,");
    EXPECT_EQ(lists.qMarksListG, "[-1], ");
    // The entry starts with the item's own left and top, then has one quoted string for a target.
    // From 0,France,2,100,100,100,40 the slot number is dropped, the name goes to the target names
    // list, and the other five values stay together in their stored order.
    EXPECT_EQ(lists.correctAnswersG, "[40,60,\"2,100,100,100,40\"],");
    EXPECT_EQ(lists.qElementNamesG, "\"Paris\",");
    EXPECT_EQ(lists.qElementTargetNamesG, "[\"France\"], ");
    EXPECT_EQ(lists.qTypesListG, "8, ");
    EXPECT_EQ(lists.qelementtypesRow, "qelementtypes\t8\t");
    // The line break in the stored text becomes one space and the double quotes become single
    // ones. The row separates its cells with TABs, and the cell ends with one even when it is the
    // last.
    EXPECT_EQ(lists.elementresultstextRow, "elementresultstext\tCapital 'x'\t");
    EXPECT_EQ(lists.resultsSpecRecords, "<erText>Capital 'x'</erText><qType>8</qType>");
    EXPECT_EQ(written.page.markedElementCount, 1);
}

// Defaults: Verdana 12 point, white on black, a border; the CSS sizes from their defaults while
// the div keeps the stored width text.
TEST(Drags, TextButtonDefaultsAndNoBorder)
{
    DragsRun plain(dragBlock("D1", "<DragLeft>5</DragLeft><DragTop>6</DragTop><dragFilePathAbs>0</dragFilePathAbs>"));
    EXPECT_NE(plain.body().find("width: px; height: 20px; z-index: 30;"), std::string::npos) << plain.body();
    EXPECT_NE(plain.body().find("background: #ffffff; color: #000000; width: 100; height: 20; font-family: Verdana, sans-serif; "
                                "font-size: 12pt;  \" value=\"\"></div>\r"),
              std::string::npos)
        << plain.body();

    // The font style is a set of flags: 7 turns on bold, italic and underline together, where 1
    // gave only bold. A stored border of 0 adds the border and focus rules after the font rules.
    DragsRun borderless(dragBlock("D1", placedItem + "<dragFilePathAbs>0</dragFilePathAbs><DragBorder>0</DragBorder>"
                                                     "<DragFontStyle>7</DragFontStyle>"));
    EXPECT_NE(borderless.body().find("font-size: 12pt; font-weight: bold; font-style: italic; text-decoration: underline; "
                                     "border:0px; -moz-user-focus:none;  \" value"),
              std::string::npos)
        << borderless.body();
}

// Expected handlers of a picture with all three layers, for the key D1. Pointing shows layer 1,
// leaving hides layers 1 and 2, and pressing shows both and hides tick and cross. Returning false
// from the press keeps the browser from starting its own image drag. The double spaces are part of
// the expected text.
const std::string pictureEvents =
    "onMouseOver=\"document.getElementById('D11div').style.visibility = 'visible'; \" "
    "onMouseOut=\"document.getElementById('D11div').style.visibility = 'hidden'; "
    "document.getElementById('D12div').style.visibility = 'hidden'; \" "
    "onMouseDown=\"document.getElementById('D11div').style.visibility = 'visible'; "
    "document.getElementById('D12div').style.visibility = 'visible';  "
    "document.getElementById('D1tick').style.visibility = 'hidden'; "
    "document.getElementById('D1cross').style.visibility = 'hidden';  return false;\" ";

// A layer of the picture item of key D1.
std::string pictureLayer(const std::string& div, const std::string& picture, const std::string& pictureClass,
                         const std::string& events)
{
    // Name and size are fixed, so this fits only an item that has the key D1 and the size from
    // placedItem. The div argument is the complete opening tag with its carriage return; this
    // function adds the closing one.
    return div + "<img src=\"" + picture + "\" class=\"" + pictureClass + "\" style=\"cursor:pointer;\" name=\"D1\" "
           "width=\"120\" height=\"30\" " + events + " border=\"0\" cache=\"true\">\r</div>\r";
}

// The position and size of placedItem as the div style writes them; change the two together.
const std::string geometry = "top: 60px; left: 40px; width: 120px; height: 30px; ";

TEST(Drags, PictureWithMouseOverAndPressedLayers)
{
    // The leading item pushes the tested one to position 1, so id D gives the key D1 that the
    // picture helpers expect. It is a text item without an overlap tag and so adds the 9 in front
    // of the 11 in the type list.
    DragsRun written(element("ovDrag", "<id>D</id><dragFilePathAbs>0</dragFilePathAbs>") // the first item is D0
                     + dragBlock("D", placedItem + "<dragFilePathAbs>C:\\media\\flag.gif</dragFilePathAbs>"
                                                   "<dragOverFilePathAbs>C:\\media\\flag over.gif</dragOverFilePathAbs>"
                                                   "<dragDownFilePathAbs>/media/flag-down.gif</dragDownFilePathAbs>"
                                                   "<dragCanIntersect>1</dragCanIntersect>"));
    const std::string body = written.body();
    const std::size_t second = body.find("<div id=\"D10div\"");
    ASSERT_NE(second, std::string::npos) << body;
    // The text is compared from the second item to the end of the body, so nothing may follow its
    // signs. Only the file name is left of a stored path, with backslashes or slashes, and a space
    // in it becomes an underscore. The layers stack at 20, 21 and 22, and with them the class is
    // drag2 instead of drag1.
    EXPECT_EQ(body.substr(second),
              pictureLayer("<div id=\"D10div\" style=\"position: absolute; " + geometry + "z-index: 20; visibility: visible; \">\r",
                           "flag.gif", "drag2", pictureEvents)
                  + pictureLayer("<div id=\"D11div\" class=\"roll\" style=\"position: absolute; " + geometry
                                     + "z-index: 21; visibility: hidden; \">\r",
                                 "flag_over.gif", "drag2", pictureEvents)
                  + pictureLayer("<div id=\"D12div\" style=\"position: absolute; " + geometry
                                     + "z-index: 22; visibility: hidden; \">\r",
                                 "flag-down.gif", "drag2", pictureEvents)
                  + signDivs("D1", 70, 150));
    EXPECT_EQ(written.lists().qTypesListG, "9, 11, ");
}

// Over and pressed pictures count only together; a survey has no signs and nothing hides them.
TEST(Drags, PictureAloneHasOnlyItsPressHandler)
{
    const std::string single = "onMouseDown=\"document.getElementById('D1tick').style.visibility = 'hidden'; "
                               "document.getElementById('D1cross').style.visibility = 'hidden';  return false;\" ";
    // A path of 0 stands for no picture. The first two cases leave out one of the pair, and the
    // other must then have no effect: no extra layer, no pointing handlers, class drag1.
    const struct {
        const char* name;
        const char* layers;
        bool survey;
        std::string events;
    } cases[] = {
        {"no over picture", "<dragOverFilePathAbs>0</dragOverFilePathAbs><dragDownFilePathAbs>d.gif</dragDownFilePathAbs>",
         false, single},
        {"no pressed picture", "<dragOverFilePathAbs>o.gif</dragOverFilePathAbs><dragDownFilePathAbs>0</dragDownFilePathAbs>",
         false, single},
        {"survey", "<dragOverFilePathAbs>0</dragOverFilePathAbs><dragDownFilePathAbs>0</dragDownFilePathAbs>", true,
         "onMouseDown=\" return false;\" "},
    };
    for (const auto& c : cases) {
        // The same item is written twice so that the second gets the key D1, as the helpers need;
        // only that second one is compared.
        DragsRun written(dragBlock("D", placedItem + "<dragFilePathAbs>p.jpg</dragFilePathAbs>" + c.layers)
                             + dragBlock("D", placedItem + "<dragFilePathAbs>p.jpg</dragFilePathAbs>" + c.layers),
                         c.survey);
        const std::string body = written.body();
        EXPECT_EQ(body.substr(body.find("<div id=\"D10div\"")),
                  pictureLayer("<div id=\"D10div\" style=\"position: absolute; " + geometry
                                   + "z-index: 20; visibility: visible; \">\r",
                               "p.jpg", "drag1", c.events)
                      + (c.survey ? "" : signDivs("D1", 70, 150)))
            << c.name;
    }
}

TEST(Drags, TypeCodeFollowsTheOverlapRuleOfTheExamProgram)
{
    // The code starts at 8, plus 1 when the item may overlap and plus 2 when it is a picture, so
    // an overlapping picture is 11. Only the exact text 0 forbids overlapping: 00 is the same
    // number but still gives 9 and 11.
    const struct {
        const char* tag;
        const char* text;
        const char* picture;
    } cases[] = {
        {"", "9, ", "11, "}, // a missing tag lets the item overlap, as in the exam program
        {"<dragCanIntersect>0</dragCanIntersect>", "8, ", "10, "},
        {"<dragCanIntersect>1</dragCanIntersect>", "9, ", "11, "},
        {"<dragCanIntersect>00</dragCanIntersect>", "9, ", "11, "},
    };
    for (const auto& c : cases) {
        DragsRun text(dragBlock("D1", std::string("<dragFilePathAbs>0</dragFilePathAbs>") + c.tag));
        DragsRun picture(dragBlock("D1", std::string("<dragFilePathAbs>a.gif</dragFilePathAbs>") + c.tag));
        EXPECT_EQ(text.lists().qTypesListG, c.text) << c.tag;
        EXPECT_EQ(picture.lists().qTypesListG, c.picture) << c.tag;
    }
}

// The targets are the slots that hold one after reading the whole text as the exam program does,
// numbered by their position among them.
TEST(Drags, TargetsAreTheSlotsTheExamProgramReads)
{
    // The order follows the slot number, not the stored order: 5,C before 0,A comes out as A, C.
    // An entry of zero size leaves its slot empty and takes no position, so Here in slot 1 becomes
    // the first target. A repeated slot keeps its last entry. After 4,Short,1 the missing four
    // values become 0, 0, 100 and 40.
    const struct {
        const char* name;
        const char* targets;
        const char* data;  // after the start position
        const char* names;
    } cases[] = {
        {"slots 0, 2 and 5", " 0,A,1,10,20,30,40;2,B,0,50,60,70,80;5,C,-0.5,1,2,3,4;",
         ",\"1,10,20,30,40\",\"0,50,60,70,80\",\"-0.5,1,2,3,4\"", "[\"A\",\"B\",\"C\"], "},
        {"stored out of order", "5,C,3,1,2,3,4;0,A,1,10,20,30,40;", ",\"1,10,20,30,40\",\"3,1,2,3,4\"",
         "[\"A\",\"C\"], "},
        {"none", "", "", "[], "},
        {"only blanks", " ", "", "[], "},
        {"a slot given twice", "3,Old,1,1,1,1,1;3,New,2,100,100,100,40;", ",\"2,100,100,100,40\"", "[\"New\"], "},
        {"a zero-size entry", "0,Gone,5,7,8,0,0;1,Here,1,1,2,3,4;", ",\"1,1,2,3,4\"", "[\"Here\"], "},
        {"a later zero-size entry empties its slot", "1,A,1,1,2,3,4;1,A,1,1,2,0,0;", "", "[], "},
        {"slot 150", "150,Far,2,600,400,50,50;", ",\"2,600,400,50,50\"", "[\"Far\"], "},
        {"slots outside 0-199", "200,X,1,1,1,1,1;-1,Y,1,1,1,1,1;199,Z,1,1,1,1,1;", ",\"1,1,1,1,1\"", "[\"Z\"], "},
        {"missing numbers default", "4,Short,1;", ",\"1,0,0,100,40\"", "[\"Short\"], "},
        {"no closing semicolon", "0,A,1,1,2,3,4", ",\"1,1,2,3,4\"", "[\"A\"], "},
    };
    for (const auto& c : cases) {
        DragsRun written(dragBlock("D1", std::string("<DragLeft>7</DragLeft><DragTop>9</DragTop><targets>") + c.targets
                                             + "</targets>"));
        // The data column begins with its own comma because it continues the start position;
        // without targets the entry is just [7,9].
        EXPECT_EQ(written.lists().correctAnswersG, std::string("[7,9") + c.data + "],") << c.name;
        EXPECT_EQ(written.lists().qElementTargetNamesG, c.names) << c.name;
    }
}

TEST(Drags, MarkIfNotSelected)
{
    // A missing or empty mark gives an empty entry, which differs from a stored 0. Characters that
    // belong to no number are dropped and the rest is joined, so the two digits in the last text
    // become 11.
    const struct {
        const char* tag;
        const char* entry;
    } cases[] = {
        {"", "[], "},
        {"<DragMarkIfNotSelected></DragMarkIfNotSelected>", "[], "},
        {"<DragMarkIfNotSelected>0</DragMarkIfNotSelected>", "[0], "},
        {"<DragMarkIfNotSelected>-0.5</DragMarkIfNotSelected>", "[-0.5], "},
        {"<DragMarkIfNotSelected>1];alert(1);//</DragMarkIfNotSelected>", "[11], "}, // as marking reads it
    };
    for (const auto& c : cases)
        EXPECT_EQ(DragsRun(dragBlock("D1", c.tag)).lists().qMarksListG, c.entry) << c.tag;
}

// Stored texts reach the page and the script only through their escapers.
TEST(Drags, NamesAndTextsStayInTheirPlaces)
{
    // The left text begins with a digit but still gives 0, because it is not a number as a whole;
    // unlike the mark, nothing is picked out of it.
    DragsRun written(dragBlock("D'\"<x", "<dragFilePathAbs>0</dragFilePathAbs><DragName>say \"hi\" \\ &amp; "
                                         "</script></DragName><DragLeft>1\"><script>x</DragLeft><DragTop>abc</DragTop>"
                                         "<targets>0,It's \"</script>\\\r\n,1,1,2,3,4;1,B,2'+x+',1,2,3,4;</targets>"));
    const TestLists& lists = written.lists();
    // In the script the name loses its double quotes and backslash, which leaves two spaces before
    // the ampersand, and the closing tag gets a backslash so that it cannot end the script block.
    // The button value below keeps these characters in HTML-escaped form.
    EXPECT_EQ(lists.qElementNamesG, "\"say hi  &amp; <\\/script>\",");
    EXPECT_EQ(lists.qElementsListG, "'D\\'\\\"<x0', ");
    // The values of a target are not forced into numbers: the text stays as stored, with its
    // apostrophes escaped.
    EXPECT_EQ(lists.correctAnswersG, "[0,0,\"1,1,2,3,4\",\"2\\'+x+\\',1,2,3,4\"],");
    EXPECT_EQ(lists.qElementTargetNamesG, "[\"It\\'s <\\/script>\",\"B\"], ");
    const std::string& body = written.body();
    EXPECT_EQ(body.find("<script"), std::string::npos) << body;
    EXPECT_NE(body.find("value=\"say &quot;hi&quot; \\ &amp;amp; &lt;/script&gt;\"></div>"), std::string::npos) << body;
    EXPECT_NE(body.find("<div id=\"D&#39;&quot;&lt;x00div\""), std::string::npos) << body;

    // This stored marker counts as empty text, yet the item still gets its entry in the names list
    // and its cell in the results row, so the lists stay aligned.
    DragsRun empty(dragBlock("D1", "<DragName>-empty45646-</DragName><DragResultsText>-empty45646-</DragResultsText>"
                                   "<dragFilePathAbs>0</dragFilePathAbs>"));
    EXPECT_NE(empty.body().find("value=\"\"></div>"), std::string::npos) << empty.body();
    EXPECT_EQ(empty.lists().qElementNamesG, "\"\",");
    EXPECT_EQ(empty.lists().elementresultstextRow, "elementresultstext\t\t");
}

TEST(Drags, KeysCountDragItemsOnlyAndAPageTakesOneHundred)
{
    // The menu before them takes no position from the drag items: D1 is item 0 and D9 is item 1,
    // hence D10 and D91.
    DragsRun two(element("ovMenu", "<id>M1</id>") + dragBlock("D1", "") + dragBlock("D9", ""));
    EXPECT_EQ(two.lists().qElementsListG, "'D10', 'D91', ");
    EXPECT_EQ(two.lists().userQAnswersG, "-1,-1,");
    EXPECT_NE(two.page.pageText.find("<id>M1</id>"), std::string::npos) << "other blocks stay for their sections";

    std::string many;
    // The x keeps the id's number apart from the appended position: item 99 reads D99x99. The item
    // at position 100 must be missing from lists, body and count alike.
    for (int n = 0; n < 101; ++n)
        many += dragBlock("D" + std::to_string(n) + "x", "");
    DragsRun full(many);
    EXPECT_NE(full.lists().qElementsListG.find("'D99x99', "), std::string::npos);
    EXPECT_EQ(full.lists().qElementsListG.find("D100x"), std::string::npos);
    EXPECT_EQ(full.body().find("D100x"), std::string::npos);
    EXPECT_EQ(full.page.markedElementCount, 100);
}

// The whole writer: after the last drag item the page's marked elements are closed in the results
// layout, "1" first; a page without any gets the "1" alone.
TEST(Drags, QuestionPageClosesItsMarkedElements)
{
    webtest::WebJobFixture web;
    web.setPages({}, {webtest::preparedPage("", element("ovMenu", "<id>M1</id>") + dragBlock("D1", "") + dragBlock("D2", "")),
                      webtest::preparedPage("")});
    ASSERT_TRUE(web.write().unwritten.empty());
    // The first page has three marked elements, giving 1, 0, 0; the second has none and gives the
    // last 1.
    EXPECT_EQ(web.lists.qmarkerRow, "qmarker\t1\t0\t0\t1\t");
    // Closing a page puts its keys in brackets and drops the trailing comma that the section alone
    // leaves. Menus and drag items count separately, so M10 and D10 both have position 0, and an
    // empty page keeps its place as an empty pair.
    EXPECT_EQ(web.lists.qElementsListG, "['M10', 'D10', 'D21'], [], ");
}

} // namespace
