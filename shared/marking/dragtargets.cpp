/*
 * Converts a drag item's targets between their stored text and the slot arrays of DragTargets, and
 * fills slots from typed names or a dropped list. A slot's name, mark and rectangle share one
 * index across three arrays, so they are changed together. Reading goes through readTargetEntries,
 * which splits the text without judging slot numbers, and then readTargets, which places the
 * entries. writeTargets puts out the fields in the order the reader takes them.
 */
#include "dragtargets.h"

#include "answerlist.h"
#include "integertext.h"
#include "textoperations.h"

#include <algorithm>

namespace marking {

namespace {

// Entries of this length or less are what is left of the value, not a target.
constexpr std::size_t shortestEntryText = 3;

std::int32_t intOr(std::string_view text, std::int32_t fallback)
{
    const auto value = readInt32(text);
    return value ? *value : fallback;
}

// The next comma-separated field of entry, removed from it (the whole rest when there is no comma).
std::string_view nextField(std::string_view& entry)
{
    const std::size_t comma = entry.find(',');
    const std::string_view field = entry.substr(0, comma);
    entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
    return field;
}

std::string withoutSeparators(std::string_view name)
{
    std::string kept(name);
    std::erase_if(kept, [](char c) { return c == ',' || c == ';'; });
    return kept;
}

} // namespace

void DragTargets::clearSlot(int slot)
{
    const auto at = static_cast<std::size_t>(slot);
    names[at].clear();
    marks[at].clear();
    rects[at] = {};
}

void DragTargets::clear()
{
    for (int slot = 0; slot < targetSlotCount; ++slot)
        clearSlot(slot);
}

std::vector<TargetEntry> readTargetEntries(std::string_view text, UnclosedRemainder remainder)
{
    std::vector<TargetEntry> entries;
    // The length tested is that of all the text still left, so a short entry with more text after
    // it is still read.
    while (text.size() > shortestEntryText) {
        const std::size_t end = text.find(';');
        if (end == std::string_view::npos && remainder == UnclosedRemainder::Ignored)
            break;
        std::string_view rest = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        TargetEntry& entry = entries.emplace_back();
        // The fields are taken by position, each call shortening rest, so the order of these lines
        // is the stored format. Numbers that cannot be read take the fallback:
        // "3,Box,50,10,20,x,y;" gives slot 3 at 10,20 with width 100 and height 40.
        entry.slot = intOr(nextField(rest), 0);
        entry.name = nextField(rest);
        entry.mark = nextField(rest);
        entry.rect.left = intOr(nextField(rest), 0);
        entry.rect.top = intOr(nextField(rest), 0);
        entry.rect.width = intOr(nextField(rest), 100);
        entry.rect.height = intOr(rest, 40);
    }
    return entries;
}

void readTargets(std::string_view text, DragTargets& targets)
{
    for (const TargetEntry& entry : readTargetEntries(text)) {
        // The slot number comes straight from the text and is checked before it serves as an
        // index. Slots without an entry keep what they held, and a later entry for the same slot
        // replaces the earlier one.
        if (!isTargetSlot(entry.slot))
            continue;
        const auto at = static_cast<std::size_t>(entry.slot);
        targets.names[at] = entry.name;
        targets.marks[at] = entry.mark;
        targets.rects[at] = entry.rect;
    }
}

std::string writeTargets(const DragTargets& targets)
{
    std::string text(noTargets);
    for (int slot = 0; slot < targetSlotCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        const TargetRect& rect = targets.rects[at];
        if (!rect.holdsTarget())
            continue;
        // Names and marks are written unescaped, so a comma or semicolon in one would shift the
        // fields or end the entry early. Slot 2 named A with mark 50 at 10,20 and size 100 by 40
        // becomes "2,A,50,10,20,100,40;".
        text += std::to_string(slot) + "," + targets.names[at] + "," + targets.marks[at] + "," +
                std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.width) + "," +
                std::to_string(rect.height) + ";";
    }
    return text;
}

std::string typedTargetName(std::string_view typed)
{
    return stripChars(typed, ",;");
}

void nameTarget(DragTargets& targets, int slot, std::string_view typed)
{
    const auto at = static_cast<std::size_t>(slot);
    targets.names[at] = typedTargetName(typed);
    // Only a slot without a target gets the new rectangle, so renaming an existing target does not
    // move it, and emptying its name does not remove it.
    if (!targets.rects[at].holdsTarget() && !targets.names[at].empty()) {
        targets.rects[at] = newTargetRect;
        if (targets.marks[at].empty())
            targets.marks[at] = "0";
    }
}

int readDroppedTargets(std::string_view pasteboard, DragTargets& targets)
{
    const DroppedList dropped = readDroppedList(pasteboard, fieldListTags);
    int filled = 0;
    for (std::size_t line = 0; line < dropped.texts.size(); ++line) {
        std::string name = withoutSeparators(dropped.texts[line]);
        if (name.empty())
            continue;
        // The slot count moves on only for names that are kept, while the mark is still fetched by
        // line: lines A, ",;" and B fill slots 0 and 1, and B keeps its own mark. Slots beyond the
        // returned count are left as they were.
        const auto at = static_cast<std::size_t>(filled++);
        targets.names[at] = std::move(name);
        targets.marks[at] = dropped.marks[line];
        targets.rects[at] = newTargetRect;
    }
    return filled;
}

} // namespace marking
