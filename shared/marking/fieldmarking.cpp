/*
 * Marks one typed answer against a field's accepted answers and finds the answer that would score
 * best. markField first works out the lowest and highest marks, then tidies the typed text and
 * hands it to markNumbers or markTexts by edit type. Those two report through the same pair: an
 * optional score, empty while nothing has matched, and the matched slot numbers, counted from 1,
 * which the feedback rules later look up. Marks are hundredths throughout, summed in 64 bits and
 * clamped to 32 when stored.
 */
#include "fieldmarking.h"

#include "codepage.h"
#include "decimal12.h"
#include "fieldentry.h"
#include "hundredths.h"
#include "integertext.h"
#include "textoperations.h"

#include <algorithm>
#include <optional>

namespace marking {

namespace {

constexpr std::string_view caseSensitivePrefix = "[CS]";
constexpr std::string_view decimalsPrefix = "DP";
// "[CS]" and "DP<d><any>" are both four characters.
constexpr std::size_t prefixLength = 4;

std::string withoutBlanks(std::string_view text)
{
    std::string result;
    for (char c : text) {
        if (c != ' ')
            result += c;
    }
    return result;
}

// The field's highest and lowest marks. A mark of -9999 anywhere takes the field out of marking,
// whatever the other marks add up to: its lowest mark is then the exclusion mark itself.
void markRange(const FieldAnswers& field, AnswerRecord& record)
{
    const std::int32_t incorrect = hundredthsOf(field.markIfIncorrect);
    const std::int32_t notAnswered = hundredthsOf(field.markIfNotSelected);
    // Both limits start from the marks for a wrong and for a missing answer, so the range covers
    // those outcomes even when no accepted answer has a mark.
    std::int64_t max = std::max(incorrect, notAnswered);
    std::int64_t min = std::min(incorrect, notAnswered);
    bool excluded = incorrect == exclusionMark || notAnswered == exclusionMark;
    const bool keywords = field.editType == fieldKeywords;
    for (const std::string& text : field.accepted.marks) {
        const std::int32_t mark = hundredthsOf(text);
        if (mark == exclusionMark) {
            excluded = true;
        } else if (!keywords) {
            // Only one accepted answer can count here, so the limits are single marks. With 0 for
            // a wrong or missing answer, marks 2, 1 and -1 give 200 and -100; as keywords the
            // positive ones add up and give 300 and -100.
            max = std::max<std::int64_t>(max, mark);
            min = std::min<std::int64_t>(min, mark);
        } else {
            // The best answer collects every positive keyword, the worst every negative one.
            (mark < 0 ? min : max) += mark;
        }
    }
    record.max = clampToInt32(max);
    record.min = excluded ? exclusionMark : clampToInt32(min);
}

// The count of decimals an answer has: the characters after its first point, 0 without one.
std::size_t decimalsOf(std::string_view answer)
{
    // "3.50" has 2 decimals; "3." and "3" have 0.
    const std::size_t point = answer.find('.');
    return point == std::string_view::npos ? 0 : answer.size() - point - 1;
}

bool holdsDigit(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the accepted answer (a number or a range, optionally with "DP<d><c>" in front) takes
// the answer, whose value is v.
bool numberMatches(std::string_view accepted, std::string_view answer, std::int64_t v)
{
    int decimals = -1;
    if (accepted.starts_with(decimalsPrefix)) {
        // "DP2 3.5" asks for the value 3.5 written with two decimals: 3.50 is taken, 3.5 is not.
        // Without a digit after "DP" decimals stays -1 and the count is not tested. The size
        // checks keep a text shorter than the prefix from being read or cut past its end.
        const char count = accepted.size() > 2 ? accepted[2] : ' ';
        decimals = count >= '0' && count <= '9' ? count - '0' : -1;
        accepted.remove_prefix(std::min(prefixLength, accepted.size()));
    }
    std::int64_t low = decimal12None;
    std::int64_t high = decimal12None;
    bool matches = false;
    // Limits may stand in either order. Both sides are tested against decimal12None, because an
    // unreadable answer would otherwise equal an unreadable accepted value.
    if (parseNumberRange(accepted, low, high))
        matches = v != decimal12None && v >= std::min(low, high) && v <= std::max(low, high);
    else
        matches = v != decimal12None && low != decimal12None && v == low;
    if (matches && decimals >= 0)
        matches = decimalsOf(answer) == static_cast<std::size_t>(decimals);
    return matches;
}

void markNumbers(const FieldAnswers& field, std::string_view answer, std::optional<std::int64_t>& score,
                 std::string& matched)
{
    // A lone minus sign or point is no number and matches nothing.
    const std::int64_t v = holdsDigit(answer) ? parseDecimal12(answer) : decimal12None;
    for (std::size_t k = 0; k < field.accepted.texts.size(); ++k) {
        const std::string& accepted = field.accepted.texts[k];
        if (accepted.empty() || !numberMatches(accepted, answer, v))
            continue;
        // Each match overwrites the one before, so matched names the last matching slot, while
        // score keeps the highest mark of them all.
        matched = std::to_string(k + 1);
        const std::int32_t mark = hundredthsOf(field.accepted.marks[k]);
        // Testing for an empty score first lets a matching answer with a negative mark count;
        // comparing with 0 instead would lose it.
        if (!score || mark > *score)
            score = mark;
    }
}

void markTexts(const FieldAnswers& field, std::string_view answer, std::optional<std::int64_t>& score,
               std::string& matched)
{
    const bool keywords = field.editType == fieldKeywords;
    // Lowered once for all slots; entries with the "[CS]" prefix are compared with the answer as
    // typed.
    const std::string lower = codepage::lowerCase(answer);
    for (std::size_t k = 0; k < field.accepted.texts.size(); ++k) {
        if (field.accepted.texts[k].empty())
            continue;
        std::string accepted = stripChars(field.accepted.texts[k], "");
        if (accepted.empty())
            continue;
        // The prefix has to be looked for before lowering, which would turn it into "[cs]" and
        // hide it.
        const bool caseSensitive = accepted.starts_with(caseSensitivePrefix);
        if (caseSensitive)
            accepted.erase(0, prefixLength);
        else
            accepted = codepage::lowerCase(accepted);
        // markField has already taken the blanks out of the answer, so the accepted text must lose
        // its own to be equal.
        if (field.editType == fieldTextNoBlanks)
            accepted = withoutBlanks(accepted);
        const std::string_view given = caseSensitive ? answer : std::string_view(lower);
        // A keyword matches anywhere in the answer, inside a longer word too: "art" is found in
        // "party". Other types need the whole answer to be equal.
        const bool matches = keywords ? given.find(accepted) != std::string_view::npos : given == accepted;
        if (!matches)
            continue;
        const std::int32_t mark = hundredthsOf(field.accepted.marks[k]);
        // Keywords add up, other types keep the best match. Keywords in slots 0 and 1 with marks 2
        // and -1, both found, give 100 and ",1,2".
        if (keywords)
            score = score.value_or(0) + mark;
        else if (!score || mark > *score)
            score = mark;
        matched += "," + std::to_string(k + 1);
    }
}

} // namespace

std::string normalisedAnswer(std::string_view typed)
{
    std::string answer(trimText(typed));
    // The search resumes at the same place after each removal, so a run of three blanks shrinks to
    // two and then to one.
    for (std::size_t at = answer.find("  "); at != std::string::npos; at = answer.find("  ", at))
        answer.erase(at, 1);
    return answer;
}

FieldMark markField(const FieldAnswers& field, std::string_view typed)
{
    FieldMark result;
    AnswerRecord& record = result.record;
    markRange(field, record);
    result.answer = normalisedAnswer(typed);
    // Blanks alone count as no answer. Slot numbers start at 1, which leaves 0 free to mean "not
    // answered", and a feedback rule can list it like any other outcome.
    if (result.answer.empty()) {
        record.total = hundredthsOf(field.markIfNotSelected);
        record.rowMatched = ",0,";
        return result;
    }
    const bool keywords = field.editType == fieldKeywords;
    // Keyword marks are added up in 64 bits, so that extreme marks cannot wrap the total.
    std::optional<std::int64_t> score;
    // Starting at 0 means a keyword answer without any match totals 0 and does not fall back to
    // markIfIncorrect below.
    if (keywords)
        score = 0;
    switch (field.editType) {
    case fieldDecimal:
    case fieldWholeNumber: markNumbers(field, result.answer, score, record.rowMatched); break;
    case fieldTextNoBlanks:
        // The answer returned in the result loses its blanks as well, not just the copy being
        // compared.
        result.answer = withoutBlanks(result.answer);
        markTexts(field, result.answer, score, record.rowMatched);
        break;
    case fieldText:
    case fieldKeywords: markTexts(field, result.answer, score, record.rowMatched); break;
    default: break;
    }
    // An edit type outside the five listed ones matches nothing and so gets the mark for a wrong
    // answer.
    record.total = score ? clampToInt32(*score) : hundredthsOf(field.markIfIncorrect);
    return result;
}

std::string bestFieldAnswer(const FieldAnswers& field)
{
    std::string best;
    // An answer has to beat both of these marks to be chosen, so the result is empty when
    // answering gains nothing.
    std::int32_t bestMark = std::max(hundredthsOf(field.markIfIncorrect), hundredthsOf(field.markIfNotSelected));
    for (std::size_t k = 0; k < field.accepted.texts.size(); ++k) {
        const std::string text = stripChars(field.accepted.texts[k], "");
        if (text.empty())
            continue;
        const std::int32_t mark = hundredthsOf(field.accepted.marks[k]);
        // All keywords with a positive mark are joined, each with a blank in front, since together
        // they earn the highest total.
        if (field.editType == fieldKeywords) {
            if (mark > 0)
                best += " " + text;
        } else if (mark > bestMark) {
            // Only a higher mark replaces the choice, so of marks 1, 2 and 2 the second answer is
            // returned.
            best = text;
            bestMark = mark;
        }
    }
    if (best.starts_with(caseSensitivePrefix) || best.starts_with(decimalsPrefix))
        best.erase(0, std::min(prefixLength, best.size()));
    return best;
}

int fieldReportHeading(int editType, bool named)
{
    // Only the keyword type looks at named; plain text and unknown types share the default number.
    switch (editType) {
    case fieldTextNoBlanks: return 46;
    case fieldDecimal: return 159;
    case fieldWholeNumber: return 158;
    case fieldKeywords: return named ? 59 : 47;
    default: return 160;
    }
}

} // namespace marking
