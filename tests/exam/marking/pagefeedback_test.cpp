// The page on screen marked and given its feedback, on a stand-in page whose answer objects hand
// over given mark records: the order of marking, the select buttons' bounds, the rules and the
// boxes they show, the older page format, the texts kept when the page is left, and the server
// post. A slip here shows a candidate feedback the author did not write, or none, or loses the
// score a server session receives.
#include "pagefeedback.h"

#include "feedbackcases.h"
#include "feedbackcriterion.h"
#include "tagtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <random>

namespace pagefeedbacktest {

using feedbackcases::describe;

// An answer object that marks itself with a given record (or, for a fixture page, with given
// sums and a records text of its own).
struct FakeAnswer {
    // This form leaves selectButton false, so markAnswer hands over no selection pair and the
    // record alone decides what the answer adds.
    FakeAnswer(std::string id, marking::AnswerRecord record) : id(std::move(id)), record(std::move(record)) {}
    // Giving a pair makes the answer a select button. The page then takes its highest mark from
    // the pairs of all its select buttons together, and the record's own max must not be added as
    // well.
    FakeAnswer(std::string id, marking::AnswerRecord record, marking::SelectionPair selection)
        : id(std::move(id)), record(std::move(record)), selectButton(true), selection(selection)
    {
    }

    std::string id;
    // Marks are in hundredths, in the order max, min, total, matched rows: 300, 0, 300 means 3.00
    // scored of 3.00, lowest 0.
    marking::AnswerRecord record;
    bool selectButton = false;
    // The button's two possible marks in hundredths, chosen and not chosen.
    marking::SelectionPair selection;
    // Once set, even to an empty string, this text is appended unchanged in place of a record
    // built from the id, so a damaged text or one holding several objects' records can reach the
    // rules.
    std::optional<std::string> rawRecords;
};

// Logs marking, posting and box changes in one list, so a test can compare their order across
// methods and not just their results.
class FakePage : public pagefeedback::FeedbackPage {
public:
    std::vector<FakeAnswer> answers;
    // A position in this list is the box number in calls, so +2 means the third entry even where
    // two boxes share an id.
    std::vector<std::string> boxProps; // each box's property text
    std::vector<std::string> texts;
    // What the page was asked, in order: "+n" shown, "-n" hidden, "post t", and the ids marked.
    std::vector<std::string> calls;

    std::size_t answerCount() const override { return answers.size(); }
    bool isSelectButton(std::size_t answer) const override { return answers.at(answer).selectButton; }
    void markAnswer(std::size_t answer, std::int32_t& total, std::int32_t& maximum, std::int32_t& minimum,
                    std::string& records, marking::SelectionPair& selection) override
    {
        const FakeAnswer& object = answers.at(answer);
        // Logged before marking, so an object that turns out to be unmarked, such as X1, still has
        // its place in the order.
        calls.push_back(object.id);
        // This path bypasses addRecord: the sums are plain additions without a limit, and an
        // exclusion mark would be added like any other number. Callers must pick values that
        // cannot overflow.
        if (object.rawRecords) {
            total += object.record.total;
            maximum += object.record.max;
            minimum += object.record.min;
            records += *object.rawRecords;
            return;
        }
        // addRecord adds to the sums and writes the record under the object's id; for an object
        // with the exclusion mark it writes none.
        marking::addRecord(total, maximum, minimum, records, object.id, object.record);
        if (object.selectButton)
            selection = object.selection;
    }
    std::vector<marking::FeedbackBox> feedbackBoxes() const override
    {
        std::vector<marking::FeedbackBox> boxes;
        for (const std::string& props : boxProps)
            boxes.push_back({getTag(props, "id"), getTag(props, "FeedbackName")});
        return boxes;
    }
    void showFeedbackBox(std::size_t box, bool shown) override
    {
        // A wrong index is reported without ending the test, and the call is still logged, so the
        // later comparison shows which box was asked for.
        EXPECT_LT(box, boxProps.size());
        calls.push_back((shown ? "+" : "-") + std::to_string(box));
    }
    bool showFeedbackBoxIfMatched(std::size_t box, const marking::FeedbackPass& pass) override
    {
        // The criterion is read from the box's own properties and not from a rule, which is how
        // the older page format chooses its boxes.
        const bool met = marking::feedbackCriterionHolds(boxProps.at(box), pass);
        // A box that is not met leaves no trace, so the expected strings for older pages list just
        // the boxes shown.
        if (met)
            calls.push_back("+" + std::to_string(box));
        return met;
    }
    std::vector<std::string> textObjects() const override { return texts; }
    void postPageScore(std::int32_t total) override { calls.push_back("post " + std::to_string(total)); }

