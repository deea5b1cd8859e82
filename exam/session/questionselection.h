#pragma once
// Which bank questions a candidate gets and in which order: the test's categories with their
// quotas, each question's pools, and the draw. The bank's settings are outside input, so every
// number taken from them is bounded and no chosen number ever leaves the bank.

#include "randomsource.h"
#include "textlist.h"

#include <string>
#include <string_view>
#include <vector>

namespace questionselection {

// A category of the test: its name as the questions name it (a quota bracket included), how many
// of its questions a test takes first, and the bank questions not drawn yet.
struct Category {
    std::string name;
    int quota = 0;
    std::vector<int> pool; // in bank order
};

struct Categories {
    std::vector<Category> list; // slot 0 is "No Category"; at most 30 in all
    bool hasQuotas = false;      // some name holds a bracket, a number in it or not
};

inline constexpr std::size_t maxSlots = 30;
inline constexpr int maxQuestions = 1000;

// The list of the ovCategories text (its names as marking reads them), pools empty; named ones
// after the 29th are ignored.
Categories readCategories(std::string_view ovCategories);

// The quota written into a category name: the whole number in the bracket that ends the name
// (up to four digits); 0 for any other bracket or none. marksQuotas tells whether the name holds
// a bracket pair at all.
int quotaOf(std::string_view name, bool& marksQuotas);

// The Categories text of each bank question, by bank number, from the settings' ovQuestionRef
// elements: the first preTestPages of them belong to pre-test pages and are skipped. At most
// maxQuestions texts.
TextList questionCategoryTexts(std::string_view settings, int preTestPages);

// Puts bank questions 0 to lastInBank into the pools of the named list their categories text
// names, or into No Category's when it names none of them. A question without a categories
// text (the bank lists fewer references than pages) belongs to No Category.
void fillPools(Categories& categories, const TextList& categoryTexts, int lastInBank);

// The bank numbers of the test's positions 0 to lastQuestion. With lastQuestion equal to
// lastInBank every question is taken (in bank order, or shuffled over all positions); otherwise
// the quotas are met first, then each slot in turn gives one question a round, and the choice is
// sorted unless randomOrder. A drawn question leaves every pool.
std::vector<int> chooseQuestions(Categories categories, int lastQuestion, int lastInBank, bool randomOrder,
                                 platform::RandomSource& random);

} // namespace questionselection
