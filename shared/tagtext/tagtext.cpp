#include "tagtext.h"

#include "integertext.h"
#include "markerwalk.h"
#include "textoperations.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TAGTEXT_WIDE_SEARCH 1
#endif

namespace {

std::string openMarker(std::string_view name)
{
    std::string marker;
    marker.reserve(name.size() + 2);
    marker.append("<").append(name).append(">");
    return marker;
}

std::string closeMarker(std::string_view name)
{
    std::string marker;
    marker.reserve(name.size() + 3);
    marker.append("</").append(name).append(">");
    return marker;
}

// The open or close marker of a name, built on the stack for the usual short names: getTag is
// called hundreds of thousands of times when a taken test is marked.
class Marker {
public:
    Marker(std::string_view name, bool close)
    {
        const std::size_t size = name.size() + (close ? 3 : 2);
        char* out = small;
        if (size > sizeof(small)) {
            large.resize(size);
            out = large.data();
        }
        std::size_t at = 0;
        out[at++] = '<';
        if (close)
            out[at++] = '/';
        if (!name.empty())
            std::memcpy(out + at, name.data(), name.size());
        out[size - 1] = '>';
        marker = std::string_view(out, size);
    }
    Marker(const Marker&) = delete;
    Marker& operator=(const Marker&) = delete;

    std::string_view text() const { return marker; }

private:
    char small[64];
    std::string large;
    std::string_view marker;
};

// The characters at place as one word, in memory order.
template <typename Word>
Word wordAt(const char* place)
{
    Word word;
    std::memcpy(&word, place, sizeof word);
    return word;
}

// Whether the marker's characters stand at place, compared a word at a time: the candidates of a
// search are many and their markers short, where a call to memcmp costs more than the comparison
// itself.
bool markerAt(const char* place, std::string_view marker)
{
    const char* const want = marker.data();
    const std::size_t size = marker.size();
    if (size < 4)
        return wordAt<std::uint16_t>(place) == wordAt<std::uint16_t>(want) && place[size - 1] == want[size - 1];
    if (size < 8)
        return wordAt<std::uint32_t>(place) == wordAt<std::uint32_t>(want) &&
               wordAt<std::uint32_t>(place + size - 4) == wordAt<std::uint32_t>(want + size - 4);
    for (std::size_t k = 0; k + 8 < size; k += 8) {
        if (wordAt<std::uint64_t>(place + k) != wordAt<std::uint64_t>(want + k))
            return false;
    }
    return wordAt<std::uint64_t>(place + size - 8) == wordAt<std::uint64_t>(want + size - 8);
}

// Whether the name holds "<" or ">", eight characters at a time where it is long enough: every
// look-up asks. The two differ only in the bit 0x02, so without it both read as "<", and a
// word holds one where the word XOR "<<<<<<<<" holds a zero byte.
bool holdsAngle(std::string_view name)
{
    constexpr auto angleBit = static_cast<char>(0x02);
    if (name.size() < 8)
        return std::any_of(name.begin(), name.end(), [](char c) { return (c & ~angleBit) == '<'; });
    const auto angleIn = [](std::uint64_t word) {
        const std::uint64_t marks = (word & ~0x0202020202020202ull) ^ 0x3C3C3C3C3C3C3C3Cull;
        return ((marks - 0x0101010101010101ull) & ~marks & 0x8080808080808080ull) != 0;
    };
    for (std::size_t k = 0; k + 8 < name.size(); k += 8) {
        if (angleIn(wordAt<std::uint64_t>(name.data() + k)))
            return true;
    }
    return angleIn(wordAt<std::uint64_t>(name.data() + name.size() - 8));
}

// The first place of a block of places, each one bit of candidates, where the whole marker stands.
std::size_t firstMarkerAmong(const char* data, std::size_t block, std::uint64_t candidates, std::string_view marker)
{
    for (; candidates != 0; candidates &= candidates - 1) {
        const std::size_t place = block + static_cast<std::size_t>(__builtin_ctzll(candidates));
        if (markerAt(data + place, marker))
            return place;
    }
    return std::string_view::npos;
}

// The searches below compare two inner characters of the marker (3 characters or more) with a
// block of places of the text at once, and only places where both match are compared whole:
// markers begin with "<" and end with ">", which text full of elements holds everywhere, and
// base64 sections hold no "<" for hundreds of bytes, so neither a search by the first character
// nor a general substring search is fast on both. A text that does not end on a whole block is
// searched last by the block that ends at its end, its places searched before masked off, so no
// place is compared one by one. Each search needs a text of at least one block of places.
#if defined(TAGTEXT_WIDE_SEARCH)
// 64 places at once, where the processor has AVX2.
constexpr std::size_t widePlaces = 64;

__attribute__((target("avx2"))) std::size_t findMarkerWide(std::string_view text, std::string_view marker,
                                                           std::size_t one, std::size_t two)
{
    const char* const data = text.data();
    const __m256i wantOne = _mm256_set1_epi8(marker[one]);
    const __m256i wantTwo = _mm256_set1_epi8(marker[two]);
    const auto candidatesAt = [&](std::size_t block) __attribute__((target("avx2"))) {
        std::uint64_t both = 0;
        for (std::size_t half = 0; half < widePlaces; half += 32) {
            const char* places = data + block + half;
            const __m256i placesOne = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(places + one));
            const __m256i placesTwo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(places + two));
            const __m256i matched = _mm256_and_si256(_mm256_cmpeq_epi8(placesOne, wantOne), _mm256_cmpeq_epi8(placesTwo, wantTwo));
            both |= std::uint64_t(static_cast<std::uint32_t>(_mm256_movemask_epi8(matched))) << half;
        }
        return both;
    };
    const std::size_t lastBlock = text.size() - marker.size() + 1 - widePlaces;
    std::size_t block = 0;
    for (; block <= lastBlock; block += widePlaces) {
        const std::size_t found = firstMarkerAmong(data, block, candidatesAt(block), marker);
        if (found != std::string_view::npos)
            return found;
    }
    if (block == lastBlock + widePlaces)
        return std::string_view::npos;
    return firstMarkerAmong(data, lastBlock, candidatesAt(lastBlock) & (~std::uint64_t(0) << (block - lastBlock)), marker);
}

