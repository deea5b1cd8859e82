#include "compacttags.h"

#include "integertext.h"
#include "tagnametable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <tuple>

namespace {

// Marker names are looked up and compact tags recognised only within this many characters.
constexpr std::size_t markerScanLimit = 32;

// Both ways find "<" in words of eight characters taken in memory order.
static_assert(std::endian::native == std::endian::little);

// A marker's name with its first sixteen characters as two words, zero past the name's end:
// names no longer than that compare as two words and a length, without a call.
struct NameKey {
    std::string_view name;
    std::uint64_t first = 0;
    std::uint64_t second = 0;

    static NameKey of(std::string_view name)
    {
        std::array<char, 16> padded{};
        std::copy_n(name.begin(), std::min(name.size(), padded.size()), padded.begin());
        NameKey key{name};
        std::memcpy(&key.first, padded.data(), sizeof key.first);
        std::memcpy(&key.second, padded.data() + 8, sizeof key.second);
        return key;
    }

    // Two multiplications instead of a chain of one per character.
    std::uint32_t hash() const
    {
        const std::uint64_t mixed = ((first * 0x9E3779B97F4A7C15ull) ^ second ^ name.size()) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<std::uint32_t>(mixed >> 32);
    }

    bool operator==(const NameKey& other) const
    {
        return first == other.first && second == other.second && name.size() == other.name.size() &&
               (name.size() <= 16 || name == other.name);
    }
};

// The lowest slot of every name in the table, by name: open addressing with a cheap hash, as a
// large page asks for a name at every marker.
class SlotsByName {
public:
    SlotsByName()
    {
        for (std::size_t slot = 0; slot < tagNameTable.size(); ++slot) {
            const NameKey key = NameKey::of(tagNameTable[slot]);
            Entry& entry = entries[indexOf(key)];
            if (!entry.used) // keeps the first slot of a name
                entry = {key, static_cast<std::uint16_t>(slot), true};
        }
    }

    std::optional<std::size_t> find(const NameKey& key) const
    {
        const Entry& entry = entries[indexOf(key)];
        return entry.used ? std::optional<std::size_t>(entry.slot) : std::nullopt;
    }

private:
    struct Entry {
        NameKey key;
        std::uint16_t slot = 0;
        bool used = false;
    };

    // Four times the names, so that a probe seldom goes far.
    static constexpr std::size_t size = 2048;
    static_assert(size >= 4 * tagNameSlots);

    // Where the name's entry stands, or the free one where it would go.
    std::size_t indexOf(const NameKey& key) const
    {
        for (std::size_t at = key.hash();; ++at) {
            const Entry& entry = entries[at & (size - 1)];
            if (!entry.used || entry.key == key)
                return at & (size - 1);
        }
    }

