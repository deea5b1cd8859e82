// The page element functions: exact markup, as the pages and the control page are made of them.
#include "pageelements.h"

#include "ovexport.h"

#include <gtest/gtest.h>

namespace {

TEST(PageElements, TrimTrailingCommaRemovesOneCommaAfterTrimming)
{
    // Blanks and carriage returns at both ends go first, then a single comma: "a,b,, " becomes
    // "a,b,,", which ends as "a,b,". Commas inside the text stay, as in "[1,2]".
    const std::pair<const char*, const char*> cases[] = {
        {"a,b,, ", "a,b,"}, {" , ", ""}, {"", ""}, {"\r[1,2],\r", "[1,2]"}, {"a", "a"},
    };
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(trimTrailingComma(text), trimmed) << text;
}

TEST(PageElements, WriteDivLeavesOutIdAndBackgroundOfZeroAndPlacesScrollAndClip)
{
    struct Case {
        const char* id;
        bool roll;
        int mode;
        const char* background;
        const char* expected;
    };
    // The mode picks the extra style: -1 adds none, -200 makes the div scroll, and 0 clips it to
    // its own width and height (30 and 40). An id or background of "0" means none, so its
    // attribute or style is left out altogether.
    const Case cases[] = {
        {"0", false, -1, "0",
         "<div style=\"position: absolute; top: 1px; left: 2px; width: 30px; height: 40px; z-index: 10; visibility: "
         "visible; \">\r"},
        {"T1", true, -200, "ff0000",
         "<div id=\"T1\" class=\"roll\" style=\"position: absolute; overflow:scroll; top: 1px; left: 2px; width: 30px; "
         "height: 40px; z-index: 10; background-color: #ff0000; visibility: visible; \">\r"},
        {"T1", false, 0, "0",
         "<div id=\"T1\" style=\"position: absolute; top: 1px; left: 2px; width: 30px; height: 40px; "
         "clip:rect(auto,30,40,auto); z-index: 10; visibility: visible; \">\r"},
    };
    for (const Case& c : cases) {
        // The text already there must survive, since writeDiv appends to the page built so far.
        std::string output = "before";
        writeDiv(output, c.id, c.roll, c.mode, "1", "2", "30", "40", "10", c.background, "visible", eol);
        EXPECT_EQ(output, std::string("before") + c.expected) << c.id << " " << c.mode;
    }
}

TEST(PageElements, RolloverButtonWithFourthImageAndSimpleEvents)
{
    std::string output;
    rolloverButton(output, "help", "5", "40", true, "up();", "down();", true, "\r", 26);
    const std::string events = " onMouseOver=\"document.getElementById('helpdiv1').style.visibility = 'visible';\" "
                               "onMouseOut=\"document.getElementById('helpdiv1').style.visibility = 'hidden'; \" "
                               "onMouseUp=\"up();\" onMouseDown=\"down(); \" ";
    std::string expected;
    // The layers for "2" and "3" share z-index 3, so the fourth image covers the third only
    // because it is written later. The first row names std::tuple to fix the element type that the
    // other braces convert to.
    for (const auto& [d, z, vis] : {std::tuple{"0", "1", "visible"}, {"1", "2", "hidden"}, {"2", "3", "hidden"},
                                    {"3", "3", "visible"}}) {
        expected += std::string("<div id=\"helpdiv") + d
            + "\" style=\"position: absolute; top: 2px; left: 5px; width: 40px; height: 26px; z-index: " + z
            + "; visibility: " + vis + ";\">\r";
        // The fourth image carries no mouse events. The comparison goes through std::string
        // because comparing the two char pointers would test addresses, not text.
        expected += std::string("<img src=\"buttons/help") + d
            + ".gif\" alt=\"help\" width=\"40\" height=\"26\" border=\"0\" cache=\"true\""
            + (std::string(d) == "3" ? "" : events) + ">\r</div>\r";
    }
    EXPECT_EQ(output, expected);
}

TEST(PageElements, RolloverButtonHeldImageEvents)
{
    std::string output;
    rolloverButton(output, "go", "0", "30", false, "u();", "d();", false, "\r", 30);
    // Pressing shows the third image and releasing hides it. Leaving the button while that image
    // is still visible counts as a release: the up script runs and the image is hidden, so the
    // button can't stay held.
    EXPECT_NE(output.find(" onMouseOver=\"document.getElementById('godiv1').style.visibility = 'visible';\" onMouseOut=\""
                          "document.getElementById('godiv1').style.visibility = 'hidden'; if (document.getElementById('"
                          "godiv2').style.visibility == 'visible') {u();document.getElementById('godiv2').style."
                          "visibility = 'hidden';  } \" onMouseUp=\"u();document.getElementById('godiv2').style."
                          "visibility = 'hidden'; \" onMouseDown=\"d();document.getElementById('godiv2').style."
                          "visibility = 'visible'; \" >"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("godiv3"), std::string::npos);
    EXPECT_NE(output.find("height: 30px;"), std::string::npos);
}

TEST(PageElements, AnimationArrayEntries)
{
    const auto step = [](int n, const std::string& inside) {
        return "<ovA" + std::to_string(n) + ">" + inside + "</ovA" + std::to_string(n) + ">";
    };
    struct Case {
        const char* name;
        std::string properties;
        const char* expected;
    };
    // An entry reads start tick, end tick, from left and top, to left and top, act. A tick is two
    // hundredths, rounded down, so csec 50 gives 25 and csec 1 gives 0. Each step starts at the
    // tick and place where the one before ended: in "moves chain" the second runs from 10 to 10 +
    // 20 = 30 and leaves from 1,2. A step without csec or act gets 50 ticks and act 11, which
    // ignores aLeft and aTop. Without an ovA0 nothing is written, not even the opening part.
    const Case cases[] = {
        {"the example", step(0, "<act>1</act><csec>50</csec><aLeft>100</aLeft><aTop>200</aTop>"),
         "[[['S1',0]],0,-1,[0,25,10,20,100,200,1]], "},
        {"act 22 for 300 hundredths", step(0, "<act>22</act><csec>300</csec><aLeft>5</aLeft><aTop>6</aTop>"),
         "[[['S1',0]],0,-1,[0,150,10,20,10,20,32]], "},
        {"act 11 keeps the place; csec 1 adds no tick; defaults",
         step(0, "<act>11</act><csec>1</csec><aLeft>5</aLeft><aTop>6</aTop>") + step(1, "<aLeft>7</aLeft>"),
         "[[['S1',0]],0,-1,[0,0,10,20,10,20,11],[0,50,10,20,10,20,11]], "},
        {"moves chain", step(0, "<act>0</act><csec>20</csec><aLeft>1</aLeft><aTop>2</aTop>")
                            + step(1, "<act>3</act><csec>40</csec><aLeft>3</aLeft><aTop>4</aTop>"),
         "[[['S1',0]],0,-1,[0,10,10,20,1,2,0],[10,30,1,2,3,4,3]], "},
        {"no steps", "<ovA1><act>1</act></ovA1>", ""},
        {"times beyond 32 bits", step(0, "<csec>2000000000</csec>") + step(1, "<csec>2000000000</csec>")
                                     + step(2, "<csec>2000000000</csec>"),
         "[[['S1',0]],0,-1,[0,1000000000,10,20,10,20,11],[1000000000,2000000000,10,20,10,20,11],"
         "[2000000000,3000000000,10,20,10,20,11]], "},
    };
    for (const Case& c : cases) {
        // An entry of another object stands in the list first, to show that the new one goes
        // behind it and leaves it unchanged.
        std::string list = "[['T1',0]],0,-1,[0,1,2,3,4,5,6]], ";
        const std::string before = list;
        animationArray(list, "[['S1',0]]", 10, 20, c.properties);
        EXPECT_EQ(list, before + c.expected) << c.name;
    }
}

TEST(PageElements, WebFileNames)
{
    ovExport exporter;
    struct Case {
        const char* stored;
        const char* multiPage;
        const char* singlePage;
    };
    // The name is what follows the last slash, backslash or colon, with blanks and percent signs
    // turned into underscores. A last part of ".." leaves an empty name, so no path can climb out
    // of the folder. An http address stays as stored, blank included.
    const Case cases[] = {
        {"C:\\media\\my clip 100%.mp3", "my_clip_100_.mp3", "ovresources/my_clip_100_.mp3"},
        {"/home/a/rn3.jpg", "rn3.jpg", "ovresources/rn3.jpg"},
        {"D:tune.wav", "tune.wav", "ovresources/tune.wav"},
        {"../../x", "x", "ovresources/x"},
        {"a/b", "b", "ovresources/b"},
        {"media\\..", "", "ovresources/"},
        {"javascript:alert(1)", "alert(1)", "ovresources/alert(1)"},
        {"http://example.org/a b/c.mp3", "http://example.org/a b/c.mp3", "http://example.org/a b/c.mp3"},
    };
    for (const Case& c : cases) {
        const std::string properties = std::string("<snd>") + c.stored + "</snd>";
        // A filled resourceFolder selects the multi-page form, the bare file name; the folder's
        // own path doesn't show in the result. An empty one selects the single-page form with
        // "ovresources/" in front.
        exporter.resourceFolder = "/out/quizres/";
        EXPECT_EQ(webFileName(exporter, properties, "snd"), c.multiPage) << c.stored;
        exporter.resourceFolder.clear();
        EXPECT_EQ(webFileName(exporter, properties, "snd"), c.singlePage) << c.stored;
    }
}

TEST(PageElements, AudioObjectIsAnHtml5AudioElementOnOneLine)
{
    // The question sound puts the same markup inside a quoted document.write string, where a line
    // break would end the script string early.
    EXPECT_EQ(audioObject("tune.mp3", "ovsound"), " <audio id=\"ovsound\" src=\"tune.mp3\" autoplay></audio>");
    // Quotes and angle brackets become entities, so a file name can't close the src attribute or
    // open a tag.
    EXPECT_EQ(audioObject("a\"b'<c>.mp3", "ov"), " <audio id=\"ov\" src=\"a&quot;b&#39;&lt;c&gt;.mp3\" autoplay></audio>");
}

} // namespace
