// A resumed attempt: the answer lists taken back from the results server's live record (or, for
// a new attempt, the test settings' empty lists), and the pages rebuilt with the answers in them.
// The live record comes from outside: what it holds goes back into pages and records only as
// answers, never as elements of their own.
#include "testsession.h"

#include "datestamp.h"
#include "resultrecord.h"
#include "tagescape.h"
#include "tagtext.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::size_t pageObjectsOfAKind = 100;
constexpr std::size_t pageButtons = 200;

// The texts between "[" and "]" after the list's own first "[", at most most of them.
std::vector<std::string> bracketEntries(std::string_view list, std::size_t most)
{
    std::vector<std::string> entries;
    if (!list.empty())
        list.remove_prefix(1);
    while (entries.size() < most) {
        const std::size_t open = list.find('[');
        if (open == std::string_view::npos)
            break;
        const std::size_t close = list.find(']', open);
        entries.emplace_back(list.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
        if (close == std::string_view::npos)
            break;
        list.remove_prefix(close + 1);
    }
    return entries;
}

// An answer list taken from a record as the page save writes it: in list form, where no angle
// bracket stands bare, so that no record it goes into again can gain an element from it.
std::string listForm(std::string_view list)
{
    std::string form;
    form.reserve(list.size());
    for (const char c : list) {
        if (c == '<')
            form += "&lt;";
        else if (c == '>')
            form += "&gt;";
        else
            form += c;
    }
    return form;
}

std::vector<std::string_view> commaSeparated(std::string_view list)
{
    std::vector<std::string_view> values;
    if (list.empty())
        return values;
    for (std::size_t comma = list.find(','); comma != std::string_view::npos; comma = list.find(',')) {
        values.push_back(list.substr(0, comma));
        list.remove_prefix(comma + 1);
    }
    values.push_back(list);
    return values;
}

int wholeNumberIn(std::string_view value)
{
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    return error == std::errc() && end == value.data() + value.size() ? number : 0;
}

// A menu's answer is its list position: the value counts from 1.
std::string restoredMenuAnswer(std::string_view value)
{
    return std::to_string(static_cast<std::int64_t>(wholeNumberIn(value)) - 1);
}

// A field's answer as the field stores what was typed.
std::string restoredFieldAnswer(std::string_view value)
{
    std::string unquoted(value);
    std::erase(unquoted, '\'');
    return escapeTagText(unescapeListEntry(unquoted));
}

// A button's state and a drag item's target slot are numbers: nothing else may enter the page.
std::string restoredNumber(std::string_view value)
{
    return std::to_string(wholeNumberIn(value));
}

struct AnswerKind {
    const char* element;
    std::size_t most;
    std::string (*answer)(std::string_view value);
};

// The page with the answer objects of each kind cut out, given the next values as userAnswer in
// turn, and put back behind the rest of the page.
std::string withAnswers(std::string page, std::string_view values, std::initializer_list<AnswerKind> kinds)
{
    const std::vector<std::string_view> answers = commaSeparated(values);
    std::size_t next = 0;
    std::string changed;
    for (const AnswerKind& kind : kinds) {
        std::string block;
        for (std::size_t i = 0; i < kind.most && cutNextTag(page, kind.element, block); ++i) {
            if (next < answers.size())
                block = setTag(block, "userAnswer", kind.answer(answers[next++]));
            changed.append("<").append(kind.element).append(">").append(block).append("</").append(kind.element).append(">");
        }
    }
    return page + changed;
}

// "yyyymmddhhnnss": the only form a start time from the server may take into a record.
bool isTimeStamp(std::string_view text)
{
    constexpr std::size_t stampLength = 14;
    return text.size() == stampLength && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The codes and texts of the first values.size() lists: the codes from the values, the texts from
// the live record's answer elements (without one, the codes again).
template <std::size_t size>
void takeLists(const std::vector<std::string>& values, std::string_view answerElements, bool live,
               std::array<std::string, size>& codes, std::array<std::string, size>& texts)
{
    for (std::size_t k = 0; k < values.size() && k < size; ++k) {
        codes[k] = listForm(values[k]);
        texts[k] = live ? listForm(resultrecord::answerTextsOf(getTag(answerElements, "s" + std::to_string(k)))) : codes[k];
    }
}

} // namespace

bool TestSession::restorePreTestAnswers(std::string_view liveRecord)
{
    const bool live = !liveRecord.empty();
    const std::string settings = run.settingsText.str();
    const std::string_view source = live ? liveRecord : std::string_view(settings);
    const auto pages = static_cast<std::size_t>(std::clamp(run.lastPreTestPage + 1, 0, static_cast<int>(examcapacity::preTestPages)));
    std::vector<std::string> values = bracketEntries(getTag(source, "palist"), pages);
    values.resize(pages);
    takeLists(values, live ? getTag(liveRecord, "panswers") : std::string(), live, run.attempt.preTestCodes,
              run.attempt.preTestTexts);
    if (!live)
        return false;
    for (std::size_t p = 0; p < pages; ++p) {
        const int page = static_cast<int>(p);
        const std::string text = reader.keepQuestionString(page, ExamBankReader::preTestPage).text;
        keepRestoredPage(page, true,
                         withAnswers(text, values[p],
                                     {{"ovMenu", pageObjectsOfAKind, restoredMenuAnswer},
                                      {"ovField", pageObjectsOfAKind, restoredFieldAnswer}}));
    }
    return true;
}

void TestSession::restoreQuestionAnswers(std::string_view liveRecord)
{
    const bool live = !liveRecord.empty();
    const std::string settings = run.settingsText.str();
    const std::string_view source = live ? liveRecord : std::string_view(settings);
    std::vector<std::string> values = bracketEntries(getTag(source, "qalist"), examcapacity::questions);
    // The lists hold an entry for every question presented, whatever the settings or the live
    // record brought: only the engine's own output carries empty lists in its settings.
    const int presented = std::clamp(run.lastQuestion + 1, 0, static_cast<int>(examcapacity::questions));
    for (int position = 0; position < presented; ++position) {
        const int number = run.questionOrder[static_cast<std::size_t>(position)];
        if (number >= 0 && static_cast<std::size_t>(number) < examcapacity::questions
            && static_cast<std::size_t>(number) >= values.size())
            values.resize(static_cast<std::size_t>(number) + 1);
    }
    run.attempt.questionEntryCount = static_cast<int>(values.size());
    takeLists(values, live ? getTag(liveRecord, "qanswers") : std::string(), live, run.attempt.questionCodes,
              run.attempt.questionTexts);
    std::string startTime;
    if (live) {
        for (int position = 0; position < presented; ++position) {
            const int number = run.questionOrder[static_cast<std::size_t>(position)];
            if (number < 0 || number >= run.attempt.questionEntryCount)
                continue;
            const std::string page = reader.keepQuestionString(position, ExamBankReader::questionPage).text;
            keepRestoredPage(number, false,
                             withAnswers(page, values[static_cast<std::size_t>(number)],
                                         {{"ovButton", pageButtons, restoredNumber},
                                          {"ovField", pageObjectsOfAKind, restoredFieldAnswer},
                                          {"ovMenu", pageObjectsOfAKind, restoredMenuAnswer},
                                          {"ovDrag", pageObjectsOfAKind, restoredNumber}}));
        }
        startTime = getTag(liveRecord, "stime");
    }
    run.attempt.startTime = isTimeStamp(startTime) ? startTime : dateStamp();
}
