// The page's own sums and its feedback, as every marking of a page on screen must give them: the
// shared fixture (fixtures/feedbackcases.tsv) run through the marking library, and rules and
// results texts that no editor wrote.
#include "feedbackcases.h"

#include "buttonmarking.h"
#include "feedbackevaluation.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using feedbackcases::describe;

// Writes a list of steps as one string, so that a failed comparison prints the whole sequence: box
// 2 shown and then box 0 hidden gives "+2 -0". Two lists match only when they name the same boxes,
// with the same signs, in the same order.
std::string stepsText(const std::vector<marking::BoxStep>& steps)
{
    std::string text;
    // The blank goes before a step, not after it, and is left out while the text is still empty,
    // so no steps give an empty string.
    for (const marking::BoxStep& step : steps)
        text += (text.empty() ? "" : " ") + std::string(step.show ? "+" : "-") + std::to_string(step.box);
    return text;
}

// The tests of this suite share one parsed fixture through a static pointer. They must treat it as
// read-only, since a change made by one test would reach the tests that run after it.
class FeedbackCases : public testing::Test {
protected:
    static void SetUpTestSuite() { cases = new feedbackcases::Cases(feedbackcases::fixtureCases()); }
    static void TearDownTestSuite()
    {
        delete cases;
        // Cleared so that no pointer to the deleted cases stays behind; the next set-up fills it
        // again.
        cases = nullptr;
    }
    static feedbackcases::Cases* cases;
};
feedbackcases::Cases* FeedbackCases::cases = nullptr;

TEST_F(FeedbackCases, TheSelectButtonsAddTheirBoundsUnderThePageLimit)
{
    // Without this check an empty list would let the loop pass with nothing compared.
    ASSERT_FALSE(cases->bounds.empty());
    for (const feedbackcases::BoundsCase& c : cases->bounds) {
        // The function adds to the sums it is given, so both start at 0 here and end as the
        // buttons' part alone.
        std::int32_t max = 0;
        std::int32_t min = 0;
        marking::addSelectionBounds(max, min, c.pairs, marking::pageSelectionLimit(c.numSelections));
        EXPECT_EQ(max, c.bounds.max) << describe(c.line, c.name);
        EXPECT_EQ(min, c.bounds.min) << describe(c.line, c.name);
    }
}

TEST_F(FeedbackCases, EveryCriterionHoldsOrFailsAsWritten)
{
    // Counted over all pages, because a single page may hold no criteria. Only a fixture without
    // any makes the test fail.
    std::size_t tried = 0;
    for (const feedbackcases::PageCase& page : cases->pages) {
        for (const feedbackcases::CriterionCase& c : page.criteria) {
            EXPECT_EQ(marking::criterionHolds(c.rule, page.marks), c.holds)
                << describe(c.line, page.name) << ": ob \"" << c.rule.ob << "\" crit \"" << c.rule.crit << "\" txt \""
                << c.rule.txt << "\" slt \"" << c.rule.slt << "\"";
            ++tried;
        }
    }
    EXPECT_GT(tried, 0u) << "the fixture holds criteria";
}

TEST_F(FeedbackCases, EveryRulesTextShowsAndHidesItsBoxesInOrder)
{
    std::size_t tried = 0;
    for (const feedbackcases::PageCase& page : cases->pages) {
        for (const feedbackcases::RulesCase& c : page.rules) {
            // The rules run against the marks and boxes of the page they stand under, and each
            // step names its box by its index in that page's list.
            const std::vector<marking::BoxStep> steps = marking::evaluateFeedbackRules(c.rules, page.marks, page.boxes);
            EXPECT_EQ(stepsText(steps), stepsText(c.steps)) << describe(c.line, page.name);
            ++tried;
        }
    }
    EXPECT_GT(tried, 0u) << "the fixture holds rules";
}

