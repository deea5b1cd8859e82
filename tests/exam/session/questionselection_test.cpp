// The choice of a test's questions from a bank: quotas first, then balanced rounds over the
// categories, with a fixed random source so every draw can be followed by hand.
#include "questionselection.h"

#include "fixedrandom.h"
#include "tagtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using namespace questionselection;

std::string categoryList(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += "<ovCategory>" + name + "</ovCategory>";
    return list;
}

std::string cats(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += "<cat>" + name + "</cat>";
    return text;
}

// The settings' references: pre-test pages first (no categories), then one per question.
std::string references(int preTestPages, const std::vector<std::string>& questionCats)
{
    std::string refs;
    for (int k = 0; k < preTestPages; ++k)
        refs += "<ovQuestionRef><Categories></Categories></ovQuestionRef>";
    for (const std::string& c : questionCats)
        refs += "<ovQuestionRef><x>1</x><Categories>" + c + "</Categories></ovQuestionRef>";
    return "<questionFiles>" + refs + "</questionFiles>";
}

std::vector<int> choose(const std::string& categories, const std::vector<std::string>& questionCats, int testSize,
                        bool randomOrder)
{
    Categories made = readCategories(categories);
    const int lastInBank = static_cast<int>(questionCats.size()) - 1;
    fillPools(made, questionCategoryTexts(references(2, questionCats), 2), lastInBank);
    return chooseQuestions(std::move(made), testSize - 1, lastInBank, randomOrder, platform::randomSource());
}

// Ten questions: 0-3 Algebra (3), 4-6 Geometry, 7-9 in no category.
const std::vector<std::string> tenQuestions = {
    cats({"Algebra (3)"}), cats({"Algebra (3)"}), cats({"Algebra (3)"}), cats({"Algebra (3)"}),
    cats({"Geometry"}),    cats({"Geometry"}),    cats({"Geometry"}),    "",
    "",                    "",
};
const std::string algebraAndGeometry = categoryList({"Algebra (3)", "Geometry"});

TEST(QuestionSelection, QuotaNamesAndTheirNumbers)
{
    const struct {
        const char* name;
        int quota;
        bool marks;
    } rows[] = {
        {"Algebra (3)", 3, true},      {"Algebra (12)", 12, true},   {"Algebra (1234)", 1234, true},
        {"Algebra (12345)", 1234, true}, // five digits: only four are read
        {"Algebra (x)", 0, true},      {"Algebra ()", 0, true},      {"Algebra (-4)", 0, true},
        {"Algebra (3) extra", 0, true}, {"Algebra", 0, false},       {"Algebra )3(", 0, false},
        {"(7)", 7, true},
    };
    for (const auto& row : rows) {
        bool marks = !row.marks;
        EXPECT_EQ(quotaOf(row.name, marks), row.quota) << row.name;
        EXPECT_EQ(marks, row.marks) << row.name;
    }
}

// The quota phase draws three Algebra questions; the rounds then take No Category, Algebra,
// Geometry in turn. Always drawing the first of a pool makes the choice predictable.
TEST(QuestionSelection, QuotasThenRoundsInBankOrderOrAsDrawn)
{
    testenv::FixedRandom first([](std::uint32_t) { return 0u; });
    EXPECT_EQ(choose(algebraAndGeometry, tenQuestions, 5, false), (std::vector<int>{0, 1, 2, 3, 7}));
    EXPECT_EQ(choose(algebraAndGeometry, tenQuestions, 5, true), (std::vector<int>{0, 1, 2, 7, 3}));
    EXPECT_EQ(choose(algebraAndGeometry, tenQuestions, 7, true), (std::vector<int>{0, 1, 2, 7, 3, 4, 8}));

    // Drawing the last of each pool: Algebra gives 3, 2, 1; the round No Category 9, Algebra 0.
    testenv::FixedRandom last([](std::uint32_t bound) { return bound - 1; });
    EXPECT_EQ(choose(algebraAndGeometry, tenQuestions, 5, true), (std::vector<int>{3, 2, 1, 9, 0}));
}

// A question in Algebra and Geometry leaves both pools when drawn: a test of every question
// but one never holds it twice.
TEST(QuestionSelection, AQuestionOfTwoCategoriesIsDrawnOnce)
{
    std::vector<std::string> questions = tenQuestions;
    questions[0] = cats({"Algebra (3)", "Geometry"});
    for (const std::uint32_t pick : {0u, 1u, 5u, 7u}) {
        testenv::FixedRandom random([pick](std::uint32_t) { return pick; });
        std::vector<int> chosen = choose(algebraAndGeometry, questions, 9, true);
        ASSERT_EQ(chosen.size(), 9u);
        std::sort(chosen.begin(), chosen.end());
        EXPECT_EQ(std::adjacent_find(chosen.begin(), chosen.end()), chosen.end()) << "pick " << pick;
    }
}

