/*
 * Builds the list a menu shows from its answer slots, translates between list positions and slots,
 * and marks a choice in whole hundredths. A position has meaning only together with the entries it
 * was taken from, so slotAt and positionOf both work on the vector menuEntries returned. Marking
 * takes the slot and not the position, and nothing is kept between calls.
 */
#include "menumarking.h"

#include "hundredths.h"
#include "textoperations.h"

#include <algorithm>

namespace marking {

std::vector<MenuEntry> menuEntries(const AnswerSlots& items)
{
    std::vector<MenuEntry> entries;
    for (std::size_t slot = 0; slot < items.texts.size(); ++slot) {
        // Most of the 200 slots are empty: they are passed over without building a string.
        if (items.texts[slot].empty())
            continue;
        std::string cleaned = stripChars(items.texts[slot], "");
        if (!cleaned.empty())
            entries.push_back({static_cast<int>(slot), std::move(cleaned)});
    }
    return entries;
}

// With the texts "A", "" and "B" the entries hold slots 0 and 2, so position 1 gives slot 2 and
// position 2 gives -1.
int slotAt(const std::vector<MenuEntry>& entries, int position)
{
    if (position < 0 || position >= static_cast<int>(entries.size()))
        return -1;
    return entries[static_cast<std::size_t>(position)].slot;
}

int positionOf(const std::vector<MenuEntry>& entries, int slot)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [slot](const MenuEntry& entry) { return entry.slot == slot; });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

AnswerRecord markMenu(const AnswerSlots& items, std::string_view markIfNotSelected, int chosenSlot)
{
    const std::int32_t notChosen = hundredthsOf(markIfNotSelected);
    AnswerRecord record;
    // Starting both from the mark for no choice brings it into the range: with 0 here and slot
    // marks of 200 and -50, max becomes 200 and min -50.
    record.max = record.min = notChosen;
    for (const std::string& text : items.marks) {
        const std::int32_t mark = hundredthsOf(text);
        record.max = std::max(record.max, mark);
        record.min = std::min(record.min, mark);
    }
    // A slot outside the array counts as no choice, which also keeps the index below within
    // bounds.
    const bool chosen = chosenSlot >= 0 && chosenSlot < answerSlotCount;
    record.total = chosen ? hundredthsOf(items.marks[static_cast<std::size_t>(chosenSlot)]) : notChosen;
    record.rowMatched = std::to_string(chosen ? chosenSlot + 1 : 0);
    return record;
}

int bestMenuSlot(const AnswerSlots& items, std::string_view markIfNotSelected)
{
    int best = -1;
    std::int32_t bestMark = hundredthsOf(markIfNotSelected);
    for (const MenuEntry& entry : menuEntries(items)) {
        const std::int32_t mark = hundredthsOf(items.marks[static_cast<std::size_t>(entry.slot)]);
        // The strict comparison keeps the first of equal marks, and leaves -1 when no item beats
        // making no choice.
        if (mark > bestMark) {
            best = entry.slot;
            bestMark = mark;
        }
    }
    return best;
}

} // namespace marking
