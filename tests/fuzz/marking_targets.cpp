// A drag item's targets as its `targets` tag stores them, and a drop: the input is the stored
// targets, a NUL, the item's not-selected mark, a NUL, and the drop's numbers (the item's box,
// then where its slide starts), separated by commas. The stored form reads back as written.
#include "dragmarking.h"
#include "fuzzinput.h"
#include "hundredths.h"
#include "integertext.h"

#include <array>

namespace {

// Up to count whole numbers from a comma-separated text, 0 for each one missing or unreadable.
template <std::size_t count>
std::array<std::int32_t, count> numbersOf(std::string_view text)
{
    std::array<std::int32_t, count> numbers{};
    for (std::int32_t& number : numbers) {
        const std::size_t comma = text.find(',');
        number = readInt32(text.substr(0, comma)).value_or(0);
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return numbers;
}

void requireReadsBackAsWritten(const marking::DragTargets& targets)
{
    marking::DragTargets back;
    marking::readTargets(marking::writeTargets(targets), back);
    for (std::size_t slot = 0; slot < targets.rects.size(); ++slot) {
        if (!targets.rects[slot].holdsTarget()) {
            fuzzing::require(!back.rects[slot].holdsTarget(), "an empty slot stays empty");
            continue;
        }
        fuzzing::require(back.names[slot] == targets.names[slot] && back.marks[slot] == targets.marks[slot] &&
                             back.rects[slot] == targets.rects[slot],
                         "a target reads back as written");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    marking::DragTargets targets;
    marking::readTargets(input.part(), targets);
    const std::string_view notSelected = input.part();
    const std::string_view drop = input.rest();
    requireReadsBackAsWritten(targets);

    const auto [left, top, right, bottom, startX, startY] = numbersOf<6>(drop);
    const int hit = marking::targetHit({left, top, right, bottom}, targets);
    for (std::size_t slot = 0; slot < targets.rects.size(); ++slot) {
        const marking::TargetRect& rect = targets.rects[slot];
        if (!rect.holdsTarget())
            continue;
        marking::boxesOverlap(marking::boxOf(rect), {left, top, right, bottom});
        const marking::Point rest = marking::restingPlace(rect, clampToInt32(std::int64_t(right) - left),
                                                          clampToInt32(std::int64_t(bottom) - top));
        marking::slidePath({startX, startY}, rest);
    }
    const std::string placedMark = hit < 0 ? std::string(notSelected) : targets.marks[std::size_t(hit)];
    marking::dragEarnsTick(marking::markDrag(targets, notSelected, hit, hundredthsOf(placedMark)));
    marking::bestTargets(targets, notSelected);
    marking::readDroppedTargets(drop, targets);
    return 0;
}
