#include "answerblocks.h"

namespace testmarking {

AnswerBlocks::AnswerBlocks(const TagReader& page, std::string_view kind)
    : page(page)
    , kind(kind)
{
}

bool AnswerBlocks::next(std::string_view& value)
{
    const auto [openAt, firstCloseAt] = page.openAndCloseAt(kind, from);
    if (openAt == std::string_view::npos)
        return false;
    start = openAt + kind.size() + 2;
    // Cutting leaves a close marker that stood in front of the open one in the text, where the
    // first search for the close marker finds it from then on. A close marker cannot overlap the
    // open one, so the first after from is either such a stray one or the element's own.
    std::size_t closeAt = firstCloseAt;
    if (closeAt < openAt) {
        strayClose = true;
        closeAt = page.markerAt(kind, true, start);
    }
    if (closeAt == std::string_view::npos)
        return false;
    end = strayClose ? start : closeAt;
    value = page.text().substr(start, end - start);
    from = closeAt + kind.size() + 3;
    return true;
}

} // namespace testmarking
