#include "answergrids.h"

#include "dragtargets.h"
#include "hundredths.h"

namespace answergrids {

static_assert(marking::targetSlotCount == marking::answerSlotCount, "one grid row per slot of either kind");

std::string markText(std::string_view stored)
{
    return stored.empty() ? std::string() : hundredthsShortText(hundredthsOf(stored), 2);
}

marking::AnswerSlots listRows(std::string_view list, marking::ListTags tags)
{
    marking::AnswerSlots rows = marking::readAnswerList(list, tags);
    for (std::string& mark : rows.marks)
        mark = markText(mark);
    return rows;
}

marking::AnswerSlots targetRows(std::string_view targets)
{
    marking::AnswerSlots rows;
    for (const marking::TargetEntry& entry :
         marking::readTargetEntries(targets, marking::UnclosedRemainder::Ignored)) {
        if (!marking::isTargetSlot(entry.slot))
            continue;
        const auto row = static_cast<std::size_t>(entry.slot);
        rows.texts[row] = entry.name;
        rows.marks[row] = markText(entry.mark.empty() ? "0" : entry.mark);
    }
    return rows;
}

} // namespace answergrids
