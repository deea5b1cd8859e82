// Answer buttons on the web page: the state divs of select and true/false buttons with their
// scripts, the picture sizing, the picture names, the sound pages, the tick and cross, and the
// entries of the per-test lists that the control page marks from.
#include "sections.h"

#include "picture.h"
#include "textoperations.h"
#include "webjobfixture.h"

#include <gtest/gtest.h>

namespace {

using webtest::element;
using webtest::signDivs;

// Neither the id nor the tags are escaped here, so a test can put quotes, brackets or slashes into
// an id and see what writeButtons makes of them.
std::string button(const std::string& id, const std::string& tags)
{
    return element("ovButton", "<id>" + id + "</id>" + tags);
}

// A button at left 100, top 50, 80 by 30, drawn at its own size.
const std::string placed = "<buttonLeft>100</buttonLeft><buttonTop>50</buttonTop><buttonWidth>80</buttonWidth>"
                           "<buttonHeight>30</buttonHeight><buttonStretch>1</buttonStretch>";

// Runs writeButtons once, inside the constructor, and keeps the fixture, so that a test reads the
// page body, the lists and the written files afterwards. The run is over when the constructor
// returns, so a test that needs a picture on disk beforehand has to build a SectionRun itself, as
// the stretch test does.
struct ButtonsRun : webtest::SectionRun {
    explicit ButtonsRun(const std::string& pageText, bool survey = false)
    {
        // Survey mode and page text are the input of the run and have to be in place before
        // writeButtons is called.
        web.exporter.surveyMode = survey;
        page.pageText = pageText;
        writeButtons(run, page);
    }
    const std::string& body() const { return page.pageBody; }
    std::string soundPage(const std::string& name) const
    {
        // A page that was not written reads as "(none)", so it can't be mistaken for one that was
        // written empty.
        return filebytes::read(web.resourceFolder() + name).value_or("(none)");
    }
};

// The script that hides both signs of a button, cross first. The tests compare whole scripts byte
// for byte, so the order and the space after each semicolon count.
std::string clearSigns(const std::string& key)
{
    return "document.getElementById('" + key + "cross').style.visibility = 'hidden'; document.getElementById('" + key
        + "tick').style.visibility = 'hidden'; ";
}

// Compares the whole body with literal text. The key is the id followed by the button's index on
// the page, so B3 as first button becomes B30, and a state digit after the key gives the div ids
// B300div to B302div.
TEST(Buttons, SelectButtonHasThreeStatesItsSoundAndItsSigns)
{
    ButtonsRun written(button("B3", placed + "<ButtonName>Paris</ButtonName><buttonResultsText>Capital"
                                             "</buttonResultsText><s1>rn1.gif</s1><s2>rn2.gif</s2><s3>rn3.gif</s3>"
                                             "<buttonMarkIfSelected>1</buttonMarkIfSelected><buttonMarkIfNotSelected>0"
                                             "</buttonMarkIfNotSelected><ButtonSound1>rn4.mp3</ButtonSound1>"));
    const std::string box = "top: 50px; left: 100px; width: 80px; height: 30px; ";
    const std::string size = "width=\"80\" height=\"30\" ";
    // The rest state alone starts visible. Moving over it shows state 1, and pressing there shows
    // state 2, reports the selection and starts the sound. Pressing on state 2 hides it again and
    // takes the selection back without a sound. The signs stand at top 50 + 30 - 35 = 45 and left
    // 100 + 80 - 15 = 165. All three pictures share the name B300.
    EXPECT_EQ(written.body(),
              "<div id=\"B300div\" style=\"position: absolute; " + box + "z-index: 20; visibility: visible; \">\r"
              "<img src=\"rn1.gif\" name=\"B300\" " + size
                  + "onMouseOver=\"document.getElementById('B301div').style.visibility = 'visible';\"  border=\"0\" "
                    "cache=\"true\">\r</div>\r"
                    "<div id=\"B301div\" class=\"roll\" style=\"position: absolute; " + box
                  + "z-index: 21; visibility: hidden; \">\r<img src=\"rn2.gif\" name=\"B300\" " + size
                  + "onMouseOut=\"document.getElementById('B301div').style.visibility = 'hidden';\" "
                    "onMouseDown=\"document.getElementById('B302div').style.visibility = 'visible'; "
                    "parent.control.checkSelections('B30'); " + clearSigns("B30")
                  + "bs.location = 'q0s.htm'; \" border=\"0\" cache=\"true\">\r</div>\r"
                    "<div id=\"B302div\" style=\"position: absolute; " + box
                  + "z-index: 22; visibility: hidden; \">\r<img src=\"rn3.gif\" name=\"B300\" " + size
                  + "onMouseDown=\"document.getElementById('B302div').style.visibility = 'hidden';  "
                    "parent.control.removeSelection('B30'); " + clearSigns("B30")
                  + "\"  border=\"0\" cache=\"true\">\r</div>\r" + signDivs("B30", 45, 165));
    // The sound page's name takes the part of the key after its sixth character. B30 is shorter
    // than that, so nothing stands between q0s and .htm.
    EXPECT_EQ(written.soundPage("q0s.htm"), " <audio id=\"ov\" src=\"rn4.mp3\" autoplay></audio>");

    const TestLists& lists = written.web.lists;
    // Each list gets one entry with its own separator, some with a space after the comma and some
    // without. The entries are compared exactly because the lists are joined as plain text.
    EXPECT_EQ(lists.qElementsListG, "'B30', ");
    EXPECT_EQ(lists.userQAnswersG, "0,");
    EXPECT_EQ(lists.correctAnswersG, "[],");
    EXPECT_EQ(lists.qElementNamesG, "\"Paris\",");
    EXPECT_EQ(lists.qElementTargetNamesG, "0, ");
    EXPECT_EQ(lists.qTypesListG, "1, ");
    // A select button has two marks, the one for being selected first. A true/false button has
    // three.
    EXPECT_EQ(lists.qMarksListG, "[1,0], ");
    EXPECT_EQ(lists.elementresultstextRow, "elementresultstext\tCapital\t");
    EXPECT_EQ(lists.qelementtypesRow, "qelementtypes\t1\t");
    EXPECT_EQ(lists.resultsSpecRecords, "<erText>Capital</erText><qType>1</qType>");
    EXPECT_EQ(written.page.markedElementCount, 1);
}

// The scripts of a true/false button, put together from the pieces they are made of.
struct TrueFalseScripts {
    // In these scripts state 1 lights the left half and state 2 the right. State 3 is true chosen
    // and state 4 false chosen. States 5 and 6 are the rollover pictures of a chosen button: 5 is
    // shown only with 3, and 6 only with 4.
    std::string key, left, half;
    std::string set(int k, const char* state) const
    {
        return "document.getElementById('" + key + std::to_string(k) + "div').style.visibility = '" + state + "'; ";
    }
    std::string show(int k) const { return set(k, "visible"); }
    std::string hide(int k) const { return set(k, "hidden"); }
    // Leaves its brace open, as side() does. Whoever joins the pieces closes both, which is why
    // the branches in move() and down() end with two closing braces.
    std::string test(int k) const
    {
        return "if (document.getElementById('" + key + std::to_string(k) + "div').style.visibility == 'visible') { ";
    }
    // The comparison is strict, so the middle itself belongs to the left half. With left 100 and
    // half 40, a pointer at 140 takes the else branch and one at 141 the first.
    std::string side() const { return "if ((parent.control.mseXG - " + left + ") > " + half + ") { "; }
    // Changes only the rollover states 1, 2, 5 and 6 and never the choice. With true chosen, a
    // pointer on the right half shows 2 and 5, and going back to the left half shows 1 and hides
    // 5.
    std::string move() const
    {
        return side() + hide(1) + show(2) + test(3) + show(5) + hide(6) + " } else { " + hide(5) + hide(6) + "} } else {"
            + show(1) + hide(2) + test(4) + hide(5) + show(6) + " } else { " + hide(5) + hide(6) + "} } ";
    }
    // A press on the right half drops true and toggles false, and a press on the left half does
    // the opposite, so true and false are never both chosen. The sound stands only in the branches
    // that make a choice, not in those that undo one. The clear script comes after all braces and
    // so runs on every press.
    std::string down(const std::string& trueSound, const std::string& falseSound, const std::string& clear) const
    {
        return side() + hide(3) + test(4) + hide(4) + hide(5) + hide(6) + " } else { " + show(4) + hide(5) + show(6)
            + falseSound + "} } else {" + hide(4) + test(3) + hide(3) + hide(5) + hide(6) + " } else { " + show(3)
            + show(5) + hide(6) + trueSound + "} } " + clear;
    }
};

// The expected body is put together from TrueFalseScripts, because the same long scripts recur in
// the state divs and only the attributes around them differ.
TEST(Buttons, TrueFalseButtonHasSevenStatesChosenByTheHalfUnderThePointer)
{
    ButtonsRun written(button("B3", placed + "<buttonType>1</buttonType><tf1>t1.gif</tf1><tf2>t2.gif</tf2><tf3>t3.gif"
                                             "</tf3><tf4>t4.gif</tf4><tf5>t5.gif</tf5><tf6>t6.gif</tf6><tf7>t7.gif</tf7>"
                                             "<buttonMarkIfTrueSelected>2</buttonMarkIfTrueSelected>"
                                             "<buttonMarkIfFalseSelected>-1</buttonMarkIfFalseSelected>"
                                             "<buttonMarkIfNoTFSelection>0</buttonMarkIfNoTFSelection>"
                                             "<ButtonSound2>yes.mp3</ButtonSound2><ButtonSound3>no.mp3</ButtonSound3>"));
    // The half is 40 because the button is 80 wide.
    const TrueFalseScripts scripts{"B30", "100", "40"};
    // Checks the start of the helper's own script against literal text, so that a slip in its
    // pieces shows here and not only as a mismatch of the whole body.
    EXPECT_TRUE(scripts.move().starts_with(
        "if ((parent.control.mseXG - 100) > 40) { document.getElementById('B301div').style.visibility = 'hidden'; "
        "document.getElementById('B302div').style.visibility = 'visible'; "
        "if (document.getElementById('B303div').style.visibility == 'visible') { "));
    // The sound for true comes from ButtonSound2 and has page q0s2.htm, and the one for false
    // comes from ButtonSound3 and has q0s3.htm. The digit keeps the two pages of one button apart.
    const std::string move = "onMouseMove=\"" + scripts.move() + "\"";
    const std::string down = "onMouseDown=\"" + scripts.down("bs.location = 'q0s2.htm'; ", "bs.location = 'q0s3.htm'; ",
                                                             clearSigns("B30")) + "\"";
    const auto out = [](int k) {
        return "onMouseOut=\"document.getElementById('B30" + std::to_string(k) + "div').style.visibility = 'hidden';\" ";
    };
    const std::string tail = " border=\"0\" cache=\"true\">";
    struct State {
        bool roll;
        const char* visibility;
        std::string attributes;
    };
    // States 1, 2, 5 and 6 are rollovers and hide themselves when the pointer leaves. States 3 and
    // 4 show the choice and have to stay, so they have no such script. The rest state has no press
    // script: a move over it shows state 1 or 2, which lies above it and takes the press. It also
    // has one space more before its border attribute.
    const State states[] = {
        {false, "visible", move + " " + tail},
        {true, "hidden", out(1) + down + " " + move + tail},
        {true, "hidden", out(2) + down + " " + move + tail},
        {false, "hidden", down + " " + move + tail},
        {false, "hidden", down + " " + move + tail},
        {true, "hidden", out(5) + down + " " + move + tail},
        {true, "hidden", out(6) + down + " " + move + tail},
    };
    std::string expected;
    // States count from 0 but the picture tags from 1, so state 6 shows t7.gif at z-index 26.
    for (int k = 0; k < 7; ++k) {
        const std::string n = std::to_string(k);
        expected += "<div id=\"B30" + n + "div\" " + (states[k].roll ? "class=\"roll\" " : "")
            + "style=\"position: absolute; top: 50px; left: 100px; width: 80px; height: 30px; z-index: "
            + std::to_string(20 + k) + "; visibility: " + states[k].visibility + "; \">\r<img src=\"t"
            + std::to_string(k + 1) + ".gif\" name=\"B300\" width=\"80\" height=\"30\" " + states[k].attributes
            + "\r</div>\r";
    }
    expected += signDivs("B30", 45, 165);
    EXPECT_EQ(written.body(), expected);
    EXPECT_EQ(written.soundPage("q0s2.htm"), " <audio id=\"ov\" src=\"yes.mp3\" autoplay></audio>");
    EXPECT_EQ(written.soundPage("q0s3.htm"), " <audio id=\"ov\" src=\"no.mp3\" autoplay></audio>");
    EXPECT_EQ(written.web.lists.qTypesListG, "2, ");
    // The order is the mark for true, for false and for no choice. A negative mark keeps its sign.
    EXPECT_EQ(written.web.lists.qMarksListG, "[2,-1,0], ");
    // A button without a results text still writes an empty record, followed by type 2 for
    // true/false.
    EXPECT_EQ(written.web.lists.resultsSpecRecords, "<erText></erText><qType>2</qType>");
    EXPECT_EQ(written.web.lists.userQAnswersG, "0,");
}

// The half width is dropped toward zero and read after the picture-size step; the left edge goes
// into the scripts as a number whatever the stored text holds.
TEST(Buttons, TrueFalseHalfAndLeftEdgeInTheScripts)
{
    struct Case {
        std::string tags;
        const char* side;
    };
    // 81 gives 40, and -81 gives -40 where rounding down would give -41. Without a width the
    // default of 80 gives 40. The fourth row asks for its picture's size, but none.gif does not
    // exist, so the stored 300 stays and gives 150. In the last row the left edge is not a number
    // and reads as 0.
    const Case cases[] = {
        {"<buttonLeft>100</buttonLeft><buttonWidth>81</buttonWidth><buttonStretch>1</buttonStretch>", "- 100) > 40)"},
        {"<buttonLeft>7</buttonLeft><buttonWidth>-81</buttonWidth><buttonStretch>1</buttonStretch>", "- 7) > -40)"},
        {"<buttonLeft>7</buttonLeft><buttonStretch>1</buttonStretch>", "- 7) > 40)"},
        {"<buttonLeft>7</buttonLeft><buttonWidth>300</buttonWidth><tf1>none.gif</tf1>", "- 7) > 150)"},
        {"<buttonLeft>1); alert(1</buttonLeft><buttonStretch>1</buttonStretch>", "- 0) > 40)"},
    };
    for (const Case& c : cases) {
        ButtonsRun written(button("B3", "<buttonType>1</buttonType>" + c.tags));
        EXPECT_NE(written.body().find(std::string("onMouseMove=\"if ((parent.control.mseXG ") + c.side), std::string::npos)
            << c.tags;
        EXPECT_NE(written.body().find(std::string("onMouseDown=\"if ((parent.control.mseXG ") + c.side), std::string::npos)
            << c.tags;
        // Would match if the last row's stored text had gone into the script as it stands, since
        // that text begins with 1 and a closing bracket.
        EXPECT_EQ(written.body().find("mseXG - 1)"), std::string::npos) << c.tags;
    }
}

TEST(Buttons, KeysCountButtonsOnlyAndAPageTakesTwoHundred)
{
    // Five blocks, but only the two buttons count: B1 has index 0 and key B10, and B9 has index 1
    // and key B91, although it is the fifth block. Its rest div is therefore B910div.
    ButtonsRun two(element("ovField", "<id>F1</id>") + element("ovMenu", "<id>M1</id>") + button("B1", placed)
                   + element("ovField", "<id>F2</id>") + button("B9", placed));
    EXPECT_EQ(two.web.lists.qElementsListG, "'B10', 'B91', ");
    EXPECT_NE(two.body().find("<div id=\"B910div\""), std::string::npos);
    EXPECT_NE(two.page.pageText.find("<id>F2</id>"), std::string::npos) << "other blocks stay for their sections";

    std::string many;
    // Indexes run from 0 to 200, one more than a page takes. The x ends the id, so the last key
    // that fits, B199x199, can be read as id B199x with index 199.
    for (int n = 0; n < 201; ++n)
        many += button("B" + std::to_string(n) + "x", placed);
    ButtonsRun full(many);
    EXPECT_NE(full.web.lists.qElementsListG.find("'B199x199', "), std::string::npos);
    EXPECT_EQ(full.web.lists.qElementsListG.find("B200x"), std::string::npos);
    EXPECT_EQ(full.body().find("B200x"), std::string::npos);
    // The count stops with the lists. It has to match the entries written, not the buttons found
    // in the page text.
    EXPECT_EQ(full.page.markedElementCount, 200);

    // A page without buttons leaves body, lists and count untouched.
    ButtonsRun none("<ResultsText>x</ResultsText>");
    EXPECT_EQ(none.body(), "");
    EXPECT_EQ(none.web.lists.qElementsListG, "");
    EXPECT_EQ(none.page.markedElementCount, 0);
}

// Names and results texts as they reach the script lists and the results layout.
TEST(Buttons, NamesAndResultsTextsAreCleaned)
{
    struct Case {
        std::string name, results;
        const char *listedName, *resultsRow, *record;
    };
    // A name loses its double quotes and backslashes. Its apostrophe is escaped and its closing
    // script tag gets a backslash, so neither ends the string or the script element early. In a
    // results text double quotes become single ones, the line break one space, and tab and
    // backslash vanish, because a tab would split the row into another column. Its markup is
    // escaped, so it can't close the erText tag. The text -empty45646- counts as empty.
    const Case cases[] = {
        {"Paris", "-empty45646-", "\"Paris\",", "elementresultstext\t\t", "<erText></erText>"},
        {"Say \"hi\" \\now", "He said \"no\"\r\nthen\tleft\\", "\"Say hi now\",",
         "elementresultstext\tHe said 'no' thenleft\t", "<erText>He said 'no' thenleft</erText>"},
        {"a'b</script>", "<b>&</erText>", "\"a\\'b<\\/script>\",", "elementresultstext\t&lt;b&gt;&amp;&lt;/erText&gt;\t",
         "<erText>&lt;b&gt;&amp;&lt;/erText&gt;</erText>"},
    };
    for (const Case& c : cases) {
        ButtonsRun written(button("B1", "<ButtonName>" + c.name + "</ButtonName><buttonResultsText>" + c.results
                                            + "</buttonResultsText>"));
        EXPECT_EQ(written.web.lists.qElementNamesG, c.listedName) << c.name;
        EXPECT_EQ(written.web.lists.elementresultstextRow, c.resultsRow) << c.name;
        EXPECT_EQ(written.web.lists.resultsSpecRecords.substr(0, written.web.lists.resultsSpecRecords.find("<qType>")),
                  c.record)
            << c.name;
    }
}

// Marks go into the control page's arrays as plain numbers: what marking reads from any other text.
TEST(Buttons, MarksReachTheScriptAsNumbers)
{
    // Characters that can't be part of a number are dropped and the rest is read: "1,5" becomes 15
    // and not 1.5, and "1];alert(1)//" keeps its two ones and becomes 11. Leading zeros go, and an
    // empty mark is 0.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "1"},     {"-0.5", "-0.5"}, {"007", "7"}, {"0.25", "0.25"}, {"", "0"},
        {"1,5", "15"},  {"2.25x", "2.25"}, {"1];alert(1)//", "11"}, {"-9999", "-9999"},
    };
    for (const auto& [stored, written] : cases) {
        ButtonsRun run(button("B1", element("buttonMarkIfSelected", stored)
                                        + "<buttonMarkIfNotSelected>0</buttonMarkIfNotSelected>"));
        EXPECT_EQ(run.web.lists.qMarksListG, std::string("[") + written + ",0], ") << stored;
    }
}

