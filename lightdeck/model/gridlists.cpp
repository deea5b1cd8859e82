/*
 * Merges a grid's rows into a stored answer list: the stored list is parsed into slots, each cell
 * is offered to marking::editCell, and a new list is written only if at least one cell was taken.
 */
#include "gridlists.h"

#include "textoperations.h"

namespace gridlists {

std::optional<std::string> editedList(std::string_view stored, const marking::AnswerSlots& rows, marking::ListTags tags)
{
    marking::AnswerSlots answers = marking::readAnswerList(stored, tags);
    const auto anyText = [](const std::string&) { return true; };
    bool edited = false;
    for (int slot = 0; slot < marking::answerSlotCount; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        for (int column = 0; column < 2; ++column) {
            const std::string& cell = column == 0 ? rows.texts[k] : rows.marks[k];
            if (marking::editCell(answers, slot, column, cell, anyText) == marking::CellEdit::taken)
                edited = true;
        }
    }
    // Leaving before the marks are filled in keeps a stored text without a mark from counting as
    // an edit.
    if (!edited)
        return std::nullopt;
    // This covers every slot, so one edited cell also gives "0" to unmarked texts in untouched
    // rows.
    for (std::size_t k = 0; k < answers.texts.size(); ++k)
        if (!trimText(answers.texts[k]).empty() && trimText(answers.marks[k]).empty())
            answers.marks[k] = "0";
    return marking::storedAnswerList(answers, tags, stored);
}

} // namespace gridlists