    // The calls about boxes after every box was hidden, blank-separated; fails unless they were.
    std::string boxCallsAfterHidingAll() const
    {
        // Marked ids and the post are skipped by their first character, so no answer id on a page
        // may begin with a plus or minus sign.
        auto at = std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c[0] == '-' || c[0] == '+'; });
        // Each box must be hidden once, in index order: four boxes need -0 -1 -2 -3. The end is
        // tested before the call is read, so a short list gives the message, which equals no
        // expected string.
        for (std::size_t box = 0; box < boxProps.size(); ++box, ++at) {
            if (at == calls.end() || *at != "-" + std::to_string(box))
                return "(the boxes were not all hidden first)";
        }
        std::string rest;
        // Everything after the hiding is joined, not just box calls, so a late post or a late
        // marking would also break the comparison.
        for (; at != calls.end(); ++at)
            rest += (rest.empty() ? "" : " ") + *at;
        return rest;
    }
};

std::string box(const std::string& id, const std::string& name = "")
{
    return "<id>" + id + "</id><FeedbackName>" + name + "</FeedbackName>";
}

// As the cases below show, act 0 shows box fb when the criterion holds, 1 shows it always, 2 shows
// it by default if no rule showed a box, and 3 hides it when the criterion holds. ob is an
// object's id, or 0 for the whole page. crit 0 asks for the maximum, 2 compares the mark with txt,
// and 3 looks for slt in the matched rows.
std::string rule(const std::string& act, const std::string& fb, const std::string& ob, const std::string& crit,
                 const std::string& txt = "", const std::string& slt = "")
{
    std::string inner;
    // A value of "-" leaves its tag out, while an empty value writes an empty tag; the cases of a
    // missing act or crit depend on the difference. The first pair is spelled out because it fixes
    // the element type that the braces after it convert to.
    for (const auto& [tag, value] : {std::pair{"act", act}, {"fb", fb}, {"ob", ob}, {"crit", crit}, {"txt", txt}, {"slt", slt}})
        if (value != "-")
            inner += "<" + std::string(tag) + ">" + value + "</" + tag + ">";
    return "<ovrule>" + inner + "</ovrule>";
}

// With numSelections 0 the page sets no limit, and every select button counts towards the maximum.
std::string pageWithRules(const std::string& rules, int numSelections = 0)
{
    return "<ovQuestion><numSelections>" + std::to_string(numSelections) + "</numSelections><fbRules>" + rules +
           "</fbRules></ovQuestion>";
}

// Fields F1 (3.00 of 3.00, rows 1 and 2) and F2 (0 of 1.00, row 12), X1 not marked, and select
// button B1 chosen (1.00, its maximum): the page's total is 4.00 of 5.00, lowest 0.
FakePage fixturePage()
{
    FakePage page;
    // The total is 300 + 0 + 100 = 400. The maximum is 300 + 100 from the fields plus 100 from
    // B1's pair, so 500; X1 adds nothing because its min is the exclusion mark.
    page.answers = {
        {"F1", {300, 0, 300, "1,2,"}},
        {"F2", {100, 0, 0, "12,"}},
        {"X1", {100, marking::exclusionMark, 0, "1"}},
        {"B1", {100, 0, 100, "1"}, {100, 0}},
    };
    // FB1 stands at positions 0 and 2 so that a lookup by id can be seen to stop at the first. FB4
    // has an empty name and can be found by id only.
    page.boxProps = {box("FB1", "Well done"), box("FB2", "Try again"), box("FB1", "Second FB1"), box("FB4")};
    return page;
}

