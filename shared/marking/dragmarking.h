#pragma once
// Dropping and marking a drag item: which target an item released at a place lies on, where it
// comes to rest there, the steps of its slide, its results record, tick or cross, and the targets
// its best answer may use. The editor's preview and the exam program share these.

#include "answerrecord.h"
#include "dragtargets.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace marking {

// A box on the page: right = left + width, bottom = top + height. In 64 bits, so that a target a
// page places at the edge of the 32-bit range does not wrap round to the other side.
struct Box {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
};

Box boxOf(const TargetRect& rect);

// Two boxes overlap when their ranges overlap both ways, ends included: touching edges count.
bool boxesOverlap(const Box& a, const Box& b);

// The lowest slot holding a target that the item's box overlaps; -1 for none.
int targetHit(const Box& item, const DragTargets& targets);

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Point&) const = default;
};

// The item's top-left corner when it rests on target: its centre on the target's centre (halves
// truncated toward zero), kept inside the 32-bit range.
Point restingPlace(const TargetRect& target, std::int32_t itemWidth, std::int32_t itemHeight);

// The positions an item slides through from start toward end, one per repaint: the longer axis
// advances one pixel a step, the shorter proportionally; the slide stops when either coordinate
// arrives, after at most 2000 steps, and a start in the same row or column gives none (a jump).
// The caller puts the item exactly at end afterwards.
std::vector<Point> slidePath(Point start, Point end);

// The item's record: max and min over the not-selected mark and every target's mark (hundredths),
// total the placed mark, rowMatched the placed slot plus 1 (0 on no target).
AnswerRecord markDrag(const DragTargets& targets, std::string_view markIfNotSelected, int placedTarget,
                      std::int32_t placedMark);

// A placed item earns a tick (else a cross) when its total is the highest mark and the marks differ.
bool dragEarnsTick(const AnswerRecord& record);

// The slots whose mark is the highest, lowest first; none when no target beats the not-selected
// mark (leaving the item off the targets is then as good).
std::vector<int> bestTargets(const DragTargets& targets, std::string_view markIfNotSelected);

} // namespace marking