// Writes a picture of one flat colour, as only its size matters: four bytes for each pixel, so 120
// by 40 takes 19200. A failed ASSERT in here leaves only this helper, and the calling test goes
// on.
void writeGif(const std::string& path, int width, int height)
{
    const picture::Encoded gif =
        picture::encodeGif({width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4, 200)});
    ASSERT_TRUE(gif.ok);
    ASSERT_TRUE(filebytes::write(path, gif.bytes).ok);
}

// The picture is 120 by 40 and the stored sizes are 80 by 30 or 90 by 50, so each expected number
// tells where the size came from.
TEST(Buttons, StretchDecidesTheSizesAndTheClip)
{
    struct Case {
        const char* name;
        std::string tags;
        std::string div;      // what every state div carries
        std::string image;    // what every picture carries after its name
        int tickTop, tickLeft;
    };
    // Gives stretch 1, 2 and 3 the same stored box, so the rows differ only in what the stretch
    // does to the pictures and the clip.
    const auto sized = [](const char* stretch) {
        return std::string("<buttonStretch>") + stretch + "</buttonStretch><buttonWidth>90</buttonWidth><buttonHeight>50"
                                                          "</buttonHeight>";
    };
    // The tick follows the final size: with top 10 and left 20, a 120 by 40 picture puts it at 10
    // + 40 - 35 = 15 and 20 + 120 - 15 = 125, and a 90 by 50 box at 25 and 95. For stretch 2 and 3
    // the mouse script directly follows the picture's name, which shows that no width or height is
    // written. Only stretch 2 clips.
    const Case cases[] = {
        {"takes its picture's size", "<buttonStretch>0</buttonStretch><buttonWidth>80</buttonWidth><buttonHeight>30</buttonHeight>",
         "top: 10px; left: 20px; width: 120px; height: 40px; z-index: ", "width=\"120\" height=\"40\" ", 15, 125},
        {"without a size takes its picture's", "", "width: 120px; height: 40px; z-index: ", "width=\"120\" height=\"40\" ",
         15, 125},
        {"drawn at its size", sized("1"), "width: 90px; height: 50px; z-index: ", "width=\"90\" height=\"50\" ", 25, 95},
        {"cut to its box", sized("2"), "width: 90px; height: 50px; clip:rect(auto,90,50,auto); z-index: ", "onMouse", 25, 95},
        {"pictures at their own size", sized("3"), "width: 90px; height: 50px; z-index: ", "onMouse", 25, 95},
    };
    for (const bool trueFalse : {false, true}) {
        for (const Case& c : cases) {
            std::string pictures;
            // Seven tags are written for both kinds. A select button uses the first three, as the
            // count of its states below shows.
            for (int n = 1; n <= 7; ++n)
                pictures += element((trueFalse ? "tf" : "s") + std::to_string(n), "big.gif");
            webtest::SectionRun section;
            // The picture has to lie in the resource folder before writeButtons runs, because its
            // size is read from there.
            writeGif(section.web.resourceFolder() + "big.gif", 120, 40);
            section.page.pageText = button("B1", "<buttonLeft>20</buttonLeft><buttonTop>10</buttonTop>" + c.tags + pictures
                                                     + (trueFalse ? "<buttonType>1</buttonType>" : ""));
            writeButtons(section.run, section.page);
            const std::string& body = section.page.pageBody;
            const std::size_t states = trueFalse ? 7 : 3;
            std::size_t divs = 0, images = 0;
            // Counts how often the text occurs. Finding it exactly as often as there are states
            // proves that no state div was left out, which a single find would not show.
            for (std::size_t at = body.find(c.div); at != std::string::npos; at = body.find(c.div, at + 1))
                ++divs;
            for (std::size_t at = body.find("name=\"B100\" " + c.image); at != std::string::npos;
                 at = body.find("name=\"B100\" " + c.image, at + 1))
                ++images;
            EXPECT_EQ(divs, states) << c.name;
            EXPECT_EQ(images, states) << c.name;
            EXPECT_NE(body.find("<div id=\"B10tick\" style=\"position: absolute; top: " + std::to_string(c.tickTop)
                                + "px; left: " + std::to_string(c.tickLeft) + "px; "),
                      std::string::npos)
                << c.name;
        }
    }
}

