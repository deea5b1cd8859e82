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

// Where the first open and the first close marker of each slot's element stand, as getTag finds
// them: value from the end of the open marker, close where the close marker begins.
struct SlotMarkers {
    std::size_t valueStart = std::string_view::npos;
    std::size_t close = std::string_view::npos;
};

// The slot a marker name at text[at] gives for prefix (its name is prefix + the slot number as
// to_string writes it, so "fa07" names none), with end just past its ">"; -1 for none.
int markedSlot(std::string_view text, std::size_t at, std::string_view prefix, std::size_t& end)
{
    // Character by character: prefixes are two or three characters, and most markers differ in the first.
    for (std::size_t k = 0; k < prefix.size(); ++k) {
        if (at + k >= text.size() || text[at + k] != prefix[k])
            return -1;
    }
    const std::size_t digits = at + prefix.size();
    std::size_t p = digits;
    int slot = 0;
    while (p < text.size() && p - digits < 3 && text[p] >= '0' && text[p] <= '9')
        slot = slot * 10 + (text[p++] - '0');
    if (p == digits || p >= text.size() || text[p] != '>' || (text[digits] == '0' && p - digits > 1) ||
        slot >= answerSlotCount)
        return -1;
    end = p + 1;
    return slot;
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
    readAnswerList(list, tags, answers);
    return answers;
}

void readAnswerList(std::string_view list, ListTags tags, AnswerSlots& answers)
{
    // One pass over the markers instead of a search of the whole list for each of the 400
    // elements: a test of 1000 pages reads thousands of lists. Markers are kept up to the highest
    // slot named (the first named, as lists are written), so a short list costs little.
    std::array<std::vector<SlotMarkers>, 2> markers;
    const std::array<std::string_view, 2> prefixes{tags.text, tags.mark};
    for (std::size_t at = list.find('<'); at != std::string_view::npos; at = list.find('<', at + 1)) {
        const bool closing = at + 1 < list.size() && list[at + 1] == '/';
        for (std::size_t kind = 0; kind < prefixes.size(); ++kind) {
            std::size_t end = 0;
            const int slot = markedSlot(list, at + 1 + (closing ? 1 : 0), prefixes[kind], end);
            if (slot < 0)
                continue;
            std::vector<SlotMarkers>& named = markers[kind];
            const auto k = static_cast<std::size_t>(slot);
            if (named.size() <= k)
                named.resize(k + 1);
            SlotMarkers& found = named[k];
            if (closing && found.close == std::string_view::npos)
                found.close = at;
            else if (!closing && found.valueStart == std::string_view::npos)
                found.valueStart = end;
        }
    }
    for (std::size_t kind = 0; kind < prefixes.size(); ++kind) {
        auto& values = kind == 0 ? answers.texts : answers.marks;
        const std::vector<SlotMarkers>& named = markers[kind];
        for (std::size_t i = 0; i < named.size(); ++i) {
            const SlotMarkers& found = named[i];
            if (found.valueStart != std::string_view::npos && found.close != std::string_view::npos &&
                found.close >= found.valueStart)
                values[i].assign(list.substr(found.valueStart, found.close - found.valueStart));
            else
                values[i].clear();
        }
        // Slots beyond the highest one named hold nothing.
        for (std::size_t i = named.size(); i < values.size(); ++i)
            values[i].clear();
    }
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
        if (!acceptsText(value)) {
            // The row being entered is refused whole: no mark stays in a row without a text.
            if (answers.texts[k].empty())
                answers.marks[k].clear();
            return CellEdit::refused;
        }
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

std::size_t usedSlotCount(const AnswerSlots& answers)
{
    std::size_t count = answerSlotCount;
    while (count > 0 && answers.texts[count - 1].empty() && answers.marks[count - 1].empty())
        --count;
    return count;
}

} // namespace marking