    std::array<Entry, size> entries{};
};

const SlotsByName& slotsByName()
{
    static const SlotsByName slots;
    return slots;
}

// Every slot's name and ">", padded, so that a marker is written with one copy of fixed size.
struct MarkerEnd {
    std::array<char, markerScanLimit> characters{};
    std::size_t size = 0;
};

const std::array<MarkerEnd, tagNameSlots>& markerEnds()
{
    static const auto ends = [] {
        std::array<MarkerEnd, tagNameSlots> made{};
        for (std::size_t slot = 0; slot < tagNameSlots; ++slot) {
            const std::string_view name = tagNameTable[slot];
            std::copy(name.begin(), name.end(), made[slot].characters.begin());
            made[slot].characters[name.size()] = '>';
            made[slot].size = name.size() + 1;
        }
        return made;
    }();
    return ends;
}

// Every slot's compact tag after its "<" or "</": "t", the slot and ">", padded.
struct CompactEnd {
    std::array<char, 8> characters{};
    std::size_t size = 0;
};

const std::array<CompactEnd, tagNameSlots>& compactEnds()
{
    static const auto ends = [] {
        std::array<CompactEnd, tagNameSlots> made{};
        for (std::size_t slot = 0; slot < tagNameSlots; ++slot) {
            const std::string digits = std::to_string(slot);
            made[slot].characters[0] = 't';
            std::copy(digits.begin(), digits.end(), made[slot].characters.begin() + 1);
            made[slot].characters[digits.size() + 1] = '>';
            made[slot].size = digits.size() + 2;
        }
        return made;
    }();
    return ends;
}

// What the expansion may write beyond the rest of the text in one step: "/" and a padded
// marker end.
constexpr std::size_t writeAhead = 1 + markerScanLimit;

// Copies the text from in up to and with the next "<", or to end, to out; where the copy
// stopped. Whole words are written, so out may be written past the "<", though never by more
// than the rest of the text. The hot loop of both ways: eight characters at a time, a word is
// copied whole, then its first "<" (the first zero byte after the XOR) is found by the borrow
// that a zero byte makes.
const char* copyThroughNextOpen(const char* in, const char* end, char*& out)
{
    while (end - in >= 8) {
        std::uint64_t word;
        std::memcpy(&word, in, sizeof word);
        std::memcpy(out, &word, sizeof word);
        const std::uint64_t marks = word ^ 0x3C3C3C3C3C3C3C3Cull; // "<" in every byte
        const std::uint64_t opens = (marks - 0x0101010101010101ull) & ~marks & 0x8080808080808080ull;
        if (opens) {
            const int count = std::countr_zero(opens) / 8 + 1;
            out += count;
            return in + count;
        }
        in += 8;
        out += 8;
    }
    while (in < end) {
        const char c = *in++;
        *out++ = c;
        if (c == '<')
            break;
    }
    return in;
}

struct CompactTag {
    bool closing = false;
    std::size_t slot = 0;
    const char* end = nullptr; // after the marker
};

// The compact tag in the form writers give it, one to three digits and ">" after the "t", read
// from digits when there is room for three; anything else, read by the general rule, gives
// nothing.
std::optional<CompactTag> writtenCompactTag(const char* digits, const char* end, bool closing)
{
    if (end - digits < 4)
        return std::nullopt;
    const auto* after = reinterpret_cast<const unsigned char*>(digits);
    constexpr unsigned zero = '0';
    const unsigned first = after[0] - zero, second = after[1] - zero, third = after[2] - zero;
    if (first > 9)
        return std::nullopt;
    if (after[1] == '>')
        return CompactTag{closing, first, digits + 2};
    if (second > 9)
        return std::nullopt;
    if (after[2] == '>')
        return CompactTag{closing, first * 10 + second, digits + 3};
    const unsigned slot = first * 100 + second * 10 + third;
    if (third > 9 || after[3] != '>' || slot >= tagNameSlots)
        return std::nullopt;
    return CompactTag{closing, slot, digits + 4};
}

// The compact tag by the general rule, its "t" checked. The marker's characters are collected
// from start: they end at ">", at the scan limit (the last character standing for ">"), or
// before a "<", which starts a new marker and leaves the characters as they are. Between "t"
// and the end stands the slot as readInt32 reads it.
std::optional<CompactTag> collectedCompactTag(const char* start, const char* end, bool closing)
{
    const std::string_view text(start, static_cast<std::size_t>(end - start));
    std::size_t length = 0;
    bool ended = false;
    while (length < text.size() && text[length] != '<') {
        ++length;
        if (text[length - 1] == '>' || length == markerScanLimit) {
            ended = true;
            break;
        }
    }
    const std::string_view body = text.substr(closing ? 1 : 0, length - (closing ? 1 : 0));
    if (!ended || body.size() < 2)
        return std::nullopt;
    const auto slot = readInt32(body.substr(1, body.size() - 2));
    if (!slot || *slot < 0 || static_cast<std::size_t>(*slot) >= tagNameSlots)
        return std::nullopt;
    return CompactTag{closing, static_cast<std::size_t>(*slot), start + length};
}

// The compact tag whose "<" stands just before start, or nothing. A marker that is none is
// left as plain text: it holds no "<", so reading on after its "<" finds the same next marker.
std::optional<CompactTag> compactTagAt(const char* start, const char* end)
{
    const bool closing = start < end && *start == '/';
    const char* name = start + (closing ? 1 : 0);
    if (name >= end || *name != 't')
        return std::nullopt;
    if (const auto written = writtenCompactTag(name + 1, end, closing))
        return written;
    return collectedCompactTag(start, end, closing);
}

// The bytes of the word that are ">" as their top bits, exact up to the first one.
std::uint64_t closesIn(std::uint64_t word)
{
    const std::uint64_t marks = word ^ 0x3E3E3E3E3E3E3E3Eull; // ">" in every byte
    return (marks - 0x0101010101010101ull) & ~marks & 0x8080808080808080ull;
}

// The first count characters of a word in memory order, the rest zero.
std::uint64_t firstCharacters(std::uint64_t word, int count)
{
    return count == 0 ? 0 : word & (~0ull >> (64 - 8 * count));
}

// The name of the marker that starts at name: the characters up to a ">" within the scan limit;
// nothing without such a ">".
std::optional<NameKey> markerNameAt(const char* name, const char* end)
{
    // Nearly every name is shorter than sixteen characters: its ">" is found in two words.
    if (end - name >= 16) {
        std::uint64_t first, second;
        std::memcpy(&first, name, sizeof first);
        std::memcpy(&second, name + 8, sizeof second);
        if (const std::uint64_t closes = closesIn(first)) {
            const int length = std::countr_zero(closes) / 8;
            return NameKey{{name, static_cast<std::size_t>(length)}, firstCharacters(first, length), 0};
        }
        if (const std::uint64_t closes = closesIn(second)) {
            const int length = std::countr_zero(closes) / 8;
            return NameKey{{name, static_cast<std::size_t>(8 + length)}, first, firstCharacters(second, length)};
        }
    }
    const char* const limit = name + std::min<std::size_t>(markerScanLimit, static_cast<std::size_t>(end - name));
    const char* const nameEnd = std::find(name, limit, '>');
    if (nameEnd == limit)
        return std::nullopt;
    return NameKey::of(std::string_view(name, static_cast<std::size_t>(nameEnd - name)));
}

// A buffer with room for needed more characters after out and slack beyond; the new out and
// the end of the room. Growing within the capacity zeroes only the new room.
std::pair<char*, char*> grown(std::string& buffer, const char* out, std::size_t needed, std::size_t slack)
{
    const auto written = static_cast<std::size_t>(out - buffer.data());
    buffer.resize(written + needed + slack);
    return {buffer.data() + written, buffer.data() + buffer.size()};
}

} // namespace

