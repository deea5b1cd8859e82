#include "compacttags.h"

#include "integertext.h"
#include "tagnametable.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace {

// Marker names are looked up and compact tags recognised only within this many characters.
constexpr std::size_t markerScanLimit = 32;

// The lowest slot of every name in the table.
const std::unordered_map<std::string_view, std::size_t>& slotsByName()
{
    static const auto slots = [] {
        std::unordered_map<std::string_view, std::size_t> map;
        for (std::size_t slot = 0; slot < tagNameTable.size(); ++slot)
            map.emplace(tagNameTable[slot], slot); // keeps the first slot of a name
        return map;
    }();
    return slots;
}

// The end of the marker name starting at from (the position of its ">"), when a ">" ends it
// within the scan limit.
std::optional<std::size_t> markerNameEnd(std::string_view text, std::size_t from)
{
    const std::size_t limit = std::min(text.size(), from + markerScanLimit);
    for (std::size_t at = from; at < limit; ++at)
        if (text[at] == '>')
            return at;
    return std::nullopt;
}

void appendCompactTag(std::string& out, bool closing, std::size_t slot)
{
    if (closing)
        out += '/';
    out += 't';
    out += std::to_string(slot);
    out += '>';
}

// The expanded text, written through a pointer into a buffer that grows by doubling: appending
// a few characters at a time through std::string costs more than the rest of the expansion.
class ExpandedText {
public:
    explicit ExpandedText(std::size_t expected) : buffer(expected, '\0') {}

    void append(std::string_view characters)
    {
        if (characters.empty())
            return;
        std::memcpy(room(characters.size()), characters.data(), characters.size());
        used += characters.size();
    }

    // The text before a compact tag (never empty: it ends with the tag's "<"), then "/" for a
    // close marker, the slot's name and ">".
    void append(std::string_view before, bool closing, std::size_t slot)
    {
        const MarkerEnd& end = markerEnds()[slot];
        char* to = room(before.size() + 1 + end.characters.size());
        std::memcpy(to, before.data(), before.size());
        to += before.size();
        *to = '/';
        to += closing ? 1 : 0;
        std::memcpy(to, end.characters.data(), end.characters.size());
        used = static_cast<std::size_t>(to - buffer.data()) + end.size;
    }

    std::string take()
    {
        buffer.resize(used);
        return std::move(buffer);
    }

private:
    // Every slot's name and ">", padded, so that a marker is written with one copy of fixed size.
    struct MarkerEnd {
        std::array<char, markerScanLimit> characters{};
        std::size_t size = 0;
    };

    static const std::array<MarkerEnd, tagNameSlots>& markerEnds()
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

    // Room for count more characters.
    char* room(std::size_t count)
    {
        if (buffer.size() - used < count)
            buffer.resize(std::max(buffer.size() * 2, used + count));
        return buffer.data() + used;
    }

    std::string buffer;
    std::size_t used = 0;
};

struct CompactTag {
    bool closing = false;
    std::size_t slot = 0;
    std::size_t end = 0; // the position after the marker
};

// The compact tag in the form writers give it, one to three digits and ">" after the "t" at
// nameStart, when there is room for three digits; anything else, read by the general rule,
// gives nothing.
std::optional<CompactTag> writtenCompactTag(std::string_view text, std::size_t nameStart, bool closing)
{
    if (text.size() - nameStart < 5)
        return std::nullopt;
    const auto* after = reinterpret_cast<const unsigned char*>(text.data()) + nameStart + 1;
    constexpr unsigned zero = '0';
    const unsigned first = after[0] - zero, second = after[1] - zero, third = after[2] - zero;
    if (first > 9)
        return std::nullopt;
    if (after[1] == '>')
        return CompactTag{closing, first, nameStart + 3};
    if (second > 9)
        return std::nullopt;
    if (after[2] == '>')
        return CompactTag{closing, first * 10 + second, nameStart + 4};
    const unsigned slot = first * 100 + second * 10 + third;
    if (third > 9 || after[3] != '>' || slot >= tagNameSlots)
        return std::nullopt;
    return CompactTag{closing, slot, nameStart + 5};
}

// The compact tag by the general rule, its "t" checked. The marker's characters are collected
// from start: they end at ">", at the scan limit (the last character standing for ">"), or
// before a "<", which starts a new marker and leaves the characters as they are. Between "t"
// and the end stands the slot as readInt32 reads it.
std::optional<CompactTag> collectedCompactTag(std::string_view text, std::size_t start, bool closing)
{
    std::size_t end = start;
    bool ended = false;
    while (end < text.size() && text[end] != '<') {
        ++end;
        if (text[end - 1] == '>' || end - start == markerScanLimit) {
            ended = true;
            break;
        }
    }
    const std::string_view body = text.substr(start, end - start).substr(closing ? 1 : 0);
    if (!ended || body.size() < 2)
        return std::nullopt;
    const auto slot = readInt32(body.substr(1, body.size() - 2));
    if (!slot || *slot < 0 || static_cast<std::size_t>(*slot) >= tagNameSlots)
        return std::nullopt;
    return CompactTag{closing, static_cast<std::size_t>(*slot), end};
}

// The compact tag whose "<" stands just before start, or nothing. A marker that is none is
// left as plain text: it holds no "<", so reading on after its "<" finds the same next marker.
std::optional<CompactTag> compactTagAt(std::string_view text, std::size_t start)
{
    const bool closing = start < text.size() && text[start] == '/';
    const std::size_t nameStart = start + (closing ? 1 : 0);
    if (nameStart >= text.size() || text[nameStart] != 't')
        return std::nullopt;
    if (const auto written = writtenCompactTag(text, nameStart, closing))
        return written;
    return collectedCompactTag(text, start, closing);
}

} // namespace

std::string compactTags(std::string_view text)
{
    const auto& slots = slotsByName();
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        if (open == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, open + 1 - at));
        at = open + 1;
        const bool closing = at < text.size() && text[at] == '/';
        const std::size_t nameStart = at + (closing ? 1 : 0);
        const auto nameEnd = markerNameEnd(text, nameStart);
        if (!nameEnd)
            continue;
        const auto slot = slots.find(text.substr(nameStart, *nameEnd - nameStart));
        if (slot == slots.end())
            continue; // the name is copied as plain text; a "<" in it starts a new marker
        appendCompactTag(out, closing, slot->second);
        at = *nameEnd + 1;
    }
    return out;
}

std::string expandTags(std::string_view text)
{
    ExpandedText out(text.size() * 2);
    std::size_t copied = 0; // the text before this is in out
    std::size_t at = 0;
    while (at < text.size()) {
        const void* open = std::memchr(text.data() + at, '<', text.size() - at);
        if (!open)
            break;
        at = static_cast<std::size_t>(static_cast<const char*>(open) - text.data()) + 1;
        const auto tag = compactTagAt(text, at);
        if (!tag)
            continue;
        out.append(text.substr(copied, at - copied), tag->closing, tag->slot);
        copied = at = tag->end;
    }
    out.append(text.substr(copied));
    return out.take();
}
