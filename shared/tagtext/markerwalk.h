#pragma once
// The markers of a tag text in order, for readers that need many elements of one long text in a
// single pass. A marker is a "<", then a body without "<" or ">", then ">": a name never holds
// either, so every marker a search for "<name>" or "</name>" can find is one of these, and
// markers never overlap.

#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace markerwalk {

// The next "<" or ">" from at on, or end: sixteen characters at a time where it can.
inline const char* nextAngle(const char* at, const char* end)
{
#if defined(__SSE2__)
    const __m128i opens = _mm_set1_epi8('<');
    const __m128i closes = _mm_set1_epi8('>');
    for (; end - at >= 16; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const auto angles = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, opens), _mm_cmpeq_epi8(chunk, closes))));
        if (angles != 0)
            return at + __builtin_ctz(angles);
    }
#endif
    while (at != end && *at != '<' && *at != '>')
        ++at;
    return at;
}

// The next "<" from at on, or end. Markers usually stand a few characters apart, where a look at
// the next sixteen costs less than a call; long runs between them go to memchr.
inline const char* nextOpen(const char* at, const char* end)
{
#if defined(__SSE2__)
    if (end - at >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const auto opens = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('<'))));
        if (opens != 0)
            return at + __builtin_ctz(opens);
        at += 16;
    }
#endif
    if (at == end)
        return end; // an empty view may hold no address at all, which memchr must not get
    const void* const found = std::memchr(at, '<', static_cast<std::size_t>(end - at));
    return found == nullptr ? end : static_cast<const char*>(found);
}

// Calls found(place, body) for every marker of text in order, place being its "<". False when
// the text ends inside a marker.
template <typename Found>
bool forEachMarker(std::string_view text, Found found)
{
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* open = nextOpen(begin, end); open != end;) {
        const char* const stop = nextAngle(open + 1, end);
        if (stop == end)
            return false;
        if (*stop == '<') {
            open = stop;
            continue;
        }
        found(static_cast<std::size_t>(open - begin), std::string_view(open + 1, static_cast<std::size_t>(stop - open - 1)));
        open = nextOpen(stop + 1, end);
    }
    return true;
}

// Whether a marker body is the open ("name") or the close ("/name") marker of name.
inline bool opens(std::string_view body, std::string_view name)
{
    return body == name;
}
inline bool closes(std::string_view body, std::string_view name)
{
    return body.size() == name.size() + 1 && body.front() == '/' && body.substr(1) == name;
}

// The value of name's element from the places of its first open and first close marker (npos for
// none): "" when either is missing or the close marker stands before the value.
inline std::string_view elementValue(std::string_view text, std::string_view name, std::size_t openAt, std::size_t closeAt)
{
    if (openAt == std::string_view::npos || closeAt == std::string_view::npos)
        return {};
    const std::size_t start = openAt + name.size() + 2;
    return closeAt < start ? std::string_view() : text.substr(start, closeAt - start);
}

// Whether no marker body can hold name: the plain search must be asked then.
inline bool unmarkable(std::string_view name)
{
    return name.find_first_of("<>") != std::string_view::npos;
}

} // namespace markerwalk
