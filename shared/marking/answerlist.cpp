#include "answerlist.h"

#include "hundredths.h"
#include "integertext.h"
#include "tagtext.h"
#include "textoperations.h"

namespace marking {

namespace {

constexpr std::size_t droppedLineLimit = answerSlotCount;

std::string slotTag(const char* prefix, std::size_t slot)
{
    return prefix + std::to_string(slot);
}

// The dropped mark as the decimal text of a whole number; "0" for anything else.
std::string wholeMark(std::string_view mark)
{
    const auto value = readInt32(mark);
    return std::to_string(value ? *value : 0);
}

} // namespace

std::string writeAnswerList(const AnswerSlots& answers, ListTags tags)
{
    std::string list;
    for (std::size_t i = 0; i < answers.texts.size(); ++i) {
        const std::string_view text = trimText(answers.texts[i]);
        const std::string_view mark = trimText(answers.marks[i]);
        if (text.empty() && mark.empty())
            continue;
        list = setTag(list, slotTag(tags.text, i), text);
        list = setTag(list, slotTag(tags.mark, i), mark);
    }
    return list;
}

AnswerSlots readAnswerList(std::string_view list, ListTags tags)
{
    AnswerSlots answers;
    for (std::size_t i = 0; i < answers.texts.size(); ++i) {
        answers.texts[i] = getTag(list, slotTag(tags.text, i));
        answers.marks[i] = getTag(list, slotTag(tags.mark, i));
    }
    return answers;
}

std::string storedAnswerList(const AnswerSlots& answers, ListTags tags, std::string_view stored)
{
    std::string list = writeAnswerList(answers, tags);
    if (list.empty() && !trimText(stored).empty())
        list = emptyAnswerList;
    return list;
}

CellEdit editCell(AnswerSlots& answers, int slot, int column, const std::string& value,
                  const std::function<bool(const std::string&)>& acceptsText)
{
    if (slot < 0 || slot >= answerSlotCount)
        return CellEdit::unchanged;
    const auto k = static_cast<std::size_t>(slot);
    if (column == 0) {
        if (value == answers.texts[k])
            return CellEdit::unchanged;
        if (!acceptsText(value))
            return CellEdit::refused;
        answers.texts[k] = value;
        return CellEdit::taken;
    }
    if (value == answers.marks[k])
        return CellEdit::unchanged;
    answers.marks[k] = value.empty() ? std::string() : hundredthsShortText(hundredthsOf(value), 2);
    return CellEdit::taken;
}

DroppedList readDroppedList(std::string_view pasteboard, ListTags tags, DroppedLines lines)
{
    DroppedList dropped;
    std::size_t linesRead = 0;
    std::size_t start = 0;
    while (start < pasteboard.size() && linesRead < droppedLineLimit) {
        std::size_t end = pasteboard.find('\n', start);
        if (end == std::string_view::npos)
            end = pasteboard.size();
        std::string_view line = pasteboard.substr(start, end - start);
        if (lines == DroppedLines::Trimmed)
            line = trimText(line);
        else if (line.ends_with('\r'))
            line.remove_suffix(1);
        start = end + 1;
        ++linesRead;
        const std::size_t tab = line.find('\t');
        const std::string_view text = line.substr(0, tab);
        if (text.empty())
            continue;
        const std::string mark = wholeMark(tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1));
        const std::size_t slot = dropped.texts.size();
        dropped.list = setTag(dropped.list, slotTag(tags.text, slot), text);
        dropped.list = setTag(dropped.list, slotTag(tags.mark, slot), mark);
        dropped.texts.emplace_back(text);
        dropped.marks.push_back(mark);
    }
    return dropped;
}

} // namespace marking