TEST(PageFeedback, MarksFieldsMenusDragItemsThenButtonsAndSumsThePage)
{
    FakePage page = fixturePage();
    // The three inputs are the page text, the test's properties, and whether boxes are shown: true
    // stands for the Mark button, false for leaving the page.
    const pagefeedback::Feedback feedback = pagefeedback::applyFeedbackRules(page, {pageWithRules(""), "", true});
    EXPECT_EQ(feedback.marks.score, 400);
    // Adding B1's record max on top of its pair would give 600.
    EXPECT_EQ(feedback.marks.maxScore, 500) << "B1's own maximum is left to the bounds of the select buttons";
    EXPECT_EQ(feedback.marks.minScore, 0);
    EXPECT_FALSE(marking::readRecord(feedback.marks.results, "X1")) << "an object not marked writes no record";
    EXPECT_TRUE(marking::readRecord(feedback.marks.results, "B1")) << "a select button's record is kept";
    // X1 is in the list although it is unmarked, because every object is asked; the order of
    // asking is the order of the answers.
    const std::vector<std::string> expected = {"F1", "F2", "X1", "B1", "post 400", "-0", "-1", "-2", "-3"};
    EXPECT_EQ(page.calls, expected) << "the score goes out before the boxes are hidden";
}

// The rules on the fixture page, with what the Mark button shows after hiding every box.
TEST(PageFeedback, TheRulesChooseTheBoxesTheMarkButtonShows)
{
    struct Case {
        const char* what;
        std::string rules;
        // The box calls expected after the hiding, blank-separated and in rule order; an empty
        // string means that nothing was shown.
        std::string shown;
    };
    // Most cases rest on the page's 4.00 of 5.00. The range 5-3 is written high to low and still
    // holds. B1 has 1.00 of 1.00, so act 3 hides box 0, but hiding does not count as showing and
    // the default still follows. The text 12, contains 2, but not ,2, so the leading comma is what
    // keeps row 12 from passing as row 2. The cases with a missing act use a criterion that holds,
    // so an empty result proves that the rule did nothing.
    const Case cases[] = {
        {"two met rules for different boxes show both", rule("0", "FB1", "F1", "0") + rule("0", "FB2", "0", "2", "4"), "+0 +1"},
        {"a box is found by its name", rule("0", "Try again", "0", "2", "4"), "+1"},
        {"of two boxes with one id only the first shows", rule("1", "FB1", "0", "0"), "+0"},
        {"a met hiding rule alone lets the default rules run", rule("3", "FB1", "B1", "0") + rule("2", "FB2", "0", "0"), "-0 +1"},
        {"a default rule whose box is missing lets the next try", rule("2", "FB9", "0", "0") + rule("2", "FB4", "0", "0") + rule("2", "FB2", "0", "0"), "+3"},
        {"no default once a rule showed a box", rule("1", "FB4", "0", "0") + rule("2", "FB2", "0", "0"), "+3"},
        {"range 5-3 holds for 4.00", rule("0", "FB1", "0", "2", "5-3"), "+0"},
        {"4 holds for exactly 4.00", rule("0", "FB1", "0", "2", "4"), "+0"},
        {"4 fails for 3.00", rule("0", "FB1", "F1", "2", "4"), ""},
        {"4.01 fails for 4.00", rule("0", "FB1", "0", "2", "4.01"), ""},
        {"a txt that is no number fails", rule("0", "FB1", "0", "2", "four"), ""},
        {"slt ,2, holds for rows 1,2,", rule("0", "FB1", "F1", "3", "", ",2,"), "+0"},
        {"slt ,2, fails for row 12,", rule("0", "FB1", "F2", "3", "", ",2,"), ""},
        {"a button at its maximum meets criterion 0", rule("0", "FB1", "B1", "0"), "+0"},
        {"the page below its maximum fails criterion 0", rule("0", "FB1", "0", "0"), ""},
        {"an object not marked meets no criterion 0", rule("0", "FB1", "X1", "0"), ""},
        {"an object not marked meets no criterion 1", rule("0", "FB1", "X1", "1"), ""},
        {"no such object meets no criterion 1", rule("0", "FB1", "Nobody", "1"), ""},
        {"a missing act is inert", rule("-", "FB1", "0", "2", "4"), ""},
        {"a missing act is inert, even as a default", rule("-", "FB1", "0", "2", "4") + rule("2", "FB2", "0", "0"), "+1"},
        {"a missing crit is never met", rule("0", "FB1", "0", "-") + rule("3", "FB2", "0", "-"), ""},
        {"a missing crit still shows always", rule("1", "FB1", "0", "-"), "+0"},
        {"a missing crit still shows by default", rule("2", "FB2", "0", "-"), "+1"},
        {"another act works as 0", rule("7", "FB2", "F1", "0"), "+1"},
    };
    for (const Case& c : cases) {
        // A new page for each case, because calls only grows and the helper reads from its first
        // box call.
        FakePage page = fixturePage();
        const pagefeedback::Feedback feedback = pagefeedback::applyFeedbackRules(page, {pageWithRules(c.rules), "", true});
        EXPECT_EQ(page.boxCallsAfterHidingAll(), c.shown) << c.what;
        EXPECT_EQ(feedback.texts, "") << c.what << ": the Mark button records nothing";
    }
}

