#pragma once
// Marking a drop-down menu: the item the candidate chose against the marks of all the menu's
// items, and the best item the show-answers command chooses.
//
// The list shows only the items whose text is not empty once cleaned, so an item left empty above
// a filled one leaves a gap: list position and slot then differ. One rule holds everywhere (the
// editor's preview, the exam program, the report, the mark, rowMatched and the outcome list): a
// list position stands for the slot of the item shown there, and everything is told by that slot.

#include "answerlist.h"
#include "answerrecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace marking {

constexpr ListTags menuListTags{"mi", "mt"};

// What the list shows at one position: the item's slot and its cleaned text.
struct MenuEntry {
    int slot = 0;
    std::string text;
};

// The entries of the list in order: each slot whose text, cleaned (double quotes removed, runs of
// blanks made one, trimmed), is not empty.
std::vector<MenuEntry> menuEntries(const AnswerSlots& items);

// The slot shown at position of the list; -1 for no position (nothing chosen) or one past the end.
int slotAt(const std::vector<MenuEntry>& entries, int position);
// The position of slot in the list; -1 when the list does not show it.
int positionOf(const std::vector<MenuEntry>& entries, int slot);

// The record of the menu with the item of slot chosen (-1: none): max and min over the mark if
// nothing is chosen and the marks of all slots (an empty mark, of an empty slot too, counts as 0),
// the total of the chosen item or of no choice, rowMatched the slot plus 1 (0 for no choice).
AnswerRecord markMenu(const AnswerSlots& items, std::string_view markIfNotSelected, int chosenSlot);

// The slot the show-answers command chooses: of the items the list shows, the first whose mark
// is above every earlier one and above the mark if nothing is chosen; -1 when none is.
int bestMenuSlot(const AnswerSlots& items, std::string_view markIfNotSelected);

} // namespace marking
