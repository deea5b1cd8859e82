// Marking one question from its saved page text: every kind's mark, highest and lowest mark under
// the shared rules, the kinds' counters, and the question's report lines. A fault here gives a
// candidate a wrong mark, or a report that disagrees with the mark.
#include "takentestpages.h"

#include "tagescape.h"

#include <gtest/gtest.h>

namespace {

using namespace takentest;
using Lines = std::vector<std::string>;

// Expected marks are in hundredths, while the helpers take marks as written on a page: "1.5"
// becomes 150.
struct MarkCase {
    const char* name;
    std::string objects;
    std::int32_t total, maximum, minimum;
    // Extra page text beside the objects, such as the limit on selections.
    std::string more = "";
};

// The checks do not stop the test, so one run reports every wrong value of every case by its name.
void expectMarks(const MarkCase& c)
{
    const testmarking::QuestionMarks marks = mark(c.objects, c.more);
    EXPECT_TRUE(marks.marked) << c.name;
    EXPECT_EQ(marks.total, c.total) << c.name;
    EXPECT_EQ(marks.maximum, c.maximum) << c.name;
    EXPECT_EQ(marks.minimum, c.minimum) << c.name;
}

const std::string paris = answer(0, "Paris", "2");

TEST(QuestionMarking, ButtonsAndTheLimitOnSelections)
{
    // Despite its name, three of the four buttons are chosen; the last is not.
    const std::string fourSelected = selectButton("1", "0", 1) + selectButton("1", "0", 1) + selectButton("1", "0", 1) +
                                     selectButton("1", "0", 0);
    // A true/false button takes its marks for true, false and unanswered, then its state. The
    // limit lowers the bounds but not the total: three chosen buttons give 300 against a maximum
    // of 2 x 100 = 200. With three -1/0 buttons and a limit of 2, the minimum is -200 and not
    // -300. The -9999 button was chosen and would have added 3.00, yet neither the total nor the
    // bounds change.
    const MarkCase cases[] = {
        {"true/false 1/0/-1 left unanswered", trueFalseButton("1", "0", "-1", 0), -100, 100, -100},
        {"true/false answered true", trueFalseButton("1", "0", "-1", 1), 100, 100, -100},
        {"true/false answered false", trueFalseButton("1", "0", "-1", 2), 0, 100, -100},
        {"true/false with a state no button writes: false", trueFalseButton("1", "0", "-1", 7), 0, 100, -100},
        {"select chosen", selectButton("1.5", "-0.5", 1), 150, 150, -50},
        {"select with -9999 adds nothing beside a 1/0 button",
         selectButton("3", "-9999", 1) + selectButton("1", "0", 1), 100, 100, 0},
        {"four 1/0 select buttons, limit 2, three chosen", fourSelected, 300, 200, 0, "<numSelections>2</numSelections>"},
        {"four 1/0 select buttons without a limit", fourSelected, 300, 400, 0},
        {"a wrong choice costs under the limit: -1/0 buttons", selectButton("-1", "0", 0) + selectButton("-1", "0", 0) +
                                                                  selectButton("-1", "0", 0),
         0, 0, -200, "<numSelections>2</numSelections>"},
    };
    for (const MarkCase& c : cases)
        expectMarks(c);
}

TEST(QuestionMarking, TheCountersFollowTheLimit)
{
    const std::string four = selectButton("1", "0", 1) + selectButton("1", "0", 0) + selectButton("1", "0", 0) +
                             selectButton("1", "0", 0);
    // The item off the targets still counts as marked, so there are three before the limit is
    // applied.
    const std::string items = dragItem(" 0,A,1,0,0,10,10;", "0") + dragItem(" 0,A,1,0,0,10,10;", "-1") +
                              dragItem(" 0,A,1,0,0,10,10;", "0");
    // The limit of 2 lowers the select buttons and the drag items separately, each from its own
    // count, and leaves the true/false button alone: 2 + 1 + 2 = 5.
    const testmarking::QuestionMarks marks =
        mark(four + trueFalseButton("1", "0", "0", 1) + selectButton("1", "-9999", 1) + items,
             "<numSelections>2</numSelections>");
    EXPECT_EQ(marks.counts.selectButtons, 2) << "four marked, lowered to the limit; the -9999 one not counted";
    EXPECT_EQ(marks.counts.trueFalseButtons, 1);
    EXPECT_EQ(marks.counts.dragItems, 2) << "three marked, lowered to the limit";
    EXPECT_EQ(marks.counts.total(), 5);
}

TEST(QuestionMarking, TextFields)
{
    // The arguments after the candidate's answer are the incorrect mark and the not-answered mark.
    // Paris is worth 2, so a match gives 200; a wrong answer takes the incorrect mark, and an
    // empty one takes 0.5, so 50. In the case with both marks at 1 the minimum is still 0, because
    // the unused answer slots count as marks of 0.
    const MarkCase cases[] = {
        {"paris", field(0, paris, "paris", "0", "0.5"), 200, 200, 0},
        {"Paris with blanks around it", field(0, paris, "   Paris  ", "0", "0.5"), 200, 200, 0},
        {"Pari", field(0, paris, "Pari", "0", "0.5"), 0, 200, 0},
        {"no answer: the not-answered mark", field(0, paris, "", "0", "0.5"), 50, 200, 0},
        {"[CS]Paris takes Paris", field(0, answer(0, "[CS]Paris", "2"), "Paris"), 200, 200, 0},
        {"[CS]Paris refuses paris", field(0, answer(0, "[CS]Paris", "2"), "paris", "-1"), -100, 200, -100},
        {"[CS] reaches only its own answer: London after [CS]Paris",
         field(0, answer(0, "[CS]Paris", "2") + answer(1, "london", "1"), "London"), 100, 200, 0},
        {"blanks ignored", field(1, answer(0, "New York", "1"), "newyork"), 100, 100, 0},
        {"an answer holding escaped markers is compared unescaped",
         field(0, answer(0, "a<b", "1"), escapeTagText("A<B")), 100, 100, 0},
        {"empty slots count 0: answer 2, incorrect 1, not answered 1", field(0, paris, "x", "1", "1"), 100, 200, 0},
        {"an exclusion mark leaves the field unmarked", field(0, paris, "Paris", "-9999"), 0, 0, 0},
    };
    for (const MarkCase& c : cases)
        expectMarks(c);
}

TEST(QuestionMarking, NumberFields)
{
    // Written high to low on purpose: the order of the two ends must not matter, and both ends
    // belong to the range.
    const std::string range = answer(0, "5-3", "1");
    const std::string places = answer(0, "DP2 3.14", "1");
    // Places are counted as typed, so 3.140 is refused although it equals 3.14. An answer of 5
    // lies in 1-10 for 1.00 and equals 5 for 3.00, and the better mark wins without being added to
    // the other. Text that is no number must not be read as 0: abc would then match xyz, and a
    // lone minus sign would match the accepted 0.
    const MarkCase cases[] = {
        {"3 in 5-3", field(2, range, "3", "-1"), 100, 100, -100},
        {"4.5 in 5-3", field(2, range, "4.5", "-1"), 100, 100, -100},
        {"5 in 5-3", field(2, range, "5", "-1"), 100, 100, -100},
        {"5.01 not in 5-3", field(2, range, "5.01", "-1"), -100, 100, -100},
        {"3.14 with two places", field(2, places, "3.14", "-1"), 100, 100, -100},
        {"3.140 has three places", field(2, places, "3.140", "-1"), -100, 100, -100},
        {"DP0 takes a whole number", field(3, answer(0, "DP0 7", "1"), "7", "-1"), 100, 100, -100},
        {"the best of two matches", field(2, answer(0, "1-10", "1") + answer(1, "5", "3"), "5"), 300, 300, 0},
        {"abc is no number, not even against a malformed accepted answer",
         field(2, answer(0, "xyz", "2"), "abc", "-1"), -100, 200, -100},
        {"a lone minus sign is no number", field(2, answer(0, "0", "1"), "-", "-1"), -100, 100, -100},
    };
    for (const MarkCase& c : cases)
        expectMarks(c);
}

TEST(QuestionMarking, KeywordFields)
{
    const std::string keywords = answer(0, "red", "1") + answer(1, "blue", "2");
    // Each keyword found adds its mark: red 1 and blue 2 give 300. With none found the total is
    // the empty sum, 0, although the incorrect mark still sets the minimum of -100. With -2 for
    // both incorrect and not answered, the maximum starts at -200 and red raises it to -100, so
    // the total of 100 lies above it.
    const MarkCase cases[] = {
        {"red and blue", field(4, keywords, "red and blue", "-1"), 300, 300, -100},
        {"green: the sum, not the incorrect mark", field(4, keywords, "green", "-1"), 0, 300, -100},
        {"a negative keyword lowers the minimum", field(4, keywords + answer(2, "pink", "-2"), "pink", "0"), -200, 300, -200},
        // The shared rule adds the positive keywords even to a negative maximum.
        {"positive keywords added to a negative maximum", field(4, answer(0, "red", "1"), "red", "-2", "-2"), 100, -100, -200},
        {"older editRestriction 3 is a keyword field",
         element("ovField", element("editRestriction", "3") + element("fAnswers", keywords) +
                                element("userAnswer", "Blue and RED")),
         300, 300, 0},
    };
    for (const MarkCase& c : cases)
        expectMarks(c);
}

TEST(QuestionMarking, MenusAndDragItems)
{
    // The list shows red and blue: position 1 is slot 2.
    const std::string items = item(0, "red", "1") + item(2, "blue", "2");
    // Each target gives its slot, name and mark, then its geometry. Slot 5 has no area, so its
    // mark of 5 must not raise the maximum above the 100 of Paris.
    const std::string targets = " 0,Paris,1,200,200,100,100; 3,Rome,-1,400,200,100,100; 5,Nowhere,5,0,0,0,0;";
    // A menu answer counts the items shown from 0, skipping empty slots, while a drag answer is
    // the slot number itself: 3 means Rome's slot and not the fourth target.
    const MarkCase cases[] = {
        {"menu position 1 is the second item shown", menu(items, "1"), 200, 200, 0},
        {"menu with nothing chosen", menu(items, "-1", "0.5"), 50, 200, 0},
        {"drag item on Paris", dragItem(targets, "0"), 100, 100, -100},
        {"drag item on Rome", dragItem(targets, "3"), -100, 100, -100},
        {"drag item off the targets: its not-placed mark", dragItem(targets, "-1", "0.25"), 25, 100, -100},
        {"a slot of no area is no target and adds nothing", dragItem(targets, "5"), 0, 100, -100},
        {"a target's mark of -9999 leaves the item unmarked", dragItem(" 0,A,-9999,1,1,5,5;", "0"), 0, 0, 0},
    };
    for (const MarkCase& c : cases)
        expectMarks(c);
}

// Menu and drag answers come from results files and server resume records: an answer outside the
// slots, or naming a slot that holds nothing, is no answer and never an index.
TEST(QuestionMarking, OutsideAnswersToMenusAndDragItemsAreNoAnswer)
{
    // Slots 0, 2 and 150 are filled, so the list shows three items and the valid positions are 0
    // to 2.
    const std::string items = item(0, "red", "1") + item(2, "blue", "2") + item(150, "green", "3");
    const std::string targets = " 0,Paris,1,200,200,100,100; 199,Far,3,1,1,1,1;";
    // 3 is one past the last menu position and, for the drag item, a slot within range that holds
    // no target. 99999999999 does not fit 32 bits, and x is no number.
    for (const std::string answer : {"250", "5000", "-7", "3", "99999999999", "x"}) {
        const testmarking::QuestionMarks menuMarks = mark(menu(items, answer, "-0.5"));
        EXPECT_EQ(menuMarks.total, -50) << "menu " << answer;
        EXPECT_EQ(menuMarks.maximum, 300) << "menu " << answer;
        // The answer line is the fourth, after the header, a blank and the object's heading; it
        // must be the same line that an unanswered menu gets.
        EXPECT_EQ(menuMarks.lines[3], "<line>t35</line><ovIndent2>") << "menu " << answer;
        const testmarking::QuestionMarks dragMarks = mark(dragItem(targets, answer, "-0.5"));
        EXPECT_EQ(dragMarks.total, -50) << "drag " << answer;
        EXPECT_EQ(dragMarks.maximum, 300) << "drag " << answer;
        EXPECT_EQ(dragMarks.lines[3], "<line>t26</line><ovIndent2>") << "drag " << answer;
    }
    // The filled slot nearest the end must still be reachable, so that the bounds check does not
    // refuse valid answers.
    EXPECT_EQ(mark(menu(items, "2")).total, 300) << "position 2 is slot 150";
    EXPECT_EQ(mark(dragItem(targets, "199")).total, 300) << "the last slot holds a target";
}

TEST(QuestionMarking, PagesThatAreNoAnswerPage)
{
    EXPECT_FALSE(testmarking::markQuestion("<q>abc</q>", 0, "", report()).marked) << "10 characters";
    EXPECT_FALSE(mark("").marked) << "no answer object";
    const testmarking::QuestionMarks countDown = mark(field(0, paris, "Paris", "0", "0", "ovCountDown"));
    EXPECT_FALSE(countDown.marked) << "the count-down display is no answer object";
    EXPECT_TRUE(countDown.lines.empty());
    // Being an answer page depends on having an answer object, not on having one that counts in
    // the marks.
    EXPECT_TRUE(mark(selectButton("1", "-9999", 1)).marked) << "an unmarked button still makes an answer page";
    EXPECT_FALSE(mark(element("ovButton", "<buttonType>0</buttonType>")).marked) << "a button block under 30 characters";
}

// The report of a question with every kind, read line by line.
TEST(QuestionMarking, TheReportShowsEachObjectInTheKindsOrder)
{
    // The objects stand in the page in the reverse of the report's order, so lines that merely
    // followed the page would fail. The menu has no name, and the field's answer has blanks around
    // it.
    const std::string objects = dragItem(" 0,Paris,1,200,200,100,100;", "0") + menu(item(0, "red", "1"), "-1", "0", empty) +
                                field(0, paris, "  Paris ") + trueFalseButton("1", "0", "-1", 0, "Claim");
    const std::string pageText = page(objects, "Capitals", "<error>Page 4 was damaged</error>");
    // The question's index is 3 and the header shows 4. The feedback text comes in bold just
    // before the score.
    const testmarking::QuestionMarks marks = testmarking::markQuestion(pageText, 3, "Well done", report(1));
    // With bounds asked for, each object shows its maximum (t29), minimum (t30) and mark (t31).
    // The marks are -1 + 2 + 0 + 1 = 2.00, and the maxima are 1 + 2 + 1 + 1 = 5.00.
    const Lines expected = {
        "<line>t97 4: Capitals</line><ovBold><size>10</size>",
        "<line>Page 4 was damaged</line>",
        " ",
        "<line>t95: Claim</line><ovIndent>",
        "<line>t26</line><ovIndent2>",
        "<line>t29\t1.00</line><ovIndent2>",
        "<line>t30\t-1.00</line><ovIndent2>",
        "<line>t31\t\t-1.00</line><ovIndent2>",
        " ",
        "<line>t34: Capital</line><ovIndent>",
        "<line>t36 Paris</line><ovIndent2>",
        "<line>t29\t2.00</line><ovIndent2>",
        "<line>t30\t0.00</line><ovIndent2>",
        "<line>t31\t\t2.00</line><ovIndent2>",
        " ",
        "<line>t127</line><ovIndent>",
        "<line>t35</line><ovIndent2>",
        "<line>t29\t1.00</line><ovIndent2>",
        "<line>t30\t0.00</line><ovIndent2>",
        "<line>t31\t\t0.00</line><ovIndent2>",
        " ",
        "<line>t37: City</line><ovIndent>",
        "<line>t38 Paris</line><ovIndent2>",
        "<line>t29\t1.00</line><ovIndent2>",
        "<line>t30\t0.00</line><ovIndent2>",
        "<line>t31\t\t1.00</line><ovIndent2>",
        " ",
        "<line>Well done</line><ovBold>",
        "<line>t39\t2.00 t40 5.00</line>",
        " ",
        " ",
        " ",
    };
    EXPECT_EQ(marks.lines, expected);
    EXPECT_EQ(marks.total, 200);
    EXPECT_EQ(marks.maximum, 500);
    EXPECT_EQ(marks.minimum, -100);
}

// When the test's lists are nearly full, a question builds only the lines they still take: the
// first lines of its whole report, and its marks unchanged.
TEST(QuestionMarking, ALittleRoomGivesTheFirstLinesOfTheReport)
{
    // One drag item is off its target, so the question scores 400 of 500 and its lines belong to
    // the incorrect list.
    const std::string objects = trueFalseButton("1", "0", "-1", 1, "Claim") + field(0, paris, "Paris") +
                                dragItem(" 0,A,1,1,1,5,5;", "-1") + dragItem(" 0,A,1,1,1,5,5;", "0");
    const std::string pageText = page(objects, "Capitals");
    for (const int verbose : {testmarking::noObjectLines, testmarking::objectLinesWithBounds}) {
        const testmarking::QuestionMarks whole = testmarking::markQuestion(pageText, 0, "", report(verbose));
        // The end value is included, so both extremes are covered: no lines at all, and the whole
        // report uncut.
        for (std::size_t room = 0; room <= whole.lines.size(); ++room) {
            // The question is correct or not: only the room of its own list counts.
            for (const testmarking::LineRoom rooms : {testmarking::LineRoom{room, 0}, testmarking::LineRoom{0, room},
                                                      testmarking::LineRoom{room, room}}) {
                const testmarking::QuestionMarks cut = testmarking::markQuestion(pageText, 0, "", report(verbose), rooms);
                // The room that counts follows from the question's own result, so with room in the
                // other list alone the question must give no lines.
                const std::size_t taken = whole.total == whole.maximum ? rooms.ifCorrect : rooms.ifIncorrect;
                // The expected lines are cut from the whole report, which holds as long as no room
                // tried is larger than that report.
                const Lines first(whole.lines.begin(), whole.lines.begin() + static_cast<std::ptrdiff_t>(taken));
                ASSERT_EQ(cut.lines, first) << "verbose " << verbose << ", room " << room;
                ASSERT_EQ(cut.total, whole.total);
                ASSERT_EQ(cut.maximum, whole.maximum);
            }
        }
    }
}

TEST(QuestionMarking, HowMuchOfEachObjectTheReportShows)
{
    const std::string objects = field(0, paris, "x") + dragItem(" 0,A,1,1,1,5,5;", "-1") + dragItem(" 0,A,1,1,1,5,5;", "-1");
    const Lines none = mark(objects, "", testmarking::noObjectLines).lines;
    // With object lines switched off the field leaves nothing, while each of the two drag items
    // still leaves its blank. The score line stays: 0.00 of 2 + 1 + 1 = 4.00.
    const Lines expected = {"<line>t97 1</line><ovBold><size>10</size>", " ", " ", " ", "<line>t39\t0.00 t40 4.00</line>",
                            " ", " ", " "};
    EXPECT_EQ(none, expected) << "header, blank, one blank per drag item, score and three blanks";

    const Lines plain = mark(field(0, paris, "x")).lines;
    EXPECT_EQ(plain[4], "<line>t31\t\t0.00</line><ovIndent2>") << "without bounds the mark follows the answer";

    const Lines unnamed = mark(field(3, paris, "", "0", "0", empty) + field(7, paris, "1")).lines;
    EXPECT_EQ(unnamed[2], "<line>t32</line><ovIndent>") << "an unnamed field: the heading without a name";
    EXPECT_EQ(unnamed[3], "<line>t35</line><ovIndent2>");
    EXPECT_EQ(unnamed[6], "<line>t36 1</line><ovIndent2>") << "an edit type without a name line";

    // The menu's results text takes the place right after the heading, where the answer line would
    // otherwise stand.
    const Lines withResultsText =
        mark(element("ovMenu", element("MenuName", "M") + element("MenuResultsText", "Colours") + element("userAnswer", "-1")))
            .lines;
    EXPECT_EQ(withResultsText[3], "<line>Colours</line><ovIndent2><ovItalic>");
}

TEST(QuestionMarking, TheHeaderNamesThePage)
{
    const std::string objects = selectButton("1", "0", 1);
    EXPECT_EQ(testmarking::markQuestion(page(objects), 0, "", report()).lines[0], "<line>t97 1</line><ovBold><size>10</size>")
        << "no results text: no colon";
    EXPECT_EQ(testmarking::markQuestion(page(objects, "Rivers"), 9, "", report()).lines[0],
              "<line>t97 10: Rivers</line><ovBold><size>10</size>");
    // The second line is the usual blank, so the short error text added no line of its own.
    EXPECT_EQ(testmarking::markQuestion(page(objects, empty, "<error>ab</error>"), 0, "", report()).lines[1], " ")
        << "an error of two characters is no error";
}

} // namespace