TEST(Buttons, AMissingPictureLeavesTheStoredOrDefaultSize)
{
    // Stretch 0 asks for the picture's size, but gone.gif is not on disk, so the stored 60 by 20
    // stays. Without a stored size the default of 80 by 30 is used, and the missing picture is
    // still named in the page.
    ButtonsRun stored(button("B1", "<buttonStretch>0</buttonStretch><buttonWidth>60</buttonWidth><buttonHeight>20"
                                   "</buttonHeight><s1>gone.gif</s1>"));
    EXPECT_NE(stored.body().find("width: 60px; height: 20px; "), std::string::npos);
    ButtonsRun unsized(button("B1", "<s1>gone.gif</s1>"));
    EXPECT_NE(unsized.body().find("width: 80px; height: 30px; "), std::string::npos);
    EXPECT_NE(unsized.body().find("<img src=\"gone.gif\" name=\"B100\" width=\"80\" height=\"30\" "), std::string::npos);
}

TEST(Buttons, PicturesAreNamedAsTheOutputFolderHoldsThem)
{
    // A picture in a folder directly below buttons gets that folder's name in front, so the s1.gif
    // of two styles do not overwrite each other. One in buttons itself, or in a folder such as
    // buttonsets, keeps its bare name. Both kinds of slash separate folders. Space and percent
    // sign become underscores, and a quote is escaped for the attribute.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\App\\buttons\\Blue\\s1.gif", "Blues1.gif"},
        {"/opt/orvandel/buttons/Round/s1.gif", "Rounds1.gif"},
        {"C:\\App\\buttons\\s1.gif", "s1.gif"},
        {"D:\\media\\my pic%1.gif", "my_pic_1.gif"},
        {"/home/ann/buttonsets/x.gif", "x.gif"},
        {"rn12.gif", "rn12.gif"},
        {"0", "0"},
        {"a\"b.gif", "a&quot;b.gif"},
    };
    for (const auto& [stored, name] : cases) {
        ButtonsRun written(button("B1", std::string("<s1>") + stored + "</s1>" + placed));
        EXPECT_NE(written.body().find(std::string("<img src=\"") + name + "\" name=\"B100\""), std::string::npos) << stored;
    }
    // The page's own tick replaces the standard one, with its name cleaned like any other
    // picture's. The 0 for the cross means none is set, so cross.gif stays.
    ButtonsRun own(button("B1", placed) + "<tickFileAbs>C:\\pics\\ok mark.gif</tickFileAbs><crossFileAbs>0</crossFileAbs>");
    EXPECT_NE(own.body().find(signDivs("B10", 45, 165, "ok_mark.gif", "cross.gif")), std::string::npos) << own.body();
}

