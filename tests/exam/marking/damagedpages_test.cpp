// Saved page texts come back from results files and server resume records, which are outside
// input: cut short, with blocks in disorder, marks beyond 32 bits or markers inside answers they
// must mark without a crash (the sanitizers watch), and the blocks must be found exactly as
// cutting them out of the text one by one finds them, so that the marked objects are the ones the
// page builder built.
#include "answerblocks.h"
#include "takentestpages.h"

#include "tagescape.h"
#include "tagtext.h"

#include <gtest/gtest.h>

namespace {

using namespace takentest;

// Takes its own copy of the text, since each cutNextTag call cuts the block it found out of that
// string; the values come back in the order they were cut, as the reference for byReading.
std::vector<std::string> byCutting(std::string text, const std::string& kind)
{
    std::vector<std::string> values;
    std::string value;
    // The limit of 300 ends the loop whatever a damaged text makes cutNextTag return. byReading
    // has to use the same limit, or the two lists would differ in length for a text that reaches
    // it.
    for (int n = 0; n < 300 && cutNextTag(text, kind, value); ++n)
        values.push_back(value);
    return values;
}

// Finds the blocks through AnswerBlocks without changing the text. The values are copied into
// strings, so the list outlives the local reader and compares directly with the one from
// byCutting.
std::vector<std::string> byReading(const std::string& text, const std::string& kind)
{
    std::vector<std::string> values;
    const TagReader page(text);
    testmarking::AnswerBlocks blocks(page, kind);
    std::string_view value;
    for (int n = 0; n < 300 && blocks.next(value); ++n)
        values.emplace_back(value);
    return values;
}

// Seven objects in page order, covering the four block kinds. The first field's user answer holds
// escaped closing and weight markers, so cuts of this page also fall inside escaped text.
const std::string everyKind = page(
    selectButton("1", "0", 1, "A") + trueFalseButton("1", "0", "-1", 2) +
        field(0, answer(0, "[CS]Paris", "2") + answer(1, "london", "1"), escapeTagText("</userAnswer><ft0>99</ft0>")) +
        field(2, answer(0, "DP2 3.14", "1"), "3.14") + menu(item(0, "red", "1") + item(1, "blue", "2"), "1") +
        dragItem(" 0,Paris,1,200,200,100,100; 1,Rome,2,400,200,100,100;", "1") + field(4, answer(0, "red", "1"), "red"),
    "Capitals", "<numSelections>1</numSelections>");

TEST(DamagedPages, BlocksAreFoundAsCuttingFindsThem)
{
    // Besides the whole page: a surplus closing marker, a closing marker before any opening one, a
    // nested block, an unclosed block and empty blocks.
    const std::vector<std::string> texts = {
        everyKind,
        "<ovButton>a</ovButton></ovButton><ovButton>b</ovButton>",
        "</ovButton><ovButton>a</ovButton><ovButton>b</ovButton>",
        "<ovButton>a<ovButton>b</ovButton>c</ovButton>",
        "<ovButton>a</ovButton><ovButton>unclosed",
        "<ovButton></ovButton><ovButton></ovButton>",
    };
    for (const std::string& text : texts) {
        for (const char* kind : {"ovButton", "ovField", "ovMenu", "ovDrag"})
            EXPECT_EQ(byReading(text, kind), byCutting(text, kind)) << kind << " in " << text;
    }
    // Steps of three put cuts inside marker names as well as between blocks. ASSERT ends the test
    // at the first difference, so one fault is not reported again for each longer cut.
    for (std::size_t length = 0; length <= everyKind.size(); length += 3) {
        const std::string cut = everyKind.substr(0, length);
        for (const char* kind : {"ovButton", "ovField", "ovMenu", "ovDrag"})
            ASSERT_EQ(byReading(cut, kind), byCutting(cut, kind)) << kind << " cut at " << length;
    }
}

TEST(DamagedPages, AnInjectedElementInAnAnswerIsOnlyText)
{
    // The user answer tries to close its own element and bring in an accepted answer "x" with
    // weight 100. The maximum of 100 is Paris's weight 1 times 100, so the injected weight was not
    // counted.
    const testmarking::QuestionMarks marks = mark(field(0, answer(0, "Paris", "1"),
                                                        escapeTagText("x</userAnswer><fAnswers><fa0>x</fa0><ft0>100</ft0></fAnswers>")));
    EXPECT_EQ(marks.total, 0) << "an escaped answer cannot become accepted answers";
    EXPECT_EQ(marks.maximum, 100);
}

TEST(DamagedPages, TruncatedPagesMarkWithoutACrash)
{
    for (std::size_t length = 0; length <= everyKind.size(); length += 3) {
        const testmarking::QuestionMarks marks =
            testmarking::markQuestion(everyKind.substr(0, length), 0, "", report(testmarking::objectLinesWithBounds));
        // A cut changes which objects survive, so no total is compared here; only the number of
        // report lines is bounded.
        EXPECT_LE(marks.lines.size(), 5000u);
    }
    const testmarking::QuestionMarks whole = testmarking::markQuestion(everyKind, 0, "", report());
    EXPECT_TRUE(whole.marked);
    // One term per object in page order: select button 100, true/false 0, the field with the
    // escaped answer 0, 3.14 100, blue with weight 2 200, Rome with weight 2 200, red 100;
    // together 700.
    EXPECT_EQ(whole.total, 100 + 0 + 0 + 100 + 200 + 200 + 100);
}

TEST(DamagedPages, MutatedPagesMarkWithoutACrash)
{
    // Numbers too large for 32 bits, lone signs and dots, incomplete drag entries, nested blocks
    // and runs of bare brackets. 2147483647 is the largest signed 32-bit value, so adding to such
    // a coordinate in 32 bits would overflow.
    const std::vector<std::string> pages = {
        page(selectButton("99999999999", "-99999999999", 1) + trueFalseButton("1e40", "-", "..", 1)),
        page(field(2, answer(0, "99999999999999999999-1", "1") + answer(1, "DP", "1") + answer(2, "DP9", "1"), "1e9999")),
        page(field(2, answer(0, "-", "1") + answer(199, "1", "5"), "1")),
        page(dragItem(" 0,A,1,1,1,1", "0") + dragItem("0,A,1", "0") + dragItem(";;;;", "0") +
             dragItem(" 99999999999,A,1,1,1,1,1;", "0") + dragItem(" 0,A,1,2147483647,2147483647,2147483647,1;", "0")),
        page(menu("<mi0>a</mi0><mt0>1</mt0><mi199>z</mi199><mt199>2</mt199><mi200>y</mi200><mt200>9</mt200>", "1")),
        page(field(0, answer(0, "&lt;b&gt;", "1"), "<b>") + field(0, answer(0, "<b>", "1"), escapeTagText("<b>"))),
        page("<ovField><ovField><ovField>abc</ovField></ovField>" + menu("", "") + "<ovDrag></ovDrag>"),
        page("<ovButton>" + std::string(500, '<') + "</ovButton><ovMenu>" + std::string(40, '>') + "</ovMenu>"),
    };
    for (const std::string& text : pages) {
        // Each page is marked without object lines and again with lines and bounds, so that the
        // reporting code meets the bad values too.
        for (int verbose : {testmarking::noObjectLines, testmarking::objectLinesWithBounds}) {
            const testmarking::QuestionMarks marks = testmarking::markQuestion(text, 0, "", report(verbose));
            EXPECT_TRUE(marks.marked) << text;
        }
    }
}

} // namespace
