#pragma once
// What the answers grids of the field, menu and drag tabs show: one row per slot below the
// heading row, the slot's text and its mark. Marks are shown in hundredths as the objects store
// them after an edit, so a grid never shows more decimals than marking counts.

#include "answerlist.h"

#include <string>
#include <string_view>

namespace answergrids {

// A stored mark as a grid shows it: cut to hundredths, then up to two trailing zeros and a
// trailing point dropped (2.50 "2.5", 3.00 "3", 1.239 "1.23"); an empty mark stays empty.
std::string markText(std::string_view stored);

// The rows of a field's answers or a menu's items: slot k's text, and its mark as markText.
marking::AnswerSlots listRows(std::string_view list, marking::ListTags tags);

// The rows of a drag item's targets: for each closed entry of the stored value whose number names
// a slot, the target's name and its mark as markText, an empty mark shown as "0". Rows that no
// entry names stay empty; a later entry for the same slot wins.
marking::AnswerSlots targetRows(std::string_view targets);

} // namespace answergrids
