/*
 * Routes an object's markup to the page or to a feedback box, and feeds the page text's blocks to
 * a handler.
 */
#include "pagestate.h"

#include "tagtext.h"

FeedbackSlot* PageState::slotOf(std::string_view feedback)
{
    for (FeedbackSlot& slot : feedbackSlots)
        if (slot.inUse() && (slot.name == feedback || slot.id == feedback))
            return &slot;
    return nullptr;
}

void PageState::place(std::string_view feedback, std::string_view markup)
{
    // This test comes first, so a box whose name or id is "0" gets no markup here.
    if (feedback == "0")
        pageBody += markup;
    else if (FeedbackSlot* slot = slotOf(feedback))
        slot->html += markup;
}

void PageState::cutBlocks(std::string_view kind, int limit, const std::function<void(const std::string& block)>& each)
{
    for (int n = 0; n < limit; ++n) {
        const std::string block = cutTag(pageText, kind);
        if (block.size() < 5)
            return;
        each(block);
    }
}
