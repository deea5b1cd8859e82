#include "gridlists.h"

#include "textoperations.h"

namespace gridlists {

std::optional<std::string> editedList(std::string_view stored, const marking::AnswerSlots& rows, marking::ListTags tags)
{
    marking::AnswerSlots slots = marking::readAnswerList(stored, tags);
    const auto anyText = [](const std::string&) { return true; };
    bool edited = false;
    for (int slot = 0; slot < marking::answerSlotCount; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        for (int column = 0; column < 2; ++column) {
            const std::string& cell = column == 0 ? rows.texts[k] : rows.marks[k];
            if (marking::editCell(slots, slot, column, cell, anyText) == marking::CellEdit::taken)
                edited = true;
        }
    }
    if (!edited)
        return std::nullopt;
    for (std::size_t k = 0; k < slots.texts.size(); ++k)
        if (!trimText(slots.texts[k]).empty() && trimText(slots.marks[k]).empty())
            slots.marks[k] = "0";
    return marking::storedAnswerList(slots, tags, stored);
}

} // namespace gridlists
