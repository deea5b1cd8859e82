/*
 * Opening a step ends redo, even when current stays put.
 */
#include "historynumbers.h"

std::int32_t HistoryNumbers::openStep(std::int32_t n)
{
    const std::int32_t before = current_;
    if (n > current_)
        current_ = n;
    newest_ = current_;
    return before;
}