// The shared cases of the marking library, run through the exam program's page: the boxes and
// the select buttons' sums must be the preview's.
TEST(PageFeedback, TheSharedCasesGiveThePreviewsBoxesAndSums)
{
    const feedbackcases::Cases cases = feedbackcases::fixtureCases();
    // Without this, an empty set of cases would run no loop body and the test would pass having
    // compared nothing.
    ASSERT_FALSE(cases.pages.empty());
    for (const feedbackcases::PageCase& fixture : cases.pages) {
        for (const feedbackcases::RulesCase& c : fixture.rules) {
            FakePage page;
            // One ordinary answer carries the sums of the whole page. It is no select button, so
            // no bounds are added and the page's sums equal the fixture's.
            page.answers = {{"whole page", {fixture.marks.maxScore, fixture.marks.minScore, fixture.marks.score, ""}}};
            // The fixture's text already holds the records of all its objects, so it must go in
            // unchanged for the rules to find them by id.
            page.answers[0].rawRecords = fixture.marks.results;
            for (const marking::FeedbackBox& b : fixture.boxes)
                page.boxProps.push_back(box(b.id, b.name));
            pagefeedback::applyFeedbackRules(page, {pageWithRules(c.rules), "", true});
            std::string expected;
            for (const marking::BoxStep& step : c.steps)
                expected += (expected.empty() ? "" : " ") + std::string(step.show ? "+" : "-") + std::to_string(step.box);
            EXPECT_EQ(page.boxCallsAfterHidingAll(), expected) << describe(c.line, fixture.name);
        }
        for (const feedbackcases::CriterionCase& c : fixture.criteria) {
            FakePage page;
            page.answers = {{"whole page", {fixture.marks.maxScore, fixture.marks.minScore, fixture.marks.score, ""}}};
            page.answers[0].rawRecords = fixture.marks.results;
            page.boxProps = {box("X")};
            // A copy with act 0 and the page's single box turns the criterion into something
            // visible: the box shows exactly when the criterion holds. The rule's object,
            // criterion and texts stay as the case gives them.
            feedbackrules::Rule shows = c.rule;
            shows.act = "0";
            shows.fb = "X";
            // The rule goes through its text form, so writing and reading it back are covered as
            // well as its evaluation.
            pagefeedback::applyFeedbackRules(page, {pageWithRules(feedbackrules::ruleText(shows)), "", true});
            EXPECT_EQ(page.boxCallsAfterHidingAll(), c.holds ? "+0" : "") << describe(c.line, fixture.name);
        }
    }
    ASSERT_FALSE(cases.bounds.empty());
    for (const feedbackcases::BoundsCase& c : cases.bounds) {
        FakePage page;
        // The records are all zero, so the page's maximum and minimum can come from the pairs
        // alone.
        for (const marking::SelectionPair& pair : c.pairs)
            page.answers.push_back({"B" + std::to_string(page.answers.size()), {0, 0, 0, "0"}, pair});
        const marking::PageMarks marks = pagefeedback::markPage(page, pageWithRules("", c.numSelections));
        EXPECT_EQ(marks.maxScore, c.bounds.max) << describe(c.line, c.name);
        EXPECT_EQ(marks.minScore, c.bounds.min) << describe(c.line, c.name);
    }
}

