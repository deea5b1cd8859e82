#include "tagindex.h"

#include "tagtext.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t notFound = std::string_view::npos;
constexpr std::size_t firstTableSize = 256;

// The next "<" or ">" from at on, or end: sixteen characters at a time where it can.
const char* nextAngle(const char* at, const char* end)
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

// A hash of a body from its length and its first and last eight characters: bodies are names,
// which differ at one end or the other.
std::uint32_t bodyHash(std::string_view body)
{
    if (body.empty())
        return 0;
    const std::size_t part = std::min<std::size_t>(body.size(), 8);
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::memcpy(&head, body.data(), part);
    std::memcpy(&tail, body.data() + body.size() - part, part);
    // Every bit of the three reaches the low bits the table uses (splitmix64's finaliser).
    std::uint64_t mixed = (head * 0x9E3779B97F4A7C15ull + tail) ^ body.size();
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(mixed ^ (mixed >> 31));
}

// Calls found(place, body) for every marker of text in order: a "<", then a body without "<"
// or ">", then ">". A name never holds either, so every marker a lookup can ask for is one of
// these, and only the angle brackets of the text need to be looked at. False when the text ends
// inside a marker.
template <typename Found>
bool forEachMarker(std::string_view text, Found found)
{
    // Between markers lie long runs (base64 sections): memchr crosses them fastest.
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin;
    while (const void* const next = std::memchr(at, '<', static_cast<std::size_t>(end - at))) {
        const char* const open = static_cast<const char*>(next);
        at = nextAngle(open + 1, end);
        if (at == end)
            return false;
        if (*at == '>') {
            found(static_cast<std::size_t>(open - begin), std::string_view(open + 1, static_cast<std::size_t>(at - open - 1)));
            ++at;
        }
    }
    return true;
}

} // namespace

TagIndex::TagIndex(std::string_view text) : text(text), table(firstTableSize)
{
    forEachMarker(text, [this](std::size_t place, std::string_view body) { record(place, body, false); });
}

bool TagIndex::prepend(std::string_view longer, std::size_t added)
{
    std::vector<std::pair<std::size_t, std::string_view>> markers;
    const bool closed = forEachMarker(longer.substr(0, added), [&markers](std::size_t place, std::string_view body) {
        markers.emplace_back(place, body);
    });
    if (!closed)
        return false; // its open "<" could pair with a ">" of the old text
    text = longer;
    shift += added;
    // The added markers stand before every old one, and the first of them wins.
    for (auto marker = markers.rbegin(); marker != markers.rend(); ++marker)
        record(marker->first, marker->second, true);
    return true;
}

std::size_t TagIndex::slotOf(std::string_view body, std::uint32_t hash) const
{
    const std::size_t mask = table.size() - 1;
    for (std::size_t k = hash & mask;; k = (k + 1) & mask) {
        const Slot& slot = table[k];
        if (!slot.used
            || (slot.hash == hash && slot.length == body.size()
                && std::memcmp(text.data() + slot.place + shift + 1, body.data(), body.size()) == 0))
            return k;
    }
}

void TagIndex::record(std::size_t place, std::string_view body, bool earlier)
{
    if (body.size() > UINT32_MAX)
        return; // longer than any name
    const std::uint32_t hash = bodyHash(body);
    Slot& slot = table[slotOf(body, hash)];
    const std::size_t stored = place - shift; // wraps for an added marker, and unwraps in firstPlace
    if (slot.used) {
        if (earlier)
            slot.place = stored;
        return;
    }
    slot = {stored, static_cast<std::uint32_t>(body.size()), hash, true};
    if (++filled * 2 > table.size())
        grow();
}

void TagIndex::grow()
{
    std::vector<Slot> old(table.size() * 2);
    old.swap(table);
    const std::size_t mask = table.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.used)
            continue;
        std::size_t k = slot.hash & mask;
        while (table[k].used)
            k = (k + 1) & mask;
        table[k] = slot;
    }
}

std::size_t TagIndex::firstPlace(std::string_view body) const
{
    const Slot& slot = table[slotOf(body, bodyHash(body))];
    return slot.used ? slot.place + shift : notFound;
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
