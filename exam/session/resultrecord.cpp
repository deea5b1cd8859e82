/*
 * Writes an attempt as one tagged text. build joins the elements in order, has answerListValue and
 * answerElements lay out the answers, and works out the failed questions and category totals by
 * looking up marks under the presented bank numbers. Marks stay whole hundredths until they are
 * written as text. answerTextsOf undoes the layout of answerElements.
 */
#include "resultrecord.h"

#include "hundredths.h"

#include <algorithm>

namespace resultrecord {

namespace {

constexpr std::string_view lineBreak = "\r\n";
constexpr std::string_view lineBreakStandIn = "ovCgrRtrn";

// The value goes in unchanged, so the caller must pass it in a form that may stand between tags.
// The 5 in the reserved size counts "<", ">", "</" and ">".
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

// The static empty string gives the returned reference something to point to when the list is
// shorter than the count asked for.
const std::string& entryAt(std::span<const std::string> lists, std::size_t at)
{
    static const std::string none;
    return at < lists.size() ? lists[at] : none;
}

std::string_view categoriesOf(const TextList& categories, int question)
{
    return question >= 0 && static_cast<std::size_t>(question) < categories.size()
        ? categories[static_cast<std::size_t>(question)]
        : std::string_view();
}

std::int64_t markAt(std::span<const std::int32_t> marks, int at)
{
    return at >= 0 && static_cast<std::size_t>(at) < marks.size() ? marks[static_cast<std::size_t>(at)] : 0;
}

// Both values are hundredths, and so is the result: 750 of 1000 gives 7500, which is 75.00. The
// division cuts off, so 100 of 300 gives 33.33. A base of 0 is caught before it can divide.
std::string percentage(std::int64_t total, std::int64_t base)
{
    return base == 0 ? "0.00" : hundredthsText64(total * 10000 / base);
}

// Any mark below the maximum counts as failed, a partial one too: with maxima of 100 and totals of
// 100 for question 4 and 50 for question 7, the text is "<f7>". Questions with a maximum of 0
// cannot fail.
std::string failedQuestions(const TakenAttempt& attempt)
{
    std::string fails;
    for (const int n : attempt.presented) {
        const std::int64_t maximum = markAt(attempt.questionMaxima, n);
        if (maximum != 0 && markAt(attempt.questionTotals, n) < maximum)
            fails += "<f" + std::to_string(n) + ">";
    }
    return fails;
}

// A question that names two categories adds its marks to both, so these totals can sum to more
// than the test's total. The result has the same indexes as attempt.categories.
std::vector<std::int64_t> categoryTotalsOf(const TakenAttempt& attempt)
{
    std::vector<std::int64_t> totals(attempt.categories.size(), 0);
    for (const int n : attempt.presented) {
        const std::string_view categories = categoriesOf(attempt.questionCategories, n);
        for (std::size_t c = 0; c < attempt.categories.size(); ++c) {
            if (categories.find("<cat>" + attempt.categories[c].name + "</cat>") != std::string::npos)
                totals[c] += markAt(attempt.questionTotals, n);
        }
    }
    return totals;
}

// "[" the bank question numbers presented, comma-separated, "]".
std::string questionList(const std::vector<int>& presented)
{
    std::string list = "[";
    for (std::size_t position = 0; position < presented.size(); ++position)
        list += (position > 0 ? "," : "") + std::to_string(presented[position]);
    return list + "]";
}

} // namespace

// The count decides how many entries are written, not the lists: one list "1,2" with a count of 2
// gives "[[1,2],[]]".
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
        // A list "'x',2" becomes "<a>x</a><a>2</a>" inside its element, and an empty list still
        // gives one empty "<a></a>".
        std::string entries = replaced(entryAt(lists, static_cast<std::size_t>(i)), ",", "</a><a>");
        std::erase(entries, '\'');
        elements += element("s" + std::to_string(i), "<a>" + entries + "</a>");
    }
    return elements;
}

std::string answerTextsOf(std::string_view element)
{
    // The closing and opening pair must go first, as it marks where the commas belong; removing
    // single tags before it would run the answers together.
    std::string texts = replaced(std::string(element), "</a><a>", ",");
    texts = replaced(std::move(texts), "<a>", "");
    texts = replaced(std::move(texts), "</a>", "");
    std::erase(texts, '\'');
    return texts;
}

std::string build(const TakenAttempt& attempt, const Head& recordHead)
{
    const int preTestPages = std::max(attempt.lastPreTestPage + 1, 0);
    std::string head = element("contentid", recordHead.contentId) + element("qlist", questionList(attempt.presented))
        + element("stime", attempt.startTime) + element("max", attempt.maximumText) + element("etime", recordHead.endTime)
        + element("status", recordHead.status)
        + element("palist", answerListValue(attempt.preTestCodes, preTestPages))
        + element("panswers", answerElements(attempt.preTestTexts, preTestPages))
        + element("qalist", answerListValue(attempt.questionCodes, attempt.questionEntryCount))
        + element("qanswers", answerElements(attempt.questionTexts, attempt.questionEntryCount))
        + element("qfails", failedQuestions(attempt)) + element("drules", attempt.displayRules);

    std::int64_t total = 0;
    for (const int n : attempt.presented)
        total += markAt(attempt.questionTotals, n);
    // Line breaks are replaced in everything gathered so far, answers and display rules included;
    // the elements added from here on are not passed through the replacement.
    std::string record = "<ovdata>" + replaced(std::move(head), lineBreak, lineBreakStandIn) + element("total", hundredthsText64(total));

    std::string percent = attempt.percentText;
    // An unfinished attempt gets its percentage from the marks so far, any other status keeps the
    // text from marking. With the minimum as baseline, a total of 600, a minimum of -200 and a
    // maximum of 1000 give 800 of 1200, or 66.66. The total element is already written, so it
    // keeps the unshifted 600.
    if (recordHead.status == "incomplete") {
        std::int64_t maximum = attempt.testMaximum;
        if (attempt.minimumAsBaseline) {
            total -= attempt.testMinimum;
            maximum -= attempt.testMinimum;
        }
        percent = percentage(total, maximum);
    }
    // The times are the seconds used, start less left, widened to 64 bits before the subtraction
    // so it cannot overflow.
    record += element("percent", percent) + element("questionPos", std::to_string(attempt.currentPage))
        + element("activepackage", recordHead.activePackage)
        + element("qo6", std::to_string(std::int64_t{attempt.questionSecondsAtStart} - attempt.questionSecondsLeft))
        + element("qo5", std::to_string(std::int64_t{attempt.testSecondsAtStart} - attempt.testSecondsLeft));

    const std::vector<std::int64_t> totals = categoryTotalsOf(attempt);
    for (std::size_t c = 0; c < attempt.categories.size(); ++c) {
        const TakenAttempt::Category& category = attempt.categories[c];
        record += element("cat" + std::to_string(c),
                          element("nme", category.name) + element("cmax", hundredthsText64(category.highest))
                              + element("cttl", hundredthsText64(totals[c])) + element("cpcnt", percentage(totals[c], category.base)));
    }
    return record + element("method", "exam") + element("ruid", recordHead.resultId) + "</ovdata>";
}

} // namespace resultrecord
