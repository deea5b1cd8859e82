#pragma once
// When a feedback box is shown by its own criterion after the candidate pressed Mark. The page's
// marking asks every box in order with defaultPass false, then, when none was shown, every box
// again with defaultPass true: criterion 4 is the box for when no other matched, criterion 5 a
// box shown every time.

#include <cstdint>
#include <string_view>

namespace marking {

struct FeedbackPass {
    // The page's sums, in hundredths.
    std::int32_t total = 0;
    std::int32_t min = 0;
    std::int32_t max = 0;
    // The second pass.
    bool defaultPass = false;
    // A box was shown earlier in this marking.
    bool alreadyShown = false;
    // The page's ShowAllFeedbackMatches is not 0.
    bool showAll = false;
};

// Whether the box (its property text) is shown in this pass.
bool feedbackCriterionHolds(std::string_view boxProps, const FeedbackPass& pass);

} // namespace marking
