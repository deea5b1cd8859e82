// Two frame files of a recording and a run of pointer records, as the conversion reads them back
// from the work folder: the changed region must lie within the frames and cut out to its size,
// and the steps built from any times must read back as steps with no negative length.
//
// Input: two bytes (big-endian) giving the first frame's length, the first frame, two bytes and
// the second frame, one byte of animation delay index and one of flags, then pointer records of
// 13 bytes each (time, x, y as little-endian 32-bit numbers, a click byte).
#include "animationsteps.h"
#include "capturepicturetext.h"
#include "captureregion.h"
#include "capturetrack.h"
#include "fuzzinput.h"

#include <cstring>
#include <vector>

namespace {

std::string_view lengthPrefixed(fuzzing::Input& input)
{
    const std::size_t length = std::size_t(input.byte()) << 8 | input.byte();
    const std::string_view rest = input.rest();
    const std::string_view taken = rest.substr(0, length);
    input = fuzzing::Input(reinterpret_cast<const std::uint8_t*>(rest.data() + taken.size()), rest.size() - taken.size());
    return taken;
}

std::int32_t number(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]);
    std::int32_t signedValue = 0;
    std::memcpy(&signedValue, &value, sizeof value);
    return signedValue;
}

void checkSteps(const std::vector<capture::Step>& steps, bool noNegativeLength)
{
    const std::string text = capture::stepsText(steps);
    fuzzing::require(animation::stepCount(text) == static_cast<int>(std::min<std::size_t>(steps.size(), animation::maxSteps)),
                     "every step is read back");
    for (const capture::Step& step : steps)
        fuzzing::require(!noNegativeLength || step.csec >= 0, "no step shorter than 0");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view first = lengthPrefixed(input);
    const std::string_view second = lengthPrefixed(input);
    const std::int32_t delay = input.byte() * 100;
    const bool tracked = (input.byte() & 1) != 0;
    const std::string_view recordBytes = input.rest();

    const picture::Decoded before = picture::decode(first);
    const picture::Decoded after = picture::decode(second);
    if (before.status == picture::Status::Ok && after.status == picture::Status::Ok) {
        const std::optional<capture::Region> region = capture::differenceRegion(before.image, after.image);
        if (region) {
            fuzzing::require(before.image.width == after.image.width && before.image.height == after.image.height,
                             "only frames of one size are compared");
            fuzzing::require(region->left >= 0 && region->top >= 0 && region->right <= after.image.width
                                 && region->bottom <= after.image.height && region->width() > 0 && region->height() > 0,
                             "the region lies within the frame");
            const picture::Image cut = capture::cutRegion(after.image, *region);
            fuzzing::require(cut.rgba.size() == std::size_t(region->width()) * std::size_t(region->height()) * 4,
                             "the cut is the region's size");
        }
    }

    std::vector<capture::MouseRecord> records;
    for (std::size_t at = 0; at + 13 <= recordBytes.size() && records.size() < 1000; at += 13)
        records.push_back({number(recordBytes.substr(at)), number(recordBytes.substr(at + 4)),
                           number(recordBytes.substr(at + 8)), recordBytes[at + 12] != 0});
    if (!records.empty())
        checkSteps(capture::frameSteps(records.back().time, delay), false);
    checkSteps(capture::pointerSteps(records, 300, 200, delay, tracked), true);
    checkSteps(capture::clickSteps(records, 300, 200, delay), true);
    return 0;
}
