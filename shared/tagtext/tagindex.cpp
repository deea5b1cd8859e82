#include "tagindex.h"

#include "tagtext.h"

#include <cstring>
#include <string>

namespace {

constexpr std::size_t notFound = std::string_view::npos;

// The first "<" or ">" from at on, or the end of the text.
std::size_t nextAngle(std::string_view text, std::size_t at)
{
    while (at < text.size() && text[at] != '<' && text[at] != '>')
        ++at;
    return at;
}

} // namespace

TagIndex::TagIndex(std::string_view text) : text(text)
{
    // A marker is a "<", then a body without "<" or ">", then ">": a name never holds either, so
    // every marker a lookup can ask for is one of these. Each character is looked at once.
    std::size_t at = 0;
    while (true) {
        const void* const open = std::memchr(text.data() + at, '<', text.size() - at);
        if (open == nullptr)
            return;
        const auto openAt = static_cast<std::size_t>(static_cast<const char*>(open) - text.data());
        const std::size_t end = nextAngle(text, openAt + 1);
        if (end == text.size())
            return;
        if (text[end] == '>') {
            firstAt.try_emplace(text.substr(openAt + 1, end - openAt - 1), openAt);
            at = end + 1;
        } else {
            at = end;
        }
    }
}

std::size_t TagIndex::firstPlace(std::string_view body) const
{
    const auto found = firstAt.find(body);
    return found == firstAt.end() ? notFound : found->second;
}

std::string_view TagIndex::view(std::string_view name) const
{
    if (name.find_first_of("<>") != std::string_view::npos)
        return getTagView(text, name); // no marker body holds these
    const std::size_t openAt = firstPlace(name);
    if (openAt == notFound)
        return {};
    const std::size_t closeAt = firstPlace("/" + std::string(name));
    const std::size_t start = openAt + name.size() + 2;
    if (closeAt == notFound || closeAt < start)
        return {};
    return text.substr(start, closeAt - start);
}