bool wideSearchAvailable()
{
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}
#endif

#if defined(__SSE2__)
// 16 places at once.
constexpr std::size_t narrowPlaces = 16;

std::size_t findMarkerNarrow(std::string_view text, std::string_view marker, std::size_t one, std::size_t two)
{
    const char* const data = text.data();
    const __m128i wantOne = _mm_set1_epi8(marker[one]);
    const __m128i wantTwo = _mm_set1_epi8(marker[two]);
    const auto candidatesAt = [&](std::size_t block) {
        const __m128i placesOne = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + block + one));
        const __m128i placesTwo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + block + two));
        return std::uint64_t(static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(placesOne, wantOne), _mm_cmpeq_epi8(placesTwo, wantTwo)))));
    };
    const std::size_t lastBlock = text.size() - marker.size() + 1 - narrowPlaces;
    std::size_t block = 0;
    for (; block <= lastBlock; block += narrowPlaces) {
        const std::size_t found = firstMarkerAmong(data, block, candidatesAt(block), marker);
        if (found != std::string_view::npos)
            return found;
    }
    if (block == lastBlock + narrowPlaces)
        return std::string_view::npos;
    return firstMarkerAmong(data, lastBlock, candidatesAt(lastBlock) & (~std::uint64_t(0) << (block - lastBlock)), marker);
}
#endif

