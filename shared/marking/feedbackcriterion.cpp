/*
 * Decides from a box's property text and the page's sums whether the box is shown in the current
 * pass, comparing in hundredths throughout.
 */
#include "feedbackcriterion.h"

#include "hundredths.h"
#include "tagtext.h"

#include <algorithm>

namespace marking {
namespace {

enum Criterion { full = 0, least = 1, exactly = 2, within = 3, otherwise = 4, always = 5 };

} // namespace

bool feedbackCriterionHolds(std::string_view boxProps, const FeedbackPass& pass)
{
    const std::int32_t criterion = getTagInt(boxProps, "FeedbackCriteria", full);
    // Once a box has been shown, only criterion 5 gets past this test, unless showAll lets every
    // box be judged on its own.
    if (!pass.showAll && pass.alreadyShown && criterion != always)
        return false;
    const auto score = [boxProps](const char* tag) { return hundredthsOf(getTag(boxProps, tag)); };
    switch (criterion) {
    case full:
        return pass.total == pass.max;
    case least:
        return pass.total == pass.min;
    case exactly:
        return pass.total == score("FeedbackScoreMatch");
    case within: {
        const std::int32_t first = score("FeedbackScoreMin");
        const std::int32_t second = score("FeedbackScoreMax");
        // The two bounds may be stored in either order: 5 and 2 accept a total of 300 just as 2
        // and 5 do.
        return pass.total >= std::min(first, second) && pass.total <= std::max(first, second);
    }
    case otherwise:
        return pass.defaultPass;
    case always:
        return true;
    default:
        return false;
    }
}

} // namespace marking
