/*
 * Turns a test's category list and the bank's question references into the bank numbers to
 * present. readCategories makes the slots with their quotas, questionCategoryTexts reads which
 * categories each question names, fillPools joins the two, and chooseQuestions draws from the
 * pools. The order matters: fillPools needs the slots in place with empty pools, and the draw
 * needs the pools filled.
 */
#include "questionselection.h"

#include "integertext.h"
#include "markerwalk.h"
#include "tagtext.h"
#include "testmarking.h"

#include <algorithm>
#include <numeric>

namespace questionselection {

namespace {

constexpr std::size_t quotaCharacters = 5;
// A round takes at least one question while some pool still holds one, so 1000 rounds are enough
// for maxQuestions. When the pools run dry early, this bound is what ends the loop.
constexpr int maxRounds = 1000;

// The list must not be empty, since the drawn index is used unchecked. Erasing in place, rather
// than swapping with the last entry, keeps the rest in order, which the binary search in
// takeFromPools relies on.
int draw(std::vector<int>& list, platform::RandomSource& random)
{
    const auto index = random.below(static_cast<std::uint32_t>(list.size()));
    const int drawn = list[index];
    list.erase(list.begin() + index);
    return drawn;
}

// A drawn question leaves every pool, so a question of two categories is taken once. Pools are
// filled in bank order and only lose questions, so each stays sorted.
void takeFromPools(Categories& categories, int question)
{
    for (Category& slot : categories.list) {
        const auto at = std::lower_bound(slot.pool.begin(), slot.pool.end(), question);
        if (at != slot.pool.end() && *at == question)
            slot.pool.erase(at);
    }
}

} // namespace

// Only the first "(" and the first ")" count, so "a) b (5)" marks no quota: its ")" comes first.
int quotaOf(std::string_view name, bool& marksQuotas)
{
    const std::size_t open = name.find('(');
    const std::size_t close = name.find(')');
    marksQuotas = open != std::string_view::npos && close != std::string_view::npos && close > open;
    if (!marksQuotas)
        return 0;
    // For "Law (12)" this takes "12)", and dropping the last character leaves "12".
    std::string_view digits = name.substr(open + 1, quotaCharacters);
    digits.remove_suffix(std::min<std::size_t>(1, digits.size()));
    return std::max(0, readInt32(digits).value_or(0));
}

Categories readCategories(std::string_view ovCategories)
{
    Categories categories;
    categories.list.push_back({"No Category", 0, {}});
    for (std::string& name : testmarking::categoryNames(ovCategories)) {
        if (categories.list.size() == maxSlots)
            break;
        bool marksQuotas = false;
        // The quota has to be read before the push below moves the name away.
        const int quota = quotaOf(name, marksQuotas);
        categories.hasQuotas = categories.hasQuotas || marksQuotas;
        categories.list.push_back({std::move(name), quota, {}});
    }
    return categories;
}

TextList questionCategoryTexts(std::string_view settings, int preTestPages)
{
    // One walk over the markers reads every reference and its Categories element: a search per
    // reference would cross the text between them twice more.
    constexpr std::size_t none = std::string_view::npos;
    TextList texts;
    int skipped = 0;
    std::size_t referenceStart = none; // where the value of the open reference starts
    std::size_t categoriesOpen = none;
    std::size_t categoriesClose = none;
    markerwalk::forEachMarker(settings, [&](std::size_t place, std::string_view body) {
        if (referenceStart == none) {
            if (markerwalk::opens(body, "ovQuestionRef") && texts.size() < static_cast<std::size_t>(maxQuestions)) {
                // The 2 is for the "<" and ">" around the body: a marker at 10 with the 13
                // characters of ovQuestionRef has its value start at 25.
                referenceStart = place + body.size() + 2;
                categoriesOpen = categoriesClose = none;
            }
        } else if (markerwalk::closes(body, "ovQuestionRef")) {
            if (skipped < preTestPages) {
                ++skipped;
            } else {
                // Places count from the start of the settings, but elementValue gets only the
                // reference's value, so they are shifted to match; none stays none.
                const auto inReference = [&](std::size_t at) { return at == none ? none : at - referenceStart; };
                texts.push_back(markerwalk::elementValue(settings.substr(referenceStart, place - referenceStart),
                                                         "Categories", inReference(categoriesOpen),
                                                         inReference(categoriesClose)));
            }
            referenceStart = none;
        } else if (categoriesOpen == none && markerwalk::opens(body, "Categories")) {
            categoriesOpen = place;
        } else if (categoriesClose == none && markerwalk::closes(body, "Categories")) {
            categoriesClose = place;
        }
    });
    return texts;
}

// Pools are appended to, not cleared, so they must come in empty: takeFromPools removes one copy
// of a number, and a second copy could be drawn again.
void fillPools(Categories& categories, const TextList& categoryTexts, int lastInBank)
{
    const int last = std::min(lastInBank, maxQuestions - 1);
    std::vector<std::string> elements(categories.list.size());
    // The whole element is searched for, so a category "Law" does not match a question's "<cat>Law
    // 2</cat>".
    for (std::size_t slot = 1; slot < categories.list.size(); ++slot)
        elements[slot] = "<cat>" + categories.list[slot].name + "</cat>";
    for (int n = 0; n <= last; ++n) {
        const auto number = static_cast<std::size_t>(n);
        const std::string_view text = number < categoryTexts.size() ? categoryTexts[number] : "";
        bool named = false;
        for (std::size_t slot = 1; slot < categories.list.size(); ++slot) {
            if (text.find(elements[slot]) != std::string_view::npos) {
                categories.list[slot].pool.push_back(n);
                named = true;
            }
        }
        if (!named)
            categories.list[0].pool.push_back(n);
    }
}

// The categories are taken by value, so the draws use up a copy and the caller's pools stay full.
// The result is shorter than asked for when the pools hold too few questions.
std::vector<int> chooseQuestions(Categories categories, int lastQuestion, int lastInBank, bool randomOrder,
                                 platform::RandomSource& random)
{
    // The bank is bounded first because it is the upper limit of the next clamp. A last question
    // of -1 makes wanted 0.
    lastInBank = std::clamp(lastInBank, -1, maxQuestions - 1);
    lastQuestion = std::clamp(lastQuestion, -1, lastInBank);
    const auto wanted = static_cast<std::size_t>(lastQuestion + 1);
    std::vector<int> chosen;
    if (lastQuestion == lastInBank) {
        chosen.resize(wanted);
        std::iota(chosen.begin(), chosen.end(), 0);
        if (randomOrder) {
            std::vector<int> left = chosen;
            for (int& position : chosen)
                position = draw(left, random);
        }
        return chosen;
    }

    const auto drawFrom = [&](Category& slot) {
        const int question = draw(slot.pool, random);
        takeFromPools(categories, question);
        chosen.push_back(question);
    };
    if (categories.hasQuotas) {
        // Earlier slots are served first: with 5 questions wanted and quotas of 3 and 4, the first
        // gives 3 and the second only 2.
        for (std::size_t s = 1; s < categories.list.size(); ++s) {
            Category& slot = categories.list[s];
            for (int taken = 0; taken < slot.quota && !slot.pool.empty() && chosen.size() < wanted; ++taken)
                drawFrom(slot);
        }
    }
    for (int round = 0; round < maxRounds && chosen.size() < wanted; ++round) {
        for (Category& slot : categories.list) {
            if (!slot.pool.empty() && chosen.size() < wanted)
                drawFrom(slot);
        }
    }
    if (!randomOrder)
        std::sort(chosen.begin(), chosen.end());
    return chosen;
}

} // namespace questionselection
