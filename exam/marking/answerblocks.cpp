#include "answerblocks.h"

namespace testmarking {

AnswerBlocks::AnswerBlocks(std::string_view text, std::string_view kind)
    : text(text)
{
    open.append("<").append(kind).append(">");
    close.append("</").append(kind).append(">");
}

bool AnswerBlocks::next(std::string_view& value)
{
    const std::size_t openAt = text.find(open, from);
    if (openAt == std::string_view::npos)
        return false;
    const std::size_t start = openAt + open.size();
    std::size_t closeAt = text.find(close, from);
    // Cutting leaves a close marker that stood in front of the open one in the text, where the
    // first search for the close marker finds it from then on.
    if (closeAt < start) {
        strayClose = true;
        closeAt = text.find(close, start);
    }
    if (closeAt == std::string_view::npos)
        return false;
    value = strayClose ? std::string_view() : text.substr(start, closeAt - start);
    from = closeAt + close.size();
    return true;
}

} // namespace testmarking
