#include "tagreader.h"

#include "integertext.h"
#include "tagtext.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Sizes first, then the first character: most names differ in one of them, and then no call
// compares the rest.
bool sameName(std::string_view listed, std::string_view name)
{
    return listed.size() == name.size() &&
           (name.empty() || (listed.front() == name.front() && std::memcmp(listed.data(), name.data(), name.size()) == 0));
}

// Whether the name holds "<" or ">", the two differing only in the bit that "| 2" sets; eight
// characters at a time, as every look-up asks.
bool holdsMarkerCharacter(std::string_view name)
{
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + at, sizeof word);
        const std::uint64_t marks = (word | 0x0202020202020202ull) ^ 0x3E3E3E3E3E3E3E3Eull; // 0 for "<" and ">"
        if ((marks - 0x0101010101010101ull) & ~marks & 0x8080808080808080ull)
            return true;
    }
    for (; at < name.size(); ++at) {
        if ((name[at] | 2) == '>')
            return true;
    }
    return false;
}

} // namespace

TagReader::TagReader(std::string_view text, std::span<const Marker> markers, std::size_t offset)
    : whole(text)
    , markers(markers)
    , offset(offset)
{
}

TagReader::TagReader(std::string_view text) : whole(text)
{
    listed.reserve(std::max<std::size_t>(32, text.size() / 16));
    const char* const data = text.data();
    const std::size_t size = text.size();
    // The first ">" at or after from; size when there is none.
    const auto closeFrom = [&](std::size_t from) {
        const void* found = from < size ? std::memchr(data + from, '>', size - from) : nullptr;
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : size;
    };
    // Every "<" starts a marker candidate, even one inside another candidate, so that "<<a>"
    // lists "a" as getTag would find it; the ">" ending them (closing) is looked for once per
    // run. False when no marker can end after open.
    std::size_t closing = 0;
    const auto take = [&](std::size_t open) {
        if (closing == size)
            return false;
        std::string_view name(data + open + 1, closing - open - 1);
        const bool close = !name.empty() && name.front() == '/';
        if (close)
            name.remove_prefix(1);
        listed.push_back({name, open, close});
        return true;
    };
    std::size_t at = 0;
#if defined(__SSE2__)
    // The "<" and ">" of 16 places at once: in an object's properties one place in 15 or so
    // holds a "<", and its ">" mostly stands in the same 16.
    const __m128i opening = _mm_set1_epi8('<');
    const __m128i closingMark = _mm_set1_epi8('>');
    for (; at + 16 <= size; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        auto opens = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, opening)));
        if (opens == 0)
            continue;
        const auto closes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, closingMark)));
        for (; opens != 0; opens &= opens - 1) {
            const auto bit = static_cast<unsigned>(__builtin_ctz(opens));
            const std::size_t open = at + bit;
            if (closing <= open) {
                const unsigned after = closes >> bit >> 1;
                closing = after != 0 ? open + 1 + static_cast<std::size_t>(__builtin_ctz(after)) : closeFrom(at + 16);
            }
            if (!take(open)) {
                markers = listed;
                return;
            }
        }
    }
#endif
    for (; at < size; ++at) {
        if (data[at] != '<')
            continue;
        if (closing <= at)
            closing = closeFrom(at + 1);
        if (!take(at))
            break;
    }
    markers = listed;
}

std::string_view TagReader::value(std::string_view name) const
{
    // Names the list cannot tell apart (one that begins with "/" reads as a close marker) are
    // searched for in the text itself.
    if (name.starts_with('/') || holdsMarkerCharacter(name))
        return getTagView(whole, name);
    const Marker* open = nullptr;
    for (const Marker& marker : markers) {
        if (!sameName(marker.name, name))
            continue;
        if (!open) {
            // A close marker in front of the first open marker: getTag finds no value.
            if (marker.close)
                return {};
            open = &marker;
        } else if (marker.close) {
            const std::size_t start = open->at - offset + name.size() + 2;
            return whole.substr(start, marker.at - offset - start);
        }
    }
    return {};
}

std::int32_t TagReader::getInt(std::string_view name, std::int32_t fallback) const
{
    return readInt32(value(name)).value_or(fallback);
}

const TagReader::Marker* TagReader::firstFrom(std::size_t place) const
{
    return std::lower_bound(markers.data(), markers.data() + markers.size(), place,
                            [](const Marker& marker, std::size_t at) { return marker.at < at; });
}

TagReader TagReader::part(std::size_t from, std::size_t to) const
{
    to = std::min(to, whole.size());
    from = std::min(from, to);
    const Marker* first = firstFrom(offset + from);
    const Marker* last = firstFrom(offset + to);
    // Markers whose ">" lies beyond the part end there without one, as the part's own reading
    // would find them; they are the last ones, as they all share that ">".
    while (last != first) {
        const Marker& marker = *(last - 1);
        if (marker.at + marker.name.size() + (marker.close ? 2 : 1) < offset + to)
            break;
        --last;
    }
    return TagReader(whole.substr(from, to - from), {first, last}, offset + from);
}

std::size_t TagReader::markerAt(std::string_view name, bool close, std::size_t from) const
{
    for (const Marker* marker = firstFrom(offset + from); marker != markers.data() + markers.size(); ++marker) {
        if (marker->close == close && sameName(marker->name, name))
            return marker->at - offset;
    }
    return std::string_view::npos;
}

std::pair<std::size_t, std::size_t> TagReader::openAndCloseAt(std::string_view name, std::size_t from) const
{
    std::size_t open = std::string_view::npos;
    std::size_t close = std::string_view::npos;
    const Marker* const end = markers.data() + markers.size();
    for (const Marker* marker = firstFrom(offset + from);
         marker != end && (open == std::string_view::npos || close == std::string_view::npos); ++marker) {
        if (!sameName(marker->name, name))
            continue;
        std::size_t& found = marker->close ? close : open;
        if (found == std::string_view::npos)
            found = marker->at - offset;
    }
    return {open, close};
}
