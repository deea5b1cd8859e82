#pragma once
// Which feedback boxes a marked page shows: its feedback rules evaluated over the page's sums and
// the results records of its answer objects. The editor's preview, the exam program and the web
// test all decide through here, so a candidate sees the feedback the author saw. No user
// interface: the caller hides every box first, then applies the steps in order.

#include "answerrecord.h"
#include "feedbackrules.h"

#include <string_view>
#include <vector>

namespace marking {

// One of the page's feedback box slots, in slot order; a free slot has an empty id.
struct FeedbackBox {
    std::string id;
    std::string name; // FeedbackName
};

// Show (or hide) the box in slot box.
struct BoxStep {
    int box = 0;
    bool show = true;
};

// Whether the rule's criterion holds. ob "0" tests the page's sums (score, maxScore, minScore);
// any other ob tests the record that object wrote into marks.results, and a rule on an object
// without a record (deleted, not marked, or no such id) never holds. crit 0: total equals max;
// 1: total equals min (an object's texts compared); 2: the total in marks is the number in txt,
// or lies within its range taken in either order (a txt without a digit never matches); 3: one
// of the object's matched outcomes is listed in slt (never for the page). Other crits never hold.
bool criterionHolds(const feedbackrules::Rule& rule, const PageMarks& marks);

// The slot of the first box whose id or name equals fb; -1 for none (and for an empty fb).
int findFeedbackBox(const std::vector<FeedbackBox>& boxes, std::string_view fb);

// The steps of the page's rules (at most feedbackrules::maxRules): first every rule in order,
// act 1 always and act 0 and 3 when their criterion holds, show or (act 3) hide their box; act
// -1 (or below) and 2 are passed over, any other act works as 0. When that showed no box, the
// first act-2 rule whose box exists shows it. A rule whose box does not exist does nothing.
std::vector<BoxStep> evaluateFeedbackRules(std::string_view rules, const PageMarks& marks,
                                           const std::vector<FeedbackBox>& boxes);

} // namespace marking