// Twelve select buttons of 1 and 0: 11 allowed selections count every button (the page's own
// sums differ here from the final marking of the test, which keeps the limit); 10 keep it.
TEST(PageFeedback, ElevenAllowedSelectionsCountEveryButton)
{
    // Of twelve buttons worth 100 each, a limit of 10 gives 10 x 100 = 1000. A limit of 11 gives
    // 1200 and not 1100, the same as no limit at all.
    for (const auto& [numSelections, maximum] : {std::pair{11, 1200}, {10, 1000}, {0, 1200}}) {
        FakePage page;
        for (int k = 0; k < 12; ++k)
            page.answers.push_back({"B" + std::to_string(k), {100, 0, 0, "0"}, {100, 0}});
        // Built without a pair, so the limit on selections does not touch its 200 and -100.
        page.answers.push_back({"TF", {200, -100, 200, "1"}}); // a true/false button counts in full
        const marking::PageMarks marks = pagefeedback::markPage(page, pageWithRules("", numSelections));
        EXPECT_EQ(marks.maxScore, maximum + 200) << "numSelections " << numSelections;
        // The buttons' lowest mark is 0 at every limit, which leaves the -100 of TF.
        EXPECT_EQ(marks.minScore, -100) << "numSelections " << numSelections;
        EXPECT_EQ(marks.score, 200) << "numSelections " << numSelections;
    }
}

TEST(PageFeedback, LeavingThePageRecordsTheTextsOfTheBoxesLeftShown)
{
    struct Case {
        const char* what;
        std::string rules;
        // What is recorded for the boxes still shown after the last rule; each text ends with a
        // carriage return and line feed.
        std::string texts;
    };
    // In the case of the box hidden again, FB1 is shown, then hidden because B1 is at its maximum,
    // then FB2 is shown, so only FB2's text remains. In the case shown twice, the second rule also
    // holds, as the total is exactly 4.00. Nothing is met in the last case because 4.00 is below
    // the maximum of 5.00.
    const Case cases[] = {
        {"each text of the box, markers gone, in slot order", rule("1", "FB1", "0", "0"), "Well done!\r\nAll right.\r\n"},
        {"boxes in the order shown", rule("1", "FB2", "0", "0") + rule("1", "FB1", "0", "0"),
         "Try again.\r\nWell done!\r\nAll right.\r\n"},
        {"a box shown twice is recorded once", rule("1", "FB2", "0", "0") + rule("0", "FB2", "0", "2", "4"), "Try again.\r\n"},
        {"a box hidden again is not recorded", rule("1", "FB1", "0", "0") + rule("3", "FB1", "B1", "0") + rule("1", "FB2", "0", "0"),
         "Try again.\r\n"},
        {"a default box", rule("2", "Try again", "0", "0"), "Try again.\r\n"},
        {"nothing met", rule("0", "FB1", "0", "0"), ""},
    };
    for (const Case& c : cases) {
        FakePage page = fixturePage();
        // T1 and T4 both belong to FB1 with T3 between them, so the texts must be gathered by box
        // and not by neighbourhood. T2's feedback of 0 ties it to no box. The two lines of T4 join
        // without a break into one text.
        page.texts = {"<id>T1</id><feedback>FB1</feedback><ovString><ovLine>Well done!</ovLine></ovString>",
                      "<id>T2</id><feedback>0</feedback><ovString>The question</ovString>",
                      "<id>T3</id><feedback>FB2</feedback><ovString>Try again.</ovString>",
                      "<id>T4</id><feedback>FB1</feedback><ovString><ovLine>All</ovLine><ovLine> right.</ovLine></ovString>"};
        const pagefeedback::Feedback feedback = pagefeedback::applyFeedbackRules(page, {pageWithRules(c.rules), "", false});
        EXPECT_EQ(feedback.texts, c.texts) << c.what;
        // The empty result also proves that every box was hidden first, since the helper would
        // otherwise return its message.
        EXPECT_EQ(page.boxCallsAfterHidingAll(), "") << c.what << ": leaving the page shows no box";
    }
}