std::string compactTags(std::string_view text)
{
    std::string compacted;
    compactTagsOnto(text, compacted);
    return compacted;
}

void compactTagsOnto(std::string_view text, std::string& buffer)
{
    const auto& slots = slotsByName();
    const auto& compact = compactEnds();
    const std::size_t slack = text.size() / 8;
    auto [out, room] = grown(buffer, buffer.data() + buffer.size(), text.size() + writeAhead, 0);
    const char* in = text.data();
    const char* const end = in + text.size();
    // As in the expansion, the room beyond the rest of the text stays at least writeAhead.
    while (in < end) {
        in = copyThroughNextOpen(in, end, out);
        if (in == end)
            break;
        const bool closing = *in == '/';
        const char* const name = in + (closing ? 1 : 0);
        // Without a name the marker is copied as plain text, and a "<" in it starts a new marker.
        const auto marker = markerNameAt(name, end);
        if (!marker)
            continue;
        const auto slot = slots.find(*marker);
        if (!slot)
            continue;
        *out = '/';
        out += closing ? 1 : 0;
        std::memcpy(out, compact[*slot].characters.data(), compact[*slot].characters.size());
        out += compact[*slot].size;
        in = name + marker->name.size() + 1;
        const std::size_t needed = static_cast<std::size_t>(end - in) + writeAhead;
        if (static_cast<std::size_t>(room - out) < needed)
            std::tie(out, room) = grown(buffer, out, needed, slack);
    }
    buffer.resize(static_cast<std::size_t>(out - buffer.data()));
}

std::string expandTags(std::string_view text)
{
    std::string expanded;
    // Room for the text twice over, handed out (and zeroed) only as it fills.
    expanded.reserve(text.size() * 2 + writeAhead);
    expandTagsOnto(text, expanded);
    return expanded;
}

void expandTagsOnto(std::string_view text, std::string& buffer)
{
    const auto& ends = markerEnds();
    // Written through a pointer, as appending a few characters at a time through std::string
    // would cost more than the rest of the expansion.
    const std::size_t slack = text.size() / 8;
    auto [out, room] = grown(buffer, buffer.data() + buffer.size(), text.size() + writeAhead, slack);
    const char* in = text.data();
    const char* const end = in + text.size();
    // The room beyond the rest of the text stays at least writeAhead: copying uses as much room
    // as text, and only a marker end written in place of a compact tag takes more.
    while (in < end) {
        in = copyThroughNextOpen(in, end, out);
        const auto tag = compactTagAt(in, end);
        if (!tag)
            continue;
        const MarkerEnd& marker = ends[tag->slot];
        *out = '/';
        out += tag->closing ? 1 : 0;
        std::memcpy(out, marker.characters.data(), marker.characters.size());
        out += marker.size;
        in = tag->end;
        const std::size_t needed = static_cast<std::size_t>(end - in) + writeAhead;
        if (static_cast<std::size_t>(room - out) < needed)
            std::tie(out, room) = grown(buffer, out, needed, slack);
    }
    buffer.resize(static_cast<std::size_t>(out - buffer.data()));
}