std::size_t findLongMarker(std::string_view text, std::string_view marker)
{
    const std::size_t size = marker.size();
    if (text.size() < size)
        return std::string_view::npos;
    // A close marker's "/" says little: its name's first character says more. The two places
    // differ, or a short marker ("s1>") would be looked for by one character alone.
    const std::size_t one = marker[1] == '/' && size > 4 ? 2 : 1;
    const std::size_t two = size - 2 > one ? size - 2 : size - 1;
    const std::size_t places = text.size() - size + 1;
#if defined(TAGTEXT_WIDE_SEARCH)
    if (places >= widePlaces && wideSearchAvailable())
        return findMarkerWide(text, marker, one, two);
#endif
#if defined(__SSE2__)
    if (places >= narrowPlaces)
        return findMarkerNarrow(text, marker, one, two);
#endif
    const char* const data = text.data();
    for (std::size_t at = 0; at < places; ++at) {
        if (data[at + one] == marker[one] && markerAt(data + at, marker))
            return at;
    }
    return std::string_view::npos;
}

} // namespace

std::size_t findMarker(std::string_view text, std::string_view marker, std::size_t from)
{
    if (from > text.size() || text.size() - from < marker.size())
        return std::string_view::npos;
    const std::string_view rest = text.substr(from);
    const std::size_t found = marker.size() < 3 ? rest.find(marker) : findLongMarker(rest, marker);
    return found == std::string_view::npos ? found : from + found;
}

std::string_view getTagView(std::string_view text, std::string_view name)
{
    const Marker close(name, true);
    if (name.empty() || holdsAngle(name)) {
        const Marker open(name, false);
        const auto openAt = findMarker(text, open.text());
        if (openAt == std::string_view::npos)
            return {};
        const auto closeAt = findMarker(text, close.text());
        const auto start = openAt + open.text().size();
        if (closeAt == std::string_view::npos || closeAt < start)
            return {};
        return text.substr(start, closeAt - start);
    }
    // Both markers end in "name>", so one search finds the first of them. A close marker first
    // means no element; after an open marker its close marker can only follow it, the name
    // holding no angle bracket.
    const std::string_view ending = close.text().substr(2);
    for (std::size_t at = findMarker(text, ending); at != std::string_view::npos; at = findMarker(text, ending, at + 1)) {
        if (at >= 2 && text[at - 2] == '<' && text[at - 1] == '/')
            return {};
        if (at >= 1 && text[at - 1] == '<') {
            const auto start = at + ending.size();
            const auto closeAt = findMarker(text, close.text(), start);
            if (closeAt == std::string_view::npos)
                return {};
            return text.substr(start, closeAt - start);
        }
    }
    return {};
}

std::vector<std::string_view> getTagViews(std::string_view text, std::span<const std::string_view> names)
{
    constexpr std::size_t none = std::string_view::npos;
    std::vector<std::size_t> openAt(names.size(), none);
    std::vector<std::size_t> closeAt(names.size(), none);
    markerwalk::forEachMarker(text, [&](std::size_t place, std::string_view body) {
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (openAt[k] == none && markerwalk::opens(body, names[k]))
                openAt[k] = place;
            if (closeAt[k] == none && markerwalk::closes(body, names[k]))
                closeAt[k] = place;
        }
    });
    std::vector<std::string_view> views;
    for (std::size_t k = 0; k < names.size(); ++k)
        views.push_back(markerwalk::unmarkable(names[k]) ? getTagView(text, names[k])
                                                         : markerwalk::elementValue(text, names[k], openAt[k], closeAt[k]));
    return views;
}

std::optional<std::string_view> nextElement(std::string_view text, std::string_view name, std::size_t& at)
{
    const std::string open = openMarker(name);
    const std::string close = closeMarker(name);
    const std::size_t start = findMarker(text, open, at);
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::size_t valueStart = start + open.size();
    const std::size_t end = findMarker(text, close, valueStart);
    if (end == std::string_view::npos)
        return std::nullopt;
    at = end + close.size();
    return text.substr(valueStart, end - valueStart);
}

