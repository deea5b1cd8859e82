// The control page: the page around the control script, and the control bar laid out from the
// control images' widths, with each element shown under its own settings.
#include "controlpage.h"

#include "controlscriptfixture.h"
#include "fixedrandom.h"
#include "webjobfixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

namespace {

using webtest::ControlScriptFixture;

// Every element of the bar on (cheat in place of show-answer), with a styled menu font.
const std::string everyElement = "<helpButton>1</helpButton><subTbutton>1</subTbutton><backButton>1</backButton>"
                                 "<finishButton>1</finishButton><timerDisplay>1</timerDisplay><resetSButton>1</resetSButton>"
                                 "<allowMarking>1</allowMarking><allowCheating>1</allowCheating><ShowAnswer>1</ShowAnswer>"
                                 "<unfinishedMenu>1</unfinishedMenu><forwardButton>1</forwardButton>"
                                 "<sliderStatus>3</sliderStatus><ControlColour>clSilver</ControlColour>";
const std::string styledMenu = "<MenuFontName>Verdana</MenuFontName><MenuFontSize>9</MenuFontSize>"
                               "<MenuFontColour>clNavy</MenuFontColour><MenuBackColour>clYellow</MenuBackColour>"
                               "<MenuFontStyle>4</MenuFontStyle>";

// The page of a job with fixed draws, so its script's names and order repeat.
std::string pageOf(ControlScriptFixture& fixture, std::string_view testName = "Rivers")
{
    std::uint32_t next = 0;
    testenv::FixedRandom random([&next](std::uint32_t) { return next++; });
    fixture.exporter.htmlCharset = "windows-1252";
    fixture.exporter.versionTexts.legalCopyright = "Copyright (C) 2026 the Orvandel developers";
    return controlPage(fixture.run, writeControlScript(fixture.run), testName);
}

std::string barOf(ControlScriptFixture& fixture)
{
    return controlBarMarkup(fixture.run, writeControlScript(fixture.run).bar);
}

// The word (letters and digits) that follows the first mark of text at or after from; "" when none.
std::string wordAfter(const std::string& text, std::string_view mark, std::size_t from = 0)
{
    const std::size_t at = text.find(mark, from);
    if (at == std::string::npos)
        return "";
    std::size_t end = at + mark.size();
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-'))
        ++end;
    return text.substr(at + mark.size(), end - at - mark.size());
}

// The left position of each div of the bar, named by its own id, else by the first id or the
// first image inside it.
std::map<std::string, int> positionsOf(const std::string& bar)
{
    std::map<std::string, int> positions;
    for (std::size_t at = bar.find("<div "); at != std::string::npos; at = bar.find("<div ", at + 1)) {
        const std::string div = bar.substr(at, bar.find("</div>", at) - at);
        const std::size_t id = div.find("id=\""), image = div.find("src=\"buttons/");
        const std::string name = id < image ? wordAfter(div, "id=\"") : wordAfter(div, "src=\"buttons/");
        positions[name] = std::stoi(wordAfter(div, "left: "));
    }
    return positions;
}

// The names of the buttons in the bar, in their order: the id of each button's first image.
std::vector<std::string> buttonsOf(const std::string& bar)
{
    std::vector<std::string> names;
    for (std::size_t at = bar.find("div0\""); at != std::string::npos; at = bar.find("div0\"", at + 1))
        names.push_back(wordAfter(bar, "<div id=\"", bar.rfind("<div id=\"", at)));
    for (std::string& name : names)
        name = name.substr(0, name.size() - 4);
    return names;
}

// The default page and the page with every element of the bar: the committed golden files.
TEST(ControlPage, DefaultAndEveryElementGiveTheGoldenFiles)
{
    ControlScriptFixture defaults;
    webtest::expectGolden(pageOf(defaults), "controlpage/control-default.htm");

    ControlScriptFixture every;
    every.job.jobText = everyElement;
    every.exporter.testStyleText = styledMenu;
    webtest::expectGolden(pageOf(every), "controlpage/control-everything.htm");
}

// The positions follow from the fixture's widths (help 20, subtitle 28, back 21 from the left edge
// at 2; finish 23, timer 60, reset 24, mark 25, cheat 26, menu 60, forward 22 from the right edge
// at 600 - 2, each then one pixel further), the slider thumb at the left edge that is left, and
// the slide line from one before it to one after the forward button's gap.
TEST(ControlPage, TheBarIsLaidOutFromTheImagesWidths)
{
    ControlScriptFixture fixture;
    fixture.job.jobText = everyElement;
    const std::string bar = barOf(fixture);
    const std::map<std::string, int> expected{{"helpdiv0", 2},    {"subtitlediv0", 23}, {"backdiv0", 52},
                                              {"finishdiv0", 575}, {"ovCountDown", 514}, {"resetdiv0", 489},
                                              {"markdiv0", 463},   {"cheatdiv0", 436},   {"unfinished", 375},
                                              {"forwarddiv0", 352}, {"Sliderdiv", 74},    {"slideline", 73}};
    std::map<std::string, int> positions;
    for (const auto& [name, left] : positionsOf(bar))
        if (expected.contains(name))
            positions[name] = left;
    EXPECT_EQ(positions, expected);
    EXPECT_NE(bar.find("<img src=\"buttons/slideline.gif\" width=\"279\""), std::string::npos);
    EXPECT_EQ(writeControlScript(fixture.run).bar.sliderStart, 74) << "the script's slider starts where the bar's does";
}

// Which buttons the bar shows: a survey and an exam none of mark, cheat and show-answer; cheat
// in place of show-answer; forward only for 1, finish for any value but 0.
TEST(ControlPage, EachButtonShowsUnderItsSettings)
{
    const struct {
        const char* jobText;
        bool survey;
        std::vector<std::string> shown;
    } rows[] = {
        {"", false, {"help", "back", "finish", "forward"}},
        {"<allowMarking>1</allowMarking><allowCheating>1</allowCheating><ShowAnswer>1</ShowAnswer>", false,
         {"help", "back", "finish", "mark", "cheat", "forward"}},
        {"<ShowAnswer>1</ShowAnswer><allowMarking>2</allowMarking>", false, {"help", "back", "finish", "showanswer", "forward"}},
        {"<allowMarking>1</allowMarking><allowCheating>1</allowCheating>", true, {"help", "back", "finish", "forward"}},
        {"<allowMarking>1</allowMarking><ShowAnswer>1</ShowAnswer><isExam>1</isExam>", false,
         {"help", "back", "finish", "forward"}},
        {"<forwardButton>2</forwardButton><finishButton>2</finishButton>", false, {"help", "back", "finish"}},
        {"<helpButton>0</helpButton><backButton>0</backButton><finishButton>0</finishButton><forwardButton>0</forwardButton>"
         "<subTbutton>3</subTbutton><resetSButton>2</resetSButton>",
         false, {"subtitle", "reset"}},
    };
    for (const auto& row : rows) {
        ControlScriptFixture fixture;
        fixture.job.jobText = row.jobText;
        fixture.exporter.surveyMode = row.survey;
        const std::string bar = barOf(fixture);
        EXPECT_EQ(buttonsOf(bar), row.shown) << row.jobText << (row.survey ? " survey" : "");
    }
}

// The slider: nothing at 0, the line alone at 1, thumb and line at 2, and only from 3 can they be
// dragged and clicked.
TEST(ControlPage, TheSliderStatusChoosesThumbLineAndHandlers)
{
    const struct {
        int status;
        bool thumb, line, handlers;
    } rows[] = {{0, false, false, false}, {1, false, true, false}, {2, true, true, false}, {3, true, true, true}};
    for (const auto& row : rows) {
        ControlScriptFixture fixture;
        fixture.job.jobText = "<sliderStatus>" + std::to_string(row.status) + "</sliderStatus>";
        const std::string bar = barOf(fixture);
        SCOPED_TRACE(row.status);
        EXPECT_EQ(bar.find("buttons/slider.gif") != std::string::npos, row.thumb);
        EXPECT_EQ(bar.find("buttons/slideline.gif") != std::string::npos, row.line);
        EXPECT_EQ(bar.find("document.onmousemove=sliderMMove;") != std::string::npos, row.handlers);
        EXPECT_EQ(bar.find("onmousedown=\"cny39a();\"") != std::string::npos, row.handlers);
    }
}

// The timer and the menu take the test style's menu font; a style without a font name still
// gives a well-formed declaration, a style without menu colours black on white (once black on
// black), and no unset marker is left anywhere on the page.
TEST(ControlPage, MenuFontAndUnsetMarkers)
{
    ControlScriptFixture fixture;
    fixture.job.jobText = "<timerDisplay>1</timerDisplay><unfinishedMenu>1</unfinishedMenu><ControlColour>-empty45646-"
                          "</ControlColour>";
    fixture.exporter.testStyleText = "<MenuFontStyle>6</MenuFontStyle>";
    fixture.templates.placeholders["1a"] = "var label = '-empty45646-';";
    const std::string page = pageOf(fixture, "-empty45646-");
    const std::string font = "font-size: 10pt; font-family: sans-serif; color: 000000; font-style: italic; "
                             "text-decoration: underline; background-color: ffffff";
    EXPECT_NE(page.find("style=\"" + font + "; text-align: center; vertical-align: middle;\""), std::string::npos);
    EXPECT_NE(page.find("px; " + font + "; \" onChange="), std::string::npos);
    EXPECT_EQ(page.find("-empty45646-"), std::string::npos);
    EXPECT_NE(page.find("var label = '';"), std::string::npos);
    EXPECT_NE(page.find("bgcolor=\"#ffffff\""), std::string::npos);
}

} // namespace
