#pragma once
// The grids of the page panel that edit a menu's items (mItems) or a field's accepted answers
// (fAnswers): a row per slot, its text and its mark, read and written back as the editor's
// grids do.

#include "answerlist.h"

#include <optional>
#include <string>
#include <string_view>

namespace gridlists {

// The list the rows of a grid store in place of stored: each cell that differs from the stored
// slot is taken (a mark cut to two decimals); a row with a text and no mark gets the mark "0".
// Nothing when no cell differs, so a grid only looked at changes nothing. Rows all emptied
// store marking::emptyAnswerList while the stored list still holds a slot.
std::optional<std::string> editedList(std::string_view stored, const marking::AnswerSlots& rows, marking::ListTags tags);

} // namespace gridlists
