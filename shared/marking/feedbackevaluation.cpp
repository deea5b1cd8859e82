/*
 * Turns the page's rules text into an ordered list of show and hide steps. evaluateFeedbackRules
 * cuts and reads the rules once, then goes over them up to twice: first for the rules that act by
 * themselves, then, when no box was shown, for a default rule. criterionHolds sends a rule either
 * to the page's sums or to the record of one answer object, and both paths share inRange for
 * totals in marks. Nothing is kept between calls.
 */
#include "feedbackevaluation.h"

#include "decimal12.h"
#include "integertext.h"
#include "tagtext.h"

#include <algorithm>

namespace marking {
namespace {

using namespace feedbackrules;

constexpr std::string_view wholePage = "0";
constexpr int noneChosen = -1;
constexpr int maxOutcomePieces = 200;
constexpr std::int64_t hundredthsPerMark = 100;

// Text that is no number becomes -1, which makes a rule idle when it is the action and never holds
// when it is the criterion.
int numberOf(const std::string& value)
{
    return readInt32(value).value_or(noneChosen);
}

// A total (hundredths, as text) in marks, as a count of 10^-12; none when it is no number.
std::int64_t marksOf(std::string_view hundredths)
{
    // The none value is passed on undivided, since a hundredth of it would look like a real total.
    // "250" is read as 250 × 10^12 and becomes 2.5 × 10^12, that is 2.5 marks.
    const std::int64_t value = parseDecimal12(hundredths);
    return value == decimal12None ? decimal12None : value / hundredthsPerMark;
}

bool inRange(std::string_view total, std::string_view txt)
{
    const std::int64_t value = marksOf(total);
    if (value == decimal12None || std::none_of(txt.begin(), txt.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    std::int64_t low = 0;
    std::int64_t high = 0;
    if (parseNumberRange(txt, low, high))
        return value >= std::min(low, high) && value <= std::max(low, high);
    return low != decimal12None && value == low;
}

// Every piece of rowMatched between commas, the one after the last comma too: a text field
// writes ",1,4", whose last match must count as much as its first.
bool rowListed(std::string_view rowMatched, std::string_view slt)
{
    std::size_t start = 0;
    for (int piece = 0; piece < maxOutcomePieces && start <= rowMatched.size(); ++piece) {
        const std::size_t comma = std::min(rowMatched.find(',', start), rowMatched.size());
        // The commas make whole entries match: piece "1" is sought as ",1,", which is in ",1,4,"
        // but not in ",11,".
        const std::string listed = "," + std::string(rowMatched.substr(start, comma - start)) + ",";
        if (slt.find(listed) != std::string_view::npos)
            return true;
        start = comma + 1;
    }
    return false;
}

bool pageCriterionHolds(const Rule& rule, const PageMarks& marks)
{
    switch (numberOf(rule.crit)) {
    case totalIsMaximum:
        return marks.score == marks.maxScore;
    case totalIsMinimum:
        return marks.score == marks.minScore;
    case totalInRange:
        return inRange(std::to_string(marks.score), rule.txt);
    default:
        return false;
    }
}

bool objectCriterionHolds(const Rule& rule, std::string_view record)
{
    switch (numberOf(rule.crit)) {
    case totalIsMaximum:
        return getTag(record, "total") == getTag(record, "max");
    case totalIsMinimum:
        return getTag(record, "total") == getTag(record, "min");
    case totalInRange:
        return inRange(getTag(record, "total"), rule.txt);
    case outcomeListed:
        return rowListed(getTag(record, "rowMatched"), rule.slt);
    default:
        return false;
    }
}

} // namespace

bool criterionHolds(const Rule& rule, const PageMarks& marks)
{
    if (rule.ob == wholePage)
        return pageCriterionHolds(rule, marks);
    // An empty record must fail here: its total and max would both read as empty texts and compare
    // equal.
    const std::string record = rule.ob.empty() ? std::string() : getTag(marks.results, rule.ob);
    return !record.empty() && objectCriterionHolds(rule, record);
}

int findFeedbackBox(const std::vector<FeedbackBox>& boxes, std::string_view fb)
{
    // Free slots have an empty id, so an empty fb would otherwise pick the first of them.
    if (fb.empty())
        return -1;
    const auto found =
        std::find_if(boxes.begin(), boxes.end(), [fb](const FeedbackBox& box) { return box.id == fb || box.name == fb; });
    return found == boxes.end() ? -1 : static_cast<int>(found - boxes.begin());
}

std::vector<BoxStep> evaluateFeedbackRules(std::string_view rules, const PageMarks& marks,
                                           const std::vector<FeedbackBox>& boxes)
{
    std::vector<Rule> cut;
    for (const std::string& inner : cutRules(std::string(rules)))
        cut.push_back(readRule(inner));

    std::vector<BoxStep> steps;
    bool shown = false;
    for (const Rule& rule : cut) {
        const int act = numberOf(rule.act);
        if (act < 0 || act == showByDefault)
            continue;
        if (act != showAlways && !criterionHolds(rule, marks))
            continue;
        const int box = findFeedbackBox(boxes, rule.fb);
        if (box < 0)
            continue;
        // Hiding is a step too but does not set shown, so a page whose rules only hid boxes still
        // gets its default box.
        steps.push_back({box, act != hideWhenHolds});
        shown = shown || act != hideWhenHolds;
    }
    if (shown)
        return steps;
    // The default's step comes after any hide steps, so it wins even when one of them names the
    // same box. A default rule whose box is missing is passed over and the next one tried.
    for (const Rule& rule : cut) {
        const int box = numberOf(rule.act) == showByDefault ? findFeedbackBox(boxes, rule.fb) : -1;
        if (box >= 0) {
            steps.push_back({box, true});
            break;
        }
    }
    return steps;
}

} // namespace marking
