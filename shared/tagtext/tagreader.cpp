#include "tagreader.h"

#include "integertext.h"
#include "markerwalk.h"
#include "tagtext.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::uint32_t closeBit = 0x80000000u;
// Longer names share the longest length a key holds; their look-ups read the text to tell them apart.
constexpr std::size_t longestKeyedLength = 0x7FFF;
// Texts are read in blocks of this many characters, one bit each.
constexpr std::size_t blockSize = 64;

inline std::uint64_t wordAt(const char* at)
{
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Whether any of the eight characters of word is c.
inline bool holdsByte(std::uint64_t word, char c)
{
    const std::uint64_t marks = word ^ (0x0101010101010101ull * static_cast<unsigned char>(c)); // 0 where c stands
    return ((marks - 0x0101010101010101ull) & ~marks & 0x8080808080808080ull) != 0;
}

// Whether the list can tell name's markers apart: a name that begins with "/" reads as a close
// marker, and a marker's name ends at its first ">". A "<" in a name is no hindrance, as every
// "<" starts a listed marker. Eight characters at a time, as every look-up asks.
bool listable(std::string_view name)
{
    if (name.starts_with('/'))
        return false;
    if (name.size() < 8)
        return name.find('>') == std::string_view::npos;
    for (std::size_t at = 0; at + 8 < name.size(); at += 8) {
        if (holdsByte(wordAt(name.data() + at), '>'))
            return false;
    }
    return !holdsByte(wordAt(name.data() + name.size() - 8), '>');
}

// A marker's key: its kind, its name's length and the name's first and last character.
inline std::uint32_t keyOf(std::string_view name, bool close)
{
    const std::uint32_t kind = close ? closeBit : 0;
    if (name.empty())
        return kind;
    const auto first = static_cast<unsigned char>(name.front());
    const auto last = static_cast<unsigned char>(name.back());
    const auto length = static_cast<std::uint32_t>(std::min(name.size(), longestKeyedLength));
    return kind | length << 16 | std::uint32_t(last) << 8 | first;
}

// Whether the n characters at a and b are the same; eight at a time, as names are mostly short.
inline bool sameCharacters(const char* a, const char* b, std::size_t n)
{
    if (n < 8) {
        for (std::size_t k = 0; k < n; ++k) {
            if (a[k] != b[k])
                return false;
        }
        return true;
    }
    for (std::size_t k = 0; k + 8 < n; k += 8) {
        if (wordAt(a + k) != wordAt(b + k))
            return false;
    }
    return wordAt(a + n - 8) == wordAt(b + n - 8);
}

// The first count values of list in a new list of room values.
template <typename T>
std::unique_ptr<T[]> grown(std::unique_ptr<T[]> list, std::size_t count, std::size_t room)
{
    auto larger = std::make_unique_for_overwrite<T[]>(room);
    std::copy_n(list.get(), count, larger.get());
    return larger;
}

// The angle brackets of the blockSize characters at base; a block past the end of text reads as blanks.
markerwalk::Angles anglesAt(std::string_view text, std::size_t base)
{
    if (base + blockSize <= text.size())
        return markerwalk::anglesOf(text.data() + base);
    char tail[blockSize] = {};
    if (base < text.size())
        std::memcpy(tail, text.data() + base, text.size() - base);
    return markerwalk::anglesOf(tail);
}

// The first index at or after from whose key is one of the two; keys.size() when none is.
inline std::size_t firstKeyOf(std::span<const std::uint32_t> keys, std::size_t from, std::uint32_t key, std::uint32_t otherKey)
{
    std::size_t at = from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi32(static_cast<int>(key));
    const __m128i otherWanted = _mm_set1_epi32(static_cast<int>(otherKey));
    for (; at + 4 <= keys.size(); at += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys.data() + at));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi32(four, wanted), _mm_cmpeq_epi32(four, otherWanted));
        const auto found = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(hits)));
        if (found != 0)
            return at + static_cast<std::size_t>(__builtin_ctz(found));
    }
#endif
    for (; at < keys.size(); ++at) {
        if (keys[at] == key || keys[at] == otherKey)
            return at;
    }
    return keys.size();
}

} // namespace

TagReader::TagReader(std::string_view text, std::span<const std::uint32_t> keys, std::span<const std::size_t> places,
                     std::size_t offset)
    : whole(text)
    , keys(keys)
    , places(places)
    , offset(offset)
{
}

