#pragma once
// The targets of a drag item as its `targets` tag stores them: one blank, then for each slot that
// holds a target "slot,name,mark,left,top,width,height;" in slot order. There is no escaping, so a
// target name never holds a comma or a semicolon. The editor, the exam program and the web output
// all read this text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace marking {

constexpr int targetSlotCount = 200;

// A target's rectangle on the page, in pixels.
struct TargetRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    // A slot holds a target when its width or its height is not 0.
    bool holdsTarget() const { return width != 0 || height != 0; }
    bool operator==(const TargetRect&) const = default;
};

// The 200 slots of an item: name, mark (decimal text as stored) and rectangle of each.
struct DragTargets {
    std::array<std::string, targetSlotCount> names;
    std::array<std::string, targetSlotCount> marks;
    std::array<TargetRect, targetSlotCount> rects;

    void clearSlot(int slot);
    // Every slot emptied; the texts keep their room, so that one value serves item after item.
    void clear();
};

// Where a new or dropped target lies until the author moves it.
constexpr TargetRect newTargetRect{200, 200, 100, 100};

// The stored value of an item without targets.
constexpr std::string_view noTargets = " ";

// One entry of a stored value as it stands, before its slot number is checked.
struct TargetEntry {
    std::int32_t slot = 0; // 0 when the field is not a whole number
    std::string_view name;
    std::string_view mark;
    TargetRect rect; // left and top default to 0, width to 100, height to 40
};

// Whether a stored slot number names one of the slots.
constexpr bool isTargetSlot(std::int32_t slot)
{
    return slot >= 0 && slot < targetSlotCount;
}

// What a remainder without a closing semicolon is: the drag item, the exam program and the web
// output take it as the last entry; the inspector's targets grid shows only closed entries.
enum class UnclosedRemainder { LastEntry, Ignored };

// The entries of a stored value in order: while more than 3 characters remain, the text up to the
// next semicolon split at commas into slot, name, mark, left, top, width and, as the height, the
// rest of the entry. Every entry is listed, one whose name and rectangle are empty included.
std::vector<TargetEntry> readTargetEntries(std::string_view text,
                                           UnclosedRemainder remainder = UnclosedRemainder::LastEntry);

// Reads a stored value into targets: while more than 3 characters remain, the entry is the text up
// to the next semicolon. Its slot number (default 0, a leading blank allowed) must lie in 0-199, or
// the entry is skipped; name and mark are taken as they stand; left and top default to 0, width to
// 100 and the rest of the entry, as the height, to 40. Slots no entry names keep what they hold.
void readTargets(std::string_view text, DragTargets& targets);

// The stored value: one blank, then the entry of every slot that holds a target.
std::string writeTargets(const DragTargets& targets);

// A name as the author types it into a targets grid: commas and semicolons removed (either would
// break the stored value), double quotes removed, runs of blanks made one, trimmed.
std::string typedTargetName(std::string_view typed);

// Slot takes the typed name (typedTargetName); a slot without a rectangle gets newTargetRect (and
// mark "0" when it has none), since a name without one would be lost at the next store.
void nameTarget(DragTargets& targets, int slot, std::string_view typed);

// A list dropped from the pasteboard window (at most its first 200 lines), read into slots 0, 1, 2
// ... in order: each line trimmed, the name before its first TAB (the whole line without one) with
// commas and semicolons removed, the mark after it as a whole number ("0" for anything else), the
// rectangle 200, 200, 100 × 100. Lines whose name is empty take no slot; slots beyond the last
// line taken keep their targets. Returns the number of slots filled.
int readDroppedTargets(std::string_view pasteboard, DragTargets& targets);

} // namespace marking
