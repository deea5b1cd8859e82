#include "tagindex.h"

#include "markerwalk.h"
#include "tagtext.h"

#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr std::size_t notFound = std::string_view::npos;
constexpr std::size_t firstTableSize = 256;

// A hash of a body from its length and its first and last eight characters: bodies are names,
// which differ at one end or the other.
std::uint32_t bodyHash(std::string_view body)
{
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (body.size() >= 8) {
        std::memcpy(&head, body.data(), 8);
        std::memcpy(&tail, body.data() + body.size() - 8, 8);
    } else {
        for (const char c : body)
            head = head << 8 | static_cast<unsigned char>(c);
    }
    // Every bit of the three reaches the low bits the table uses (splitmix64's finaliser).
    std::uint64_t mixed = (head * 0x9E3779B97F4A7C15ull + tail) ^ body.size();
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(mixed ^ (mixed >> 31));
}

// memcmp's answer for the short bodies of names without a call: two overlapping words from eight
// characters on.
bool sameBytes(const char* a, const char* b, std::size_t size)
{
    if (size < 8 || size > 16)
        return std::memcmp(a, b, size) == 0;
    std::uint64_t words[4];
    std::memcpy(&words[0], a, 8);
    std::memcpy(&words[1], a + size - 8, 8);
    std::memcpy(&words[2], b, 8);
    std::memcpy(&words[3], b + size - 8, 8);
    return words[0] == words[2] && words[1] == words[3];
}

} // namespace

TagIndex::TagIndex(std::string_view text) : text(text), table(firstTableSize)
{
    std::uint32_t previous = noSlot;
    markerwalk::forEachMarker(text, [this, &previous](std::size_t place, std::string_view body) {
        previous = recordAfter(previous, place, body);
    });
}

std::uint32_t TagIndex::recordAfter(std::uint32_t previous, std::size_t place, std::string_view body)
{
    // Long texts repeat one run of markers (one run a question, say): the marker that followed
    // the previous one last time is compared first, which spares the hash and the probe.
    if (previous != noSlot && table[previous].next != noSlot) {
        const std::uint32_t guess = table[previous].next;
        const Slot& slot = table[guess];
        if (slot.length == body.size() && sameBytes(text.data() + (slot.place + shift) + 1, body.data(), body.size()))
            return guess;
    }
    const std::uint32_t found = record(place, body, false);
    if (previous != noSlot && found != noSlot)
        table[previous].next = found;
    return found;
}

bool TagIndex::prepend(std::string_view longer, std::size_t added)
{
    std::vector<std::pair<std::size_t, std::string_view>> markers;
    const bool closed = markerwalk::forEachMarker(longer.substr(0, added), [&markers](std::size_t place, std::string_view body) {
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
                && sameBytes(text.data() + (slot.place + shift) + 1, body.data(), body.size())))
            return k;
    }
}

std::uint32_t TagIndex::record(std::size_t place, std::string_view body, bool earlier)
{
    if (body.size() > UINT32_MAX)
        return noSlot; // longer than any name
    const std::uint32_t hash = bodyHash(body);
    const auto found = static_cast<std::uint32_t>(slotOf(body, hash));
    Slot& slot = table[found];
    const std::size_t stored = place - shift; // wraps for an added marker, and unwraps in firstPlace
    if (slot.used) {
        if (earlier)
            slot.place = stored;
        return found;
    }
    slot = {stored, static_cast<std::uint32_t>(body.size()), hash, noSlot, true};
    if (++filled * 2 <= table.size())
        return found;
    grow();
    return noSlot;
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
        table[k].next = noSlot; // the slots it named have moved
    }
}

std::size_t TagIndex::firstPlace(std::string_view body) const
{
    const Slot& slot = table[slotOf(body, bodyHash(body))];
    return slot.used ? slot.place + shift : notFound;
}

std::string_view TagIndex::view(std::string_view name) const
{
    if (markerwalk::unmarkable(name))
        return getTagView(text, name);
    const std::size_t openAt = firstPlace(name);
    if (openAt == notFound)
        return {};
    std::string close(1, '/');
    close.append(name);
    return markerwalk::elementValue(text, name, openAt, firstPlace(close));
}