// A page of the older format: each box by its own criterion, only on the Mark button.
TEST(PageFeedback, AnOlderPageShowsBoxesByTheirOwnCriteria)
{
    const auto oldBox = [](const std::string& id, int criterion) {
        return box(id) + "<FeedbackCriteria>" + std::to_string(criterion) + "</FeedbackCriteria>";
    };
    struct Case {
        const char* what;
        std::int32_t total;
        const char* showAll;
        std::string shown;
    };
    // Out of a maximum of 500, a total of 500 meets criterion 0 and a total of 0 meets criterion
    // 1. A total of 300 meets neither, which leaves the box of criterion 4 as the default.
    const Case cases[] = {
        {"full marks: the full-marks box", 500, "0", "+1"},
        {"no box met in pass 0: the default box in pass 1", 300, "0", "+0"},
        {"showing all matches", 0, "1", "+2 +3"},
        {"the first match only", 0, "0", "+2"},
    };
    for (const Case& c : cases) {
        FakePage page;
        page.answers = {{"F1", {500, 0, c.total, "1"}}};
        // Two boxes share criterion 1, so that showing all matches (+2 +3) can be told from
        // stopping at the first (+2).
        page.boxProps = {oldBox("FB1", 4), oldBox("FB2", 0), oldBox("FB3", 1), oldBox("FB4", 1)};
        // The text belongs to the box that full marks show, so in that case a recorded text would
        // be noticed when the page is left.
        page.texts = {"<feedback>FB2</feedback><ovString>Full marks</ovString>"};
        // The rule placed here would show box 0 on every run. The three cases that expect other
        // boxes would fail if it were read.
        const std::string pageText = "<ovQuestion><ShowAllFeedbackMatches>" + std::string(c.showAll) +
                                     "</ShowAllFeedbackMatches><fbRules>" + rule("1", "FB1", "0", "0") +
                                     "</fbRules>" + page.boxProps[1] + "</ovQuestion>";
        pagefeedback::applyFeedbackRules(page, {pageText, "", true});
        EXPECT_EQ(page.boxCallsAfterHidingAll(), c.shown) << c.what << " (its rules are not read)";

        // The copy brings along the calls of the first run, which must be cleared or the helper
        // would read the earlier hiding.
        FakePage leaving = page;
        leaving.calls.clear();
        const pagefeedback::Feedback feedback = pagefeedback::applyFeedbackRules(leaving, {pageText, "", false});
        EXPECT_EQ(leaving.boxCallsAfterHidingAll(), "") << c.what;
        EXPECT_EQ(feedback.texts, "") << c.what << ": an older page records no feedback";
    }
}

TEST(PageFeedback, FeedbackSwitchedOffStillMarksAndPosts)
{
    for (const bool show : {true, false}) {
        FakePage page = fixturePage();
        page.texts = {"<feedback>FB1</feedback><ovString>Well done!</ovString>"};
        // The rule shows its box always and a text is tied to that box, so only the switched-off
        // setting can keep both the boxes and the texts away.
        const pagefeedback::Feedback feedback = pagefeedback::applyFeedbackRules(
            page, {pageWithRules(rule("1", "FB1", "0", "0")), "<TestName>T</TestName><ShowFeedback>0</ShowFeedback>", show});
        const std::vector<std::string> expected = {"F1", "F2", "X1", "B1", "post 400"};
        EXPECT_EQ(page.calls, expected) << "no box is hidden or shown";
        EXPECT_EQ(feedback.texts, "");
        EXPECT_EQ(feedback.marks.score, 400);
    }
}