std::string getTag(std::string_view text, std::string_view name)
{
    return std::string(getTagView(text, name));
}

std::string getTagByPrefix(std::string_view text, std::string& prefix)
{
    const auto found = text.find("<" + prefix);
    const auto from = found == std::string_view::npos ? 0 : found + 1;
    std::string_view rest = text.substr(from);
    const auto end = rest.find('>');
    prefix = end == std::string_view::npos ? std::string() : std::string(rest.substr(0, end));
    return getTag(text, prefix);
}

std::string removeTag(std::string_view text, std::string_view name)
{
    std::string_view value;
    return removeTag(text, name, value);
}

namespace {

// Where the first element of a name stands in text, from its open marker to the end of its close
// marker, as removeTag and setTag take it out.
struct ElementPlace {
    std::size_t open = std::string_view::npos;
    std::size_t valueStart = 0;
    std::size_t close = 0;
    std::size_t end = 0;
    bool found() const { return open != std::string_view::npos; }
};

ElementPlace firstElement(std::string_view text, std::string_view name)
{
    const Marker open(name, false);
    const Marker close(name, true);
    ElementPlace place;
    const auto openAt = findMarker(text, open.text());
    if (openAt == std::string_view::npos)
        return place;
    const auto closeAt = findMarker(text, close.text(), openAt);
    // No close marker after the open one: no element to remove, and nothing is lost.
    if (closeAt == std::string_view::npos)
        return place;
    return {openAt, openAt + open.text().size(), closeAt, closeAt + close.text().size()};
}

// The text without the element found at place: the parts around it, each trimmed, joined directly.
void appendWithout(std::string& result, std::string_view text, const ElementPlace& place)
{
    if (!place.found()) {
        result.append(text);
        return;
    }
    result.append(trimText(text.substr(0, place.open))).append(trimText(text.substr(place.end)));
}

} // namespace

std::string removeTag(std::string_view text, std::string_view name, std::string_view& value)
{
    const ElementPlace place = firstElement(text, name);
    value = place.found() ? text.substr(place.valueStart, place.close - place.valueStart) : std::string_view();
    std::string result;
    result.reserve(text.size());
    appendWithout(result, text, place);
    return result;
}

std::string cutTag(std::string& text, std::string_view name)
{
    std::string value = getTag(text, name);
    text = removeTag(text, name);
    return value;
}

std::int32_t getTagInt(std::string_view text, std::string_view name, std::int32_t fallback)
{
    return readInt32(getTagView(text, name)).value_or(fallback);
}

std::string setTag(std::string_view text, std::string_view name, std::string_view value)
{
    // Built in one piece: a page's opening sets thousands of elements in texts of a kilobyte.
    const ElementPlace place = firstElement(text, name);
    const Marker open(name, false);
    const Marker close(name, true);
    std::string result;
    result.reserve(open.text().size() + value.size() + close.text().size() + 1 + text.size());
    result.append(open.text()).append(value).append(close.text()).append(" ");
    appendWithout(result, text, place);
    return result;
}

namespace {

bool holdsAlready(std::string_view text, std::string_view name, std::string_view value)
{
    // A value read back non-empty stands in an element; an empty one may mean none.
    return getTagView(text, name) == value &&
           (!value.empty() || findMarker(text, Marker(name, false).text()) != std::string_view::npos);
}

} // namespace

std::string setTagIfChanged(std::string_view text, std::string_view name, std::string_view value)
{
    if (holdsAlready(text, name, value))
        return std::string(text);
    return setTag(text, name, value);
}

void setTagIfChangedIn(std::string& text, std::string_view name, std::string_view value)
{
    if (!holdsAlready(text, name, value))
        text = setTag(text, name, value);
}

bool cutNextTag(std::string& text, std::string_view name, std::string& value)
{
    const std::size_t before = text.size();
    value = cutTag(text, name);
    return text.size() != before;
}