// "Algebra (x)" marks the test as having quotas but takes nothing before the rounds.
TEST(QuestionSelection, BracketWithoutANumberTakesPartOnlyInTheRounds)
{
    testenv::FixedRandom first([](std::uint32_t) { return 0u; });
    std::vector<std::string> questions(10, "");
    for (int k = 5; k < 10; ++k)
        questions[static_cast<std::size_t>(k)] = cats({"Algebra (x)"});
    const Categories made = readCategories(categoryList({"Algebra (x)"}));
    EXPECT_TRUE(made.hasQuotas);
    EXPECT_EQ(made.list[1].quota, 0);
    EXPECT_EQ(choose(categoryList({"Algebra (x)"}), questions, 4, true), (std::vector<int>{0, 5, 1, 6}));
}

// Categories after the 29th are ignored: their questions fall to No Category.
TEST(QuestionSelection, CategoriesAfterThe29thAreIgnored)
{
    std::vector<std::string> names;
    for (int k = 1; k <= 40; ++k)
        names.push_back("C" + std::to_string(k) + " (1)");
    const Categories made = readCategories(categoryList(names));
    ASSERT_EQ(made.list.size(), 30u);
    EXPECT_EQ(made.list[29].name, "C29 (1)");

    Categories filled = made;
    fillPools(filled, {cats({"C29 (1)"}), cats({"C30 (1)"}), cats({"C40 (1)"})}, 2);
    EXPECT_EQ(filled.list[29].pool, std::vector<int>{0});
    EXPECT_EQ(filled.list[0].pool, (std::vector<int>{1, 2}));

    // An empty entry is no category and hides none after it, as in the results.
    const Categories skipping = readCategories(categoryList({"A", "", "B"}));
    ASSERT_EQ(skipping.list.size(), 3u);
    EXPECT_EQ(skipping.list[2].name, "B");
}

// 0, missing or too many questions per test take every question: in bank order, or shuffled
// over every position, the last one included.
TEST(QuestionSelection, EveryQuestionInOrderOrShuffledOverAllPositions)
{
    std::vector<int> inOrder(10);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    testenv::FixedRandom last([](std::uint32_t bound) { return bound - 1; });
    EXPECT_EQ(choose("", tenQuestions, 10, false), inOrder);
    EXPECT_EQ(choose("", tenQuestions, 10, true), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));

    // Each position draws from what is left: a draw of 1 moves every question along by one,
    // and the last position gets what remains.
    testenv::FixedRandom second([](std::uint32_t) { return 1u; });
    EXPECT_EQ(chooseQuestions(readCategories(""), 4, 4, true, platform::randomSource()),
              (std::vector<int>{1, 2, 3, 4, 0}));
}

// Settings are outside input: a test larger than the bank, references beyond it and numbers
// below zero never give a question outside the bank.
TEST(QuestionSelection, ChoicesStayInsideTheBank)
{
    testenv::FixedRandom random([](std::uint32_t bound) { return bound / 2; });
    Categories made = readCategories(algebraAndGeometry);
    // Fifteen references for a bank of four questions.
    const TextList many(std::vector<std::string>(15, cats({"Geometry"})));
    fillPools(made, many, 3);
    for (const Category& slot : made.list)
        for (const int n : slot.pool)
            EXPECT_LE(n, 3);
    EXPECT_EQ(chooseQuestions(made, 2, 3, false, platform::randomSource()).size(), 3u);
    EXPECT_TRUE(chooseQuestions(made, 5, -1, false, platform::randomSource()).empty());

    // Fewer references than questions: the rest belong to No Category and can be drawn.
    Categories few = readCategories(algebraAndGeometry);
    fillPools(few, {cats({"Geometry"})}, 5);
    EXPECT_EQ(few.list[0].pool, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(chooseQuestions(few, 3, 5, false, platform::randomSource()).size(), 4u);

    // A reference list without its end yields what was complete.
    EXPECT_EQ(questionCategoryTexts("<ovQuestionRef><Categories>a</Categories></ovQuestionRef><ovQuestionRef>b", 0),
              TextList{"a"});
    EXPECT_TRUE(questionCategoryTexts(references(3, {"x"}), 5).empty());
}

// The references read as element searches read them: each reference from the end of the last
// one on, and its first Categories element, on texts full of stray and nested markers.
TEST(QuestionSelection, CategoryTextsReadAsElementSearchesOnAnyText)
{
    const auto searched = [](std::string_view settings, int preTestPages) {
        std::vector<std::string> texts;
        std::size_t at = 0;
        for (int k = 0; k < preTestPages; ++k)
            if (!nextElement(settings, "ovQuestionRef", at))
                return texts;
        while (const auto reference = nextElement(settings, "ovQuestionRef", at))
            texts.emplace_back(getTagView(*reference, "Categories"));
        return texts;
    };
    const char* const fragments[] = {"<ovQuestionRef>", "</ovQuestionRef>", "<Categories>", "</Categories>",
                                  "<cat>a</cat>", "x", "<", ">", "</"};
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        std::string settings;
        for (unsigned k = random() % 14; k > 0; --k)
            settings += fragments[random() % std::size(fragments)];
        for (int preTestPages = 0; preTestPages < 3; ++preTestPages)
            ASSERT_EQ(questionCategoryTexts(settings, preTestPages), TextList(searched(settings, preTestPages)))
                << settings << " after " << preTestPages;
    }
}

} // namespace