// Rules and mark records come from a bank, which anyone can alter: rules cut short, far too
// many rules, row lists of thousands of parts, numbers beyond every range and marks at the ends
// of the 32-bit range are evaluated within bounds, under the sanitizers.
TEST(PageFeedback, AlteredRulesAndRecordsNeverLeaveTheirBounds)
{
    // The ids run from FB0 to FB4, so some of the 500 rules name a box that the page does not
    // have.
    std::string manyRules;
    for (int k = 0; k < 500; ++k)
        manyRules += rule("1", "FB" + std::to_string(k % 5), "0", "0");
    std::string longRows = ",";
    for (int k = 0; k < 5000; ++k)
        longRows += std::to_string(k) + ",";
    // Four hundred digits exceed even the range of a double, not just that of an integer.
    const std::string huge(400, '9');
    // The fourth seed is cut inside the closing tag of fb, after the box id. The last has an act
    // too large for 64 bits, followed by a rule that ends within its act.
    const std::vector<std::string> seeds = {
        manyRules,
        rule("0", "FB1", "F1", "3", "", longRows) + rule("0", "FB2", "F1", "2", huge + "-" + huge),
        rule("0", "FB1", "0", "2", "-" + huge + "-" + huge + "." + huge),
        rule("1", "FB1", "0", "0").substr(0, 30),
        "<ovrule><act>99999999999999999999</act><fb>FB1</fb></ovrule><ovrule><act>1",
    };
    // A fixed seed, with remainders taken straight from the generator, gives the same edits on
    // every run, so a failing round can be repeated.
    std::mt19937 random{43};
    // Brackets, separators, digits and letters of the rule tag, so that an edit can produce text
    // that still looks like a rule or a number.
    const std::string alphabet = "<>/,-.0123456789 ovrule";
    for (const std::string& seed : seeds) {
        for (int round = 0; round < 30; ++round) {
            std::string rules = seed;
            std::string records = "<F1><max>" + huge + "</max><total>" + huge + "</total><rowMatched>" + longRows +
                                  "</rowMatched></F1>";
            for (std::string* text : {&rules, &records}) {
                // Between 0 and 7 edits; rounds 0, 8, 16 and 24 use the seed as it stands. The
                // check for an empty text prevents a remainder by zero after erasures.
                for (int edit = 0; edit < round % 8 && !text->empty(); ++edit) {
                    const std::size_t at = random() % text->size();
                    if (random() % 2)
                        (*text)[at] = alphabet[random() % alphabet.size()];
                    else
                        text->erase(at, random() % 20);
                }
            }
            FakePage page = fixturePage();
            page.answers[0].rawRecords = records;
            // F1 must stay the first answer. Its values are added to sums that are still zero, so
            // the plain additions in markAnswer cannot overflow; the later answers go through
            // addRecord.
            page.answers[0].record = {INT32_MAX, INT32_MIN, INT32_MAX, ""};
            // Two buttons with these pairs exceed the 32-bit range in both directions if their
            // bounds are summed without a limit.
            page.answers.push_back({"B2", {0, 0, INT32_MAX, "1"}, {INT32_MAX, INT32_MIN + 1}});
            page.answers.push_back({"B3", {0, 0, INT32_MAX, "1"}, {INT32_MAX, INT32_MIN + 1}});
            const pagefeedback::Feedback feedback =
                pagefeedback::applyFeedbackRules(page, {pageWithRules(rules, round % 13), "", round % 2 == 0});
            // Six answers, one post, four boxes hidden and 41 more make 52, far below the 500
            // calls that the first seed could otherwise cause.
            EXPECT_LE(page.calls.size(), page.answers.size() + 1 + page.boxProps.size() + 41) << "at most 40 rules act";
            EXPECT_EQ(feedback.marks.score, INT32_MAX) << "the sums stay at the end of their range";
            EXPECT_EQ(feedback.marks.maxScore, INT32_MAX);
        }
    }
}

} // namespace pagefeedbacktest
