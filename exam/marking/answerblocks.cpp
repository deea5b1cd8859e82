#include "answerblocks.h"

namespace testmarking {

AnswerBlocks::AnswerBlocks(const TagReader& page, std::string_view kind)
    : page(page)
    , kind(kind)
{
}

bool AnswerBlocks::next(std::string_view& value)
{
    const std::size_t none = page.markerCount();
    const auto [openFound, firstClose] = page.openAndCloseFrom(kind, from);
    if (openFound == none)
        return false;
    // Cutting leaves a close marker that stood in front of the open one in the text, where the
    // first search for the close marker finds it from then on. A close marker cannot overlap the
    // open one, so the first after from is either such a stray one or the element's own.
    std::size_t closeFound = firstClose;
    if (closeFound < openFound) {
        strayClose = true;
        closeFound = page.markerFrom(kind, true, page.firstMarkerFrom(page.markerPlace(openFound) + kind.size() + 2));
    }
    if (closeFound == none)
        return false;
    open = openFound;
    close = closeFound;
    const std::size_t start = page.markerPlace(open) + kind.size() + 2;
    value = strayClose ? std::string_view() : page.text().substr(start, page.markerPlace(close) - start);
    // The kind's name holds no "<": no marker begins inside its close marker.
    from = close + 1;
    return true;
}

TagReader AnswerBlocks::block() const
{
    return strayClose ? page.part(0, 0) : page.inside(open, close);
}

} // namespace testmarking