TagReader::TagReader(std::string_view text) : whole(text)
{
    const std::size_t size = text.size();
    // Room for the markers, written without a check each: a block holds at most blockSize of them.
    std::size_t room = std::max(2 * blockSize, size / 16);
    listedKeys = std::make_unique_for_overwrite<std::uint32_t[]>(room);
    listedPlaces = std::make_unique_for_overwrite<std::size_t[]>(room);
    std::size_t count = 0;
    // Every "<" starts a marker candidate, even one inside another candidate, so that "<<a>"
    // lists "a" as getTag would find it; the ">" ending them (closing) is looked for once per
    // run. The text is read 64 characters at a time: a marker's ">" mostly stands in the same
    // block as its "<" or in the next one.
    std::size_t closing = 0;
    markerwalk::Angles block = anglesAt(text, 0);
    for (std::size_t base = 0; base < size && closing < size; base += blockSize) {
        if (count + blockSize > room) {
            room *= 2;
            listedKeys = grown(std::move(listedKeys), count, room);
            listedPlaces = grown(std::move(listedPlaces), count, room);
        }
        markerwalk::Angles next;
        bool nextRead = false;
        for (std::uint64_t opens = block.opens; opens != 0; opens &= opens - 1) {
            const int bit = std::countr_zero(opens);
            const std::size_t open = base + static_cast<std::size_t>(bit);
            if (closing <= open) {
                const std::uint64_t after = block.closes >> bit >> 1;
                if (after != 0) {
                    closing = open + 1 + static_cast<std::size_t>(std::countr_zero(after));
                } else {
                    if (!nextRead)
                        next = anglesAt(text, base + blockSize);
                    nextRead = true;
                    closing = next.closes != 0 ? base + blockSize + static_cast<std::size_t>(std::countr_zero(next.closes))
                                               : std::min(size, text.find('>', base + 2 * blockSize));
                }
            }
            // No marker ends after this "<", nor after any later one.
            if (closing == size)
                break;
            const bool close = text[open + 1] == '/';
            const std::size_t nameStart = open + (close ? 2 : 1);
            listedKeys[count] = keyOf(std::string_view(text.data() + nameStart, closing - nameStart), close);
            listedPlaces[count] = open;
            ++count;
        }
        block = nextRead ? next : anglesAt(text, base + blockSize);
    }
    keys = {listedKeys.get(), count};
    places = {listedPlaces.get(), count};
}

inline std::size_t TagReader::nextOf(std::size_t index, std::string_view name, std::uint32_t key, std::uint32_t otherKey) const
{
    for (;; ++index) {
        index = firstKeyOf(keys, index, key, otherKey);
        if (index == keys.size())
            return index;
        // The marker's name runs to its ">", which may lie beyond a part's text.
        const std::size_t nameStart = places[index] - offset + ((keys[index] & closeBit) != 0 ? 2 : 1);
        const std::size_t nameEnd = nameStart + name.size();
        if (nameEnd < whole.size() && whole[nameEnd] == '>' && sameCharacters(whole.data() + nameStart, name.data(), name.size()))
            return index;
    }
}

std::string_view TagReader::value(std::string_view name) const
{
    // Names the list cannot tell apart are searched for in the text itself. A shorter name with
    // a ">" or a "/" in front matches no listed open marker, so the list is asked first and the
    // name looked at only when it finds none.
    const auto notListed = [&] { return listable(name) ? std::string_view() : getTagView(whole, name); };
    if (name.size() >= longestKeyedLength && !listable(name))
        return getTagView(whole, name);
    const std::uint32_t openKey = keyOf(name, false);
    const std::uint32_t closeKey = openKey | closeBit;
    const std::size_t open = nextOf(0, name, openKey, closeKey);
    // A close marker in front of the first open marker: getTag finds no value.
    if (open == keys.size() || keys[open] == closeKey)
        return notListed();
    const std::size_t close = nextOf(open + 1, name, closeKey, closeKey);
    if (close == keys.size())
        return notListed();
    const std::size_t start = places[open] - offset + name.size() + 2;
    return whole.substr(start, places[close] - offset - start);
}

std::int32_t TagReader::getInt(std::string_view name, std::int32_t fallback) const
{
    return readInt32(value(name)).value_or(fallback);
}

std::size_t TagReader::firstMarkerFrom(std::size_t place) const
{
    return static_cast<std::size_t>(std::lower_bound(places.begin(), places.end(), offset + place) - places.begin());
}

TagReader TagReader::part(std::size_t from, std::size_t to) const
{
    to = std::min(to, whole.size());
    from = std::min(from, to);
    // Markers whose ">" lies beyond the part's end stay listed: no name read from the part's
    // text matches them, as the part holds no ">" after their "<".
    return between(from, to, firstMarkerFrom(from), firstMarkerFrom(to));
}

TagReader TagReader::inside(std::size_t open, std::size_t close) const
{
    const std::size_t nameStart = places[open] - offset + ((keys[open] & closeBit) != 0 ? 2 : 1);
    const std::size_t length = keys[open] >> 16 & longestKeyedLength;
    const std::size_t from = length < longestKeyedLength ? nameStart + length + 1 : whole.find('>', nameStart + length) + 1;
    // Markers begin inside a name that holds a "<"; the part starts after them.
    std::size_t first = open + 1;
    while (first < close && places[first] < offset + from)
        ++first;
    return between(from, places[close] - offset, first, close);
}

TagReader TagReader::between(std::size_t from, std::size_t to, std::size_t first, std::size_t end) const
{
    return TagReader(whole.substr(from, to - from), keys.subspan(first, end - first), places.subspan(first, end - first),
                     offset + from);
}

std::size_t TagReader::markerFrom(std::string_view name, bool close, std::size_t first) const
{
    const std::uint32_t key = keyOf(name, close);
    return nextOf(first, name, key, key);
}

std::pair<std::size_t, std::size_t> TagReader::openAndCloseFrom(std::string_view name, std::size_t first) const
{
    const std::uint32_t openKey = keyOf(name, false);
    const std::uint32_t closeKey = openKey | closeBit;
    const std::size_t found = nextOf(first, name, openKey, closeKey);
    if (found == keys.size())
        return {found, found};
    if (keys[found] == openKey)
        return {found, nextOf(found + 1, name, closeKey, closeKey)};
    return {nextOf(found + 1, name, openKey, openKey), found};
}
