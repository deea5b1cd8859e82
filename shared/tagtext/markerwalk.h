#pragma once
// The markers of a tag text in order, for readers that need many elements of one long text in a
// single pass. A marker is a "<", then a body without "<" or ">", then ">": a name never holds
// either, so every marker a search for "<name>" or "</name>" can find is one of these, and
// markers never overlap.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace markerwalk {

// Where "<" and ">" stand among 64 characters, one bit each.
struct Angles {
    std::uint64_t opens = 0;
    std::uint64_t closes = 0;
};

inline Angles anglesOf(const char* block)
{
    Angles found;
#if defined(__SSE2__)
    const __m128i open = _mm_set1_epi8('<');
    const __m128i close = _mm_set1_epi8('>');
    for (int k = 0; k < 4; ++k) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * k));
        found.opens |= std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, open)))) << (16 * k);
        found.closes |= std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, close)))) << (16 * k);
    }
#else
    for (int k = 0; k < 64; ++k) {
        found.opens |= std::uint64_t(block[k] == '<') << k;
        found.closes |= std::uint64_t(block[k] == '>') << k;
    }
#endif
    return found;
}

// Calls found(place, body) for every marker of text in order, place being its "<". False when
// the text ends inside a marker. The text is read 64 characters at a time, its angle brackets
// taken from bit masks, so closely set markers cost no search each; long runs without a "<" (a
// bank's encoded pages) go to memchr.
template <typename Found>
bool forEachMarker(std::string_view text, Found found)
{
    constexpr std::size_t blockSize = 64;
    constexpr std::size_t none = std::string_view::npos;
    const std::size_t size = text.size();
    std::size_t open = none; // the "<" of the marker being read
    std::size_t base = 0;
    char tail[blockSize];
    while (base < size) {
        const char* block = text.data() + base;
        if (size - base < blockSize) {
            std::memset(tail, 0, blockSize);
            block = static_cast<const char*>(std::memcpy(tail, block, size - base));
        }
        const Angles angles = anglesOf(block);
        std::uint64_t left = angles.opens | angles.closes;
        if (left == 0 && open == none) {
            // Only a "<" can start the next marker.
            const std::size_t from = base + blockSize;
            const void* next = from < size ? std::memchr(text.data() + from, '<', size - from) : nullptr;
            if (next == nullptr)
                break;
            base = static_cast<std::size_t>(static_cast<const char*>(next) - text.data());
            continue;
        }
        for (; left != 0; left &= left - 1) {
            const int bit = std::countr_zero(left);
            const std::size_t at = base + static_cast<std::size_t>(bit);
            if ((angles.opens >> bit & 1) != 0) {
                open = at; // a "<" before the ">" starts the marker anew
            } else if (open != none) {
                found(open, text.substr(open + 1, at - open - 1));
                open = none;
            }
        }
        base += blockSize;
    }
    return open == none;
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
