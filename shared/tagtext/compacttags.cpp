#include "compacttags.h"

#include "integertext.h"
#include "tagnametable.h"

#include <algorithm>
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

// Appends the marker for the collected characters of a marker (its "/" and its last character,
// taken as the closing ">", included); false when they are no compact tag.
bool appendExpandedMarker(std::string& out, std::string_view collected)
{
    const bool closing = collected.front() == '/';
    const std::string_view body = closing ? collected.substr(1) : collected;
    if (body.size() < 2 || body.front() != 't')
        return false;
    const auto slot = readInt32(body.substr(1, body.size() - 2));
    if (!slot || *slot < 0 || static_cast<std::size_t>(*slot) >= tagNameTable.size())
        return false;
    if (closing)
        out += '/';
    out += tagNameTable[static_cast<std::size_t>(*slot)];
    out += '>';
    return true;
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
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        if (open == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, open + 1 - at));
        // Collect the marker: it ends at ">", at the scan limit (its last character standing for
        // ">"), or before a "<", which starts a new marker.
        const std::size_t start = open + 1;
        std::size_t end = start;
        bool ended = false;
        while (end < text.size() && text[end] != '<') {
            ++end;
            if (text[end - 1] == '>' || end - start == markerScanLimit) {
                ended = true;
                break;
            }
        }
        const std::string_view collected = text.substr(start, end - start);
        if (!ended || !appendExpandedMarker(out, collected))
            out.append(collected);
        at = end;
    }
    return out;
}
