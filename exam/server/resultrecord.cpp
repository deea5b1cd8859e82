/*
 * Builds the text record of an exam attempt from its answers, marks and times. The elements up to
 * the display rules are joined first and have their line breaks replaced; the total, percentages,
 * times and categories follow. Lists are read through lookups that give an empty text or 0 past
 * their end, so a short list leaves blanks and does not stop the record. One function turns answer
 * elements back into comma-separated text.
 */
#include "resultrecord.h"

#include "hundredths.h"

#include <algorithm>

namespace resultrecord {

namespace {

constexpr std::string_view lineBreak = "\r\n";
constexpr std::string_view lineBreakStandIn = "ovCgrRtrn";

std::string element(std::string_view name, std::string_view value)
{
    std::string text;
    text.reserve(name.size() * 2 + value.size() + 5);
    text.append("<").append(name).append(">").append(value).append("</").append(name).append(">");
    return text;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

const std::string& entryAt(std::span<const std::string> lists, std::size_t at)
{
    // Static, so that the reference returned for a missing entry stays valid after the call.
    static const std::string none;
    return at < lists.size() ? lists[at] : none;
}

std::int64_t markAt(std::span<const std::int32_t> marks, int at)
{
    return at >= 0 && static_cast<std::size_t>(at) < marks.size() ? marks[static_cast<std::size_t>(at)] : 0;
}

std::string percentage(std::int64_t total, std::int64_t base)
{
    // The factor 10000 gives hundredths of a percent: 750 of 1000 becomes 7500. The division drops
    // the remainder, so 100 of 300 gives 3333.
    return base == 0 ? "0.00" : hundredthsText64(total * 10000 / base);
}

std::string failedQuestions(const Attempt& attempt)
{
    std::string fails;
    for (const int n : attempt.presented) {
        const std::int64_t maximum = markAt(attempt.questionMaxima, n);
        // A question without a maximum cannot fail. Question 3 with 150 of 200 adds "<f3>", which
        // gets no end tag.
        if (maximum != 0 && markAt(attempt.questionTotals, n) < maximum)
            fails += "<f" + std::to_string(n) + ">";
    }
    return fails;
}

std::vector<std::int64_t> categoryTotalsOf(const Attempt& attempt)
{
    std::vector<std::int64_t> totals(attempt.categories.size(), 0);
    for (const int n : attempt.presented) {
        const std::string& categories = entryAt(attempt.questionCategories, static_cast<std::size_t>(n));
        for (std::size_t c = 0; c < attempt.categories.size(); ++c) {
            // The tags are part of the search, so category "Law" does not match "Lawyer". A
            // question in two categories adds its marks to both.
            if (categories.find("<cat>" + attempt.categories[c].name + "</cat>") != std::string::npos)
                totals[c] += markAt(attempt.questionTotals, n);
        }
    }
    return totals;
}

} // namespace

// Entries missing from the lists still take their place: "1" and "2,3" with a count of 3 give
// "[[1],[2,3],[]]".
std::string answerListValue(std::span<const std::string> lists, int count)
{
    std::string value = "[";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            value += ',';
        value.append("[").append(entryAt(lists, static_cast<std::size_t>(i))).append("]");
    }
    return value + "]";
}

std::string answerElements(std::span<const std::string> lists, int count)
{
    std::string elements;
    for (int i = 0; i < count; ++i) {
        // Each comma starts a new element and the single quotes go: 'x','y' as the first entry
        // becomes "<s0><a>x</a><a>y</a></s0>".
        std::string entries = replaced(entryAt(lists, static_cast<std::size_t>(i)), ",", "</a><a>");
        std::erase(entries, '\'');
        elements += element("s" + std::to_string(i), "<a>" + entries + "</a>");
    }
    return elements;
}

std::string answerTextsOf(std::string_view element)
{
    // The joints between answers are replaced first, while both tags still stand; removing single
    // tags before that would run the answers together. "<a>x</a><a>y</a>" becomes "x,y".
    std::string texts = replaced(std::string(element), "</a><a>", ",");
    texts = replaced(std::move(texts), "<a>", "");
    texts = replaced(std::move(texts), "</a>", "");
    std::erase(texts, '\'');
    return texts;
}

std::string build(const Attempt& attempt, std::vector<std::int64_t>* categoryTotals)
{
    // The last page is an index from 0, so -1 gives no pages.
    const int preTestPages = std::max(attempt.lastPreTestPage + 1, 0);
    std::string head = element("contentid", attempt.contentId) + attempt.questionListElement + attempt.startTimeElement
        + element("max", attempt.maximumText) + element("etime", attempt.endTime) + element("status", attempt.status)
        + element("palist", answerListValue(attempt.preTestCodes, preTestPages))
        + element("panswers", answerElements(attempt.preTestTexts, preTestPages))
        + element("qalist", answerListValue(attempt.questionCodes, attempt.questionEntryCount))
        + element("qanswers", answerElements(attempt.questionTexts, attempt.questionEntryCount))
        + element("qfails", failedQuestions(attempt)) + element("drules", attempt.displayRules);

    std::int64_t total = 0;
    for (const int n : attempt.presented)
        total += markAt(attempt.questionTotals, n);
    std::string record = "<ovdata>" + replaced(std::move(head), lineBreak, lineBreakStandIn) + element("total", hundredthsText64(total));

    std::string percent = attempt.percentText;
    // The given percentage stands for any other status; only an incomplete attempt has it worked
    // out here.
    if (attempt.status == "incomplete") {
        std::int64_t maximum = attempt.testMaximum;
        if (attempt.minimumAsBaseline) {
            // The total element is already in the record, so this changes the percentage alone. A
            // total of 700 with minimum 200 and maximum 1200 counts as 500 of 1000, which is 50
            // percent.
            total -= attempt.testMinimum;
            maximum -= attempt.testMinimum;
        }
        percent = percentage(total, maximum);
    }
    // The times are seconds used, start minus left, widened to 64 bits before the subtraction so
    // that it cannot overflow.
    record += element("percent", percent) + element("questionPos", std::to_string(attempt.currentPage))
        + element("activepackage", attempt.activePackage)
        + element("qo6", std::to_string(std::int64_t{attempt.questionSecondsAtStart} - attempt.questionSecondsLeft))
        + element("qo5", std::to_string(std::int64_t{attempt.testSecondsAtStart} - attempt.testSecondsLeft));

    const std::vector<std::int64_t> totals = categoryTotalsOf(attempt);
    for (std::size_t c = 0; c < attempt.categories.size(); ++c) {
        const Category& category = attempt.categories[c];
        // Numbered by position in the attempt's list. The percentage is taken of the category's
        // base, not of the highest mark written beside it.
        record += element("cat" + std::to_string(c),
                          element("nme", category.name) + element("cmax", hundredthsText64(category.highest))
                              + element("cttl", hundredthsText64(totals[c])) + element("cpcnt", percentage(totals[c], category.base)));
    }
    // A null pointer means the caller does not want the totals; otherwise they replace what the
    // vector held, in the order of the categories.
    if (categoryTotals)
        *categoryTotals = totals;
    return record + element("method", "exam") + element("ruid", attempt.resultId) + "</ovdata>";
}

} // namespace resultrecord
