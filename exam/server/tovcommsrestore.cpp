// A resumed attempt: the answer lists taken back from the server's live record (or, for a new
// attempt, the test settings' empty lists), and the pages rebuilt with the answers in them.
#include "tovcomms.h"

#include "datestamp.h"
#include "resultrecord.h"
#include "serverclientwindow.h"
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

int numberIn(std::string_view value)
{
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    return error == std::errc() && end == value.data() + value.size() ? number : 0;
}

// A menu's answer is its list position: the value counts from 1.
std::string menuAnswer(std::string_view value)
{
    return std::to_string(static_cast<std::int64_t>(numberIn(value)) - 1);
}

// A field's answer as the field stores what was typed.
std::string fieldAnswer(std::string_view value)
{
    std::string unquoted(value);
    std::erase(unquoted, '\'');
    return escapeTagText(unescapeListEntry(unquoted));
}

struct AnswerKind {
    const char* element;
    std::size_t most;
    std::string (*answer)(std::string_view value);
};

// A button's state and a drag item's target slot are numbers: the record comes from outside, and
// nothing else may enter the page.
std::string numberAnswer(std::string_view value)
{
    return std::to_string(numberIn(value));
}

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

} // namespace

bool TovComms::RestorePageAnswers()
{
    const bool live = !liveRecord.empty();
    const std::string source = live ? liveRecord : window.settingsText();
    const auto pages = static_cast<std::size_t>(std::clamp(window.testProgress().lastPreTestPage + 1, 0, static_cast<int>(preTestLists)));
    std::vector<std::string> values = bracketEntries(getTag(source, "palist"), pages);
    values.resize(pages);
    const std::string answers = live ? getTag(liveRecord, "panswers") : std::string();
    for (std::size_t p = 0; p < pages; ++p) {
        preTestAnswerCodes[p] = listForm(values[p]);
        preTestAnswerTexts[p] = live ? listForm(resultrecord::answerTextsOf(getTag(answers, "s" + std::to_string(p)))) : preTestAnswerCodes[p];
    }
    if (!live)
        return false;
    for (std::size_t p = 0; p < pages; ++p) {
        const int page = static_cast<int>(p);
        window.storePageText(page, true,
                             withAnswers(window.questionText(page, true), values[p],
                                         {{"ovMenu", pageObjectsOfAKind, menuAnswer}, {"ovField", pageObjectsOfAKind, fieldAnswer}}));
    }
    return true;
}

void TovComms::RestoreQuestionAnswers()
{
    testTimeGiven = 0;
    questionTimeGiven = 0;
    const bool live = !liveRecord.empty();
    const std::string source = live ? liveRecord : window.settingsText();
    std::vector<std::string> values = bracketEntries(getTag(source, "qalist"), questionLists);
    const ServerClientWindow::TestProgress progress = window.testProgress();
    // The lists hold an entry for every question presented, whatever the settings or the live
    // record brought: only the engine's own output carries empty lists in its settings.
    for (const int number : progress.presented)
        if (number >= 0 && static_cast<std::size_t>(number) < questionLists && static_cast<std::size_t>(number) >= values.size())
            values.resize(static_cast<std::size_t>(number) + 1);
    questionEntryCount = static_cast<int>(values.size());
    const std::string answers = live ? getTag(liveRecord, "qanswers") : std::string();
    for (std::size_t k = 0; k < values.size(); ++k) {
        questionAnswerCodes[k] = listForm(values[k]);
        questionAnswerTexts[k] = live ? listForm(resultrecord::answerTextsOf(getTag(answers, "s" + std::to_string(k))))
                                      : questionAnswerCodes[k];
    }
    std::string startTime;
    if (live) {
        for (std::size_t position = 0; position < progress.presented.size(); ++position) {
            const int number = progress.presented[position];
            if (number < 0 || number >= questionEntryCount)
                continue;
            const std::string page = window.questionText(static_cast<int>(position), false);
            window.storePageText(number, false,
                                 withAnswers(page, values[static_cast<std::size_t>(number)],
                                             {{"ovButton", pageButtons, numberAnswer},
                                              {"ovField", pageObjectsOfAKind, fieldAnswer},
                                              {"ovMenu", pageObjectsOfAKind, menuAnswer},
                                              {"ovDrag", pageObjectsOfAKind, numberAnswer}}));
        }
        startTime = getTag(liveRecord, "stime");
    }
    if (!isTimeStamp(startTime))
        startTime = dateStamp();
    startTimeElement = "<stime>" + startTime + "</stime>";
    questionListElement = "<qlist>[";
    for (std::size_t position = 0; position < progress.presented.size(); ++position)
        questionListElement += (position > 0 ? "," : "") + std::to_string(progress.presented[position]);
    questionListElement += "]</qlist>";
    window.markTest(false);
}