// The other runners read the file through the same reader: a slip in the fixture must name its
// line rather than run fewer cases.
TEST(FeedbackCaseReader, AMalformedLineNamesItself)
{
    // Each text has one slip: a criterion with no page before it, a step whose box is no number, a
    // word other than an outcome, a pair written "100-0", and an unknown kind of line. The check
    // covers the type of the exception, not its message.
    const char* broken[] = {
        "criterion\t0\t0\t\"\"\t\"\"\tholds\n",
        "page\tp\t0\t0\t0\t\"\"\nrules\t\"\"\t+x\n",
        "page\tp\t0\t0\t0\t\"\"\ncriterion\t0\t0\t\"\"\t\"\"\tmaybe\n",
        "bounds\tb\t1\t100-0\t100\t0\n",
        "page\tp\t0\t0\t0\t\"\"\nshows\t+0\n",
    };
    for (const char* text : broken)
        EXPECT_THROW(feedbackcases::readCases(text), std::runtime_error) << text;
    // A well-formed text shows how columns map to members: maxScore is the 2, and "FB1|One" splits
    // into an id and a name. The quoted empty box still takes index 1, so FB2 stands at index 2
    // and the list has three entries.
    const feedbackcases::Cases read = feedbackcases::readCases("page\tp\t1\t2\t3\t<B><total>1</total></B>\n"
                                                              "boxes\tFB1|One\t\"\"\tFB2\n");
    ASSERT_EQ(read.pages.size(), 1u);
    EXPECT_EQ(read.pages[0].marks.maxScore, 2);
    ASSERT_EQ(read.pages[0].boxes.size(), 3u);
    EXPECT_EQ(read.pages[0].boxes[0].name, "One");
    EXPECT_EQ(read.pages[0].boxes[1].id, "") << "a free slot";
}

// Rules and results texts come from page files that anyone can edit: cut, doubled and altered
// ones must give steps only for slots that exist, never more than one per rule and a default.
TEST_F(FeedbackCases, MutatedRulesAndResultsNeverStepOutsideTheBoxes)
{
    // The fixed seed gives the same edits on every run over the same fixture, so a failure can be
    // repeated.
    std::mt19937 random{5};
    // These characters occur in tags, numbers and ids, so a replaced character often leaves a text
    // that is almost a rule rather than plain noise.
    const std::string alphabet = "<>/,-.0123456789 abtovrFB";
    for (const feedbackcases::PageCase& page : cases->pages) {
        for (const feedbackcases::RulesCase& c : page.rules) {
            for (int round = 0; round < 40; ++round) {
                std::string rules = c.rules;
                // Rules and marks are copied afresh each round: edits do not pile up from round to
                // round, and the shared cases stay as they were read.
                marking::PageMarks marks = page.marks;
                for (std::string* text : {&rules, &marks.results}) {
                    // An erase may use up the text, and the loop must then stop, since the
                    // position below is taken modulo the text's size.
                    for (int edit = 0; edit < 6 && !text->empty(); ++edit) {
                        const std::size_t at = random() % text->size();
                        switch (random() % 3) {
                        case 0:
                            (*text)[at] = alphabet[random() % alphabet.size()];
                            break;
                        case 1:
                            // Removes 0 to 11 characters; erase stops at the end of the text when
                            // fewer are left.
                            text->erase(at, random() % 12);
                            break;
                        default:
                            // Doubles a piece of up to 39 characters in place. substr returns a
                            // copy, so inserting into the same string does not disturb the piece.
                            text->insert(at, text->substr(at, random() % 40));
                        }
                    }
                }
                const auto steps = marking::evaluateFeedbackRules(rules, marks, page.boxes);
                EXPECT_LE(steps.size(), std::size_t(feedbackrules::maxRules) + 1) << describe(c.line, page.name);
                for (const marking::BoxStep& step : steps) {
                    ASSERT_GE(step.box, 0);
                    ASSERT_LT(step.box, static_cast<int>(page.boxes.size()));
                }
            }
        }
    }
}

} // namespace
