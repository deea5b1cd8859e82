#pragma once
// The first place of every marker of a text, found in one pass, so that many lookups in one long
// text (a test's settings, a bank's text part) cost a table lookup each instead of a search of the
// whole text. Answers exactly as getTagView does on the same text.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class TagIndex {
public:
    // The text must outlive the index and stay unchanged.
    explicit TagIndex(std::string_view text);

    // getTagView(text, name).
    std::string_view view(std::string_view name) const;
    // Whether "<" + body + ">" stands in the text, for a body without "<" or ">".
    bool hasMarker(std::string_view body) const { return firstPlace(body) != std::string_view::npos; }

    // Moves the index to longer, which is the old text with added characters in front (as
    // setTag makes it when the element was missing); false, index unchanged, when they end
    // inside a marker and the index must be built again.
    bool prepend(std::string_view longer, std::size_t added);

private:
    // A marker body ("name" or "/name") and where its marker first stands; place is the "<",
    // less shift.
    struct Slot {
        std::size_t place = 0;
        std::uint32_t length = 0;
        std::uint32_t hash = 0;
        std::uint32_t next = noSlot; // the slot of the marker that followed this one when last seen
        bool used = false;
    };
    static constexpr std::uint32_t noSlot = UINT32_MAX;

    std::size_t firstPlace(std::string_view body) const;
    // The slot of body: its own, or the empty one where it belongs.
    std::size_t slotOf(std::string_view body, std::uint32_t hash) const;
    // Keeps the first place of a body, or this one when earlier; the body's slot, or noSlot when
    // the table grew and slots moved.
    std::uint32_t record(std::size_t place, std::string_view body, bool earlier);
    // Records the marker that follows the one in slot previous while the index is built; its slot.
    std::uint32_t recordAfter(std::uint32_t previous, std::size_t place, std::string_view body);
    void grow();

    std::string_view text;
    std::vector<Slot> table; // open addressing; a power of two long, at most half full
    std::size_t filled = 0;
    std::size_t shift = 0; // characters added in front since the places were taken
};
