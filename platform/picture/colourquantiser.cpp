/*
 * Counts the distinct opaque colours, divides them into boxes by median cut, averages each box
 * into a palette entry and then maps every pixel through a colour-to-index table. Boxes are index
 * ranges into one shared vector of counted colours, so splitting reorders that vector only inside
 * the box being split. With no more colours than entries, each box ends up with a single colour
 * and the palette is exact.
 */
#include "colourquantiser.h"

#include <algorithm>
#include <unordered_map>

namespace picture {
namespace {

constexpr std::size_t maxColours = 256;

struct ColourCount {
    std::array<std::uint8_t, 3> rgb;
    std::uint64_t count;
};

// Packs red, green and blue into 24 bits and leaves alpha out, so opaque pixels differing only in
// alpha count as one colour.
std::uint32_t keyOf(const std::uint8_t* pixel)
{
    return std::uint32_t(pixel[0]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[2];
}

bool opaque(const std::uint8_t* pixel)
{
    return pixel[3] >= 128;
}

// A run of colours [begin, end) that will share one palette entry.
struct Box {
    std::size_t begin, end;
};

// Returns the channel with the largest spread and puts that spread in range; on a tie the earlier
// channel wins. The box must not be empty, as the spread would then come out as -255.
int widestChannel(const std::vector<ColourCount>& colours, Box box, int& range)
{
    std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i)
        for (std::size_t c = 0; c < 3; ++c) {
            low[c] = std::min<int>(low[c], colours[i].rgb[c]);
            high[c] = std::max<int>(high[c], colours[i].rgb[c]);
        }
    int widest = 0;
    for (int c = 1; c < 3; ++c)
        if (high[std::size_t(c)] - low[std::size_t(c)] > high[std::size_t(widest)] - low[std::size_t(widest)])
            widest = c;
    range = high[std::size_t(widest)] - low[std::size_t(widest)];
    return widest;
}

// Splits the boxes, always the one with the widest spread, until there are enough or none can split.
std::vector<Box> medianCut(std::vector<ColourCount>& colours, std::size_t wanted)
{
    std::vector<Box> boxes{{0, colours.size()}};
    while (boxes.size() < wanted) {
        std::size_t chosen = boxes.size();
        int chosenRange = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            int range = 0;
            // Boxes of one colour cannot be split. The colours are distinct, so a box with two or
            // more has a spread above 0 and can be chosen.
            if (boxes[b].end - boxes[b].begin > 1 && (widestChannel(colours, boxes[b], range), range > chosenRange)) {
                chosen = b;
                chosenRange = range;
            }
        }
        if (chosen == boxes.size())
            break;
        const Box box = boxes[chosen];
        int range = 0;
        const std::size_t channel = std::size_t(widestChannel(colours, box, range));
        const auto first = colours.begin() + std::ptrdiff_t(box.begin);
        const auto last = colours.begin() + std::ptrdiff_t(box.end);
        // Sorting only this box's range leaves the ranges of the other boxes valid.
        std::sort(first, last, [channel](const ColourCount& a, const ColourCount& b) { return a.rgb[channel] < b.rgb[channel]; });
        std::uint64_t total = 0;
        for (auto it = first; it != last; ++it)
            total += it->count;
        std::uint64_t running = 0;
        std::size_t split = box.begin;
        // Finds the median by pixels, not by colours: counts 1, 1, 6 have a half of 4, so the
        // first two colours go left and the third goes right.
        while (split < box.end - 1 && running + colours[split].count <= total / 2)
            running += colours[split++].count;
        // A dominant first colour would leave the left half empty: counts 6, 1, 1 stop at once and
        // are moved on to split after the first.
        split = std::clamp(split, box.begin + 1, box.end - 1);
        boxes[chosen] = {box.begin, split};
        boxes.push_back({split, box.end});
    }
    return boxes;
}

std::array<std::uint8_t, 3> average(const std::vector<ColourCount>& colours, Box box)
{
    std::array<std::uint64_t, 3> sum{};
    std::uint64_t count = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (std::size_t c = 0; c < 3; ++c)
            sum[c] += colours[i].rgb[c] * colours[i].count;
        count += colours[i].count;
    }
    // Adding half the count rounds to nearest: one pixel of 10 and one of 13 give (23 + 1) / 2 =
    // 12. An empty box would divide by zero, so quantise skips it.
    return {std::uint8_t((sum[0] + count / 2) / count), std::uint8_t((sum[1] + count / 2) / count),
            std::uint8_t((sum[2] + count / 2) / count)};
}

std::uint8_t nearest(const std::vector<std::array<std::uint8_t, 3>>& palette, const std::array<std::uint8_t, 3>& rgb)
{
    std::size_t best = 0;
    // One more than the largest possible squared distance, so the first entry is taken at once; on
    // a tie the lower index stays.
    int bestDistance = 3 * 255 * 255 + 1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        int distance = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const int d = int(palette[i][c]) - int(rgb[c]);
            distance += d * d;
        }
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return std::uint8_t(best);
}

} // namespace

// The image must hold four bytes for each of its width * height pixels; this is not checked here.
Quantised quantise(const Image& image)
{
    const std::size_t pixels = std::size_t(image.width) * std::size_t(image.height);
    std::unordered_map<std::uint32_t, std::uint64_t> counts;
    bool anyTransparent = false;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* pixel = image.rgba.data() + i * 4;
        if (opaque(pixel))
            ++counts[keyOf(pixel)];
        else
            anyTransparent = true;
    }
    std::vector<ColourCount> colours;
    colours.reserve(counts.size());
    for (const auto& [key, count] : counts)
        colours.push_back({{std::uint8_t(key >> 16), std::uint8_t(key >> 8), std::uint8_t(key)}, count});
    // The map's iteration order is unspecified; sorting gives medianCut a starting order that
    // depends only on the picture.
    std::sort(colours.begin(), colours.end(), [](const ColourCount& a, const ColourCount& b) { return a.rgb < b.rgb; });

    Quantised result;
    std::unordered_map<std::uint32_t, std::uint8_t> indexOf;
    // Keeps one entry free for transparency, so its index is at most 255 and fits a byte.
    const std::size_t wanted = maxColours - (anyTransparent ? 1 : 0);
    for (const Box& box : medianCut(colours, wanted))
        if (box.begin != box.end)
            result.palette.push_back(average(colours, box));
    // Each colour takes the nearest entry, which may belong to a neighbouring box.
    for (const ColourCount& colour : colours)
        indexOf[keyOf(colour.rgb.data())] = nearest(result.palette, colour.rgb);
    if (anyTransparent) {
        result.transparentIndex = int(result.palette.size());
        result.palette.push_back({0, 0, 0});
    }
    result.indices.resize(pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* pixel = image.rgba.data() + i * 4;
        // Each opaque colour was entered in the table above, and a pixel that is not opaque
        // implies that transparentIndex was set, so -1 is never narrowed.
        result.indices[i] = opaque(pixel) ? indexOf[keyOf(pixel)] : std::uint8_t(result.transparentIndex);
    }
    return result;
}

} // namespace picture
