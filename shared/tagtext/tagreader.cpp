#include "tagreader.h"

#include "integertext.h"
#include "tagtext.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

TagReader::TagReader(std::string_view text) : whole(text)
{
    markers.reserve(32);
    const char* const data = text.data();
    const std::size_t size = text.size();
    // Every "<" starts a marker candidate, even one inside another candidate, so that "<<a>"
    // lists "a" as getTag would find it; the ">" ending them is looked for once per run. False
    // when no marker can end after open.
    std::size_t closing = 0;
    const auto take = [&](std::size_t open) {
        if (closing <= open) {
            closing = open + 1;
            while (closing < size && data[closing] != '>')
                ++closing;
            if (closing == size)
                return false;
        }
        std::string_view name(data + open + 1, closing - open - 1);
        const bool close = !name.empty() && name.front() == '/';
        if (close)
            name.remove_prefix(1);
        markers.push_back({name, open, close});
        return true;
    };
    std::size_t at = 0;
#if defined(__SSE2__)
    // The "<" of 16 places at once: in an object's properties one place in 15 or so holds one.
    const __m128i open = _mm_set1_epi8('<');
    for (; at + 16 <= size; at += 16) {
        auto opens = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at)), open)));
        for (; opens != 0; opens &= opens - 1) {
            if (!take(at + static_cast<std::size_t>(__builtin_ctz(opens))))
                return;
        }
    }
#endif
    for (; at < size; ++at) {
        if (data[at] == '<' && !take(at))
            return;
    }
}

std::string_view TagReader::value(std::string_view name) const
{
    // Names the list cannot tell apart (one that begins with "/" reads as a close marker) are
    // searched for in the text itself.
    if (name.starts_with('/') || std::any_of(name.begin(), name.end(), [](char c) { return c == '<' || c == '>'; }))
        return getTagView(whole, name);
    const Marker* open = nullptr;
    for (const Marker& marker : markers) {
        // Sizes first: most names differ in size, and then no characters need comparing.
        if (marker.name.size() != name.size() || std::memcmp(marker.name.data(), name.data(), name.size()) != 0)
            continue;
        if (!open) {
            // A close marker in front of the first open marker: getTag finds no value.
            if (marker.close)
                return {};
            open = &marker;
        } else if (marker.close) {
            const std::size_t start = open->at + name.size() + 2;
            return whole.substr(start, marker.at - start);
        }
    }
    return {};
}

std::int32_t TagReader::getInt(std::string_view name, std::int32_t fallback) const
{
    return readInt32(value(name)).value_or(fallback);
}