TEST(Buttons, SoundPagesOnlyForSoundsThatAreSet)
{
    // "0" is no sound; a missing tag is not "0": the page plays a sound page with an empty name.
    ButtonsRun silent(button("B1", placed + "<ButtonSound1>0</ButtonSound1>"));
    EXPECT_EQ(silent.body().find("bs.location"), std::string::npos);
    // The folder has to be empty as well: a sound page that is written but never called would
    // still travel with the test.
    EXPECT_EQ(webtest::filesUnder(silent.web.resourceFolder()), std::vector<std::string>{});

    // The key is B7k2x9q1m0ab0, and without its first six characters q1m0ab0 remains for the file
    // name.
    ButtonsRun missing(button("B7k2x9q1m0ab", placed));
    EXPECT_NE(missing.body().find("bs.location = 'q0sq1m0ab0.htm'; \""), std::string::npos);
    EXPECT_EQ(missing.soundPage("q0sq1m0ab0.htm"), " <audio id=\"ov\" src=\"\" autoplay></audio>");

    ButtonsRun trueFalse(button("B7k2x9q1m0ab", placed + "<buttonType>1</buttonType><ButtonSound2>0</ButtonSound2>"
                                                         "<ButtonSound3>0</ButtonSound3>"));
    EXPECT_EQ(trueFalse.body().find("bs.location"), std::string::npos);
    EXPECT_EQ(webtest::filesUnder(trueFalse.web.resourceFolder()), std::vector<std::string>{});

    // A key from a page that travelled names its sound page inside the resource folder.
    ButtonsRun hostile(button("B/../../x'y", placed + "<ButtonSound1>C:\\s\\a b.mp3</ButtonSound1>"));
    // Lists the whole output folder, so a file that landed beside the resource folder would show
    // up too. From the key B/../../x'y0 the part after the sixth character is ./x'y0, and its dot,
    // slash and apostrophe each become an underscore.
    EXPECT_EQ(webtest::filesUnder(hostile.web.outputFolder()), std::vector<std::string>{"quizres/q0s__x_y0.htm"});
    EXPECT_NE(hostile.body().find("bs.location = 'q0s__x_y0.htm'; "), std::string::npos);
    EXPECT_EQ(hostile.soundPage("q0s__x_y0.htm"), " <audio id=\"ov\" src=\"a_b.mp3\" autoplay></audio>");
}

