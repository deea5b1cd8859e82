#include "answerblocks.h"

#include "tagtext.h"

namespace testmarking {

AnswerBlocks::AnswerBlocks(std::string_view text, std::string_view kind)
    : text(text)
{
    open.append("<").append(kind).append(">");
    close.append("</").append(kind).append(">");
}

bool AnswerBlocks::next(std::string_view& value)
{
    const std::size_t openAt = findMarker(text, open, from);
    if (openAt == std::string_view::npos)
        return false;
    const std::size_t start = openAt + open.size();
    // Cutting leaves a close marker that stood in front of the open one in the text, where the
    // first search for the close marker finds it from then on. Only the stretch up to the open
    // marker is searched for one, so the text is read once.
    if (findMarker(text.substr(0, start), close, from) != std::string_view::npos)
        strayClose = true;
    const std::size_t closeAt = findMarker(text, close, start);
    if (closeAt == std::string_view::npos)
        return false;
    value = strayClose ? std::string_view() : text.substr(start, closeAt - start);
    from = closeAt + close.size();
    return true;
}

} // namespace testmarking
