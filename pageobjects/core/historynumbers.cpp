#include "historynumbers.h"

std::int32_t HistoryNumbers::openStep(std::int32_t n)
{
    const std::int32_t before = current_;
    // A step after an undo past the save cuts the saved step off with the rest of the redo branch.
    if (saved_ > before)
        savedStepGone_ = true;
    if (n > current_)
        current_ = n;
    newest_ = current_;
    if (saved_ < oldest())
        savedStepGone_ = true;
    return before;
}