TEST(Buttons, ASurveyHasNoSignsAndNothingHidesThem)
{
    for (const char* type : {"0", "1"}) {
        ButtonsRun written(button("B1", placed + "<buttonType>" + type + "</buttonType>"), true);
        // Searching for the bare words covers both the sign divs and the scripts that would hide
        // them. A script that hid a div the survey does not have would fail in the browser.
        EXPECT_EQ(written.body().find("tick"), std::string::npos) << type;
        EXPECT_EQ(written.body().find("cross"), std::string::npos) << type;
        EXPECT_EQ(written.web.lists.qElementsListG, "'B10', ") << "a survey still lists its buttons";
    }
    // Both sounds are off, so nothing but the braces can stand at the end of the press script.
    ButtonsRun trueFalse(button("B1", placed + "<buttonType>1</buttonType><ButtonSound2>0</ButtonSound2>"
                                               "<ButtonSound3>0</ButtonSound3>"),
                         true);
    EXPECT_NE(trueFalse.body().find("visibility = 'hidden'; } } \" onMouseMove"), std::string::npos)
        << "the down script ends after its last braces";
}

// An id from a page that travelled stays inside its attributes and script strings.
TEST(Buttons, IdStaysInsideItsAttributesAndScripts)
{
    // The escaping depends on the place. A plain attribute takes entities only. A script inside an
    // attribute needs backslashes as well, because the browser decodes the entities before it runs
    // the script, and a bare quote would then end the string. The list is not inside an attribute,
    // so it has backslashes only and keeps the < as it is.
    ButtonsRun written(button("B\"'<x", placed));
    EXPECT_EQ(written.body().find("B\"'"), std::string::npos);
    EXPECT_NE(written.body().find("<div id=\"B&quot;&#39;&lt;x00div\""), std::string::npos) << written.body();
    EXPECT_NE(written.body().find("parent.control.checkSelections('B\\&quot;\\&#39;&lt;x0');"), std::string::npos)
        << written.body();
    EXPECT_EQ(written.web.lists.qElementsListG, "'B\\\"\\'<x0', ");
}

} // namespace
