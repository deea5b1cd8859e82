// The first frame of a GIF (87a or 89a): global or local palette, transparency from the graphic
// control extension, interlaced or not. The canvas has the logical screen's size; what the first
// frame does not cover is transparent, and what of the frame lies outside the canvas is clipped.
// Decompressing stops after the last row that reaches the canvas, and the canvas is allocated
// only once that data has proved sound: a claimed size alone never decides what is held. A canvas
// larger than any frame the file's bytes could hold is refused before anything is decompressed.

#include "bytereader.h"
#include "decoders.h"

#include <array>

namespace picture {
namespace {

constexpr std::uint8_t extensionIntroducer = 0x21;
constexpr std::uint8_t imageSeparator = 0x2C;
constexpr std::uint8_t graphicControlLabel = 0xF9;
constexpr int maxCodes = 4096;
// A code of w bits stands for at most 2^w indices, so a bit of data holds at most 4096 / 12 of
// them; with a byte to spare, this many per byte is more than any data can give.
constexpr std::int64_t mostIndicesPerByte = 8 * maxCodes / 12 + 1;
// Canvases up to this size are always taken: they cost little whatever their data.
constexpr std::int64_t alwaysTakenCanvas = std::int64_t(1) << 20;

using Palette = std::vector<std::array<std::uint8_t, 3>>;

Palette readPalette(ByteReader& in, std::uint8_t flags)
{
    Palette palette(std::size_t(2) << (flags & 7));
    for (auto& colour : palette)
        colour = {in.u8(), in.u8(), in.u8()};
    return palette;
}

// The data sub-blocks that follow, joined; reading stops after the empty block that ends them.
std::string readSubBlocks(ByteReader& in)
{
    std::string data;
    for (std::uint8_t size = in.u8(); size != 0 && !in.overrun(); size = in.u8())
        data += in.take(size);
    return data;
}

// Reads variable-width codes, least significant bit first.
class CodeReader {
public:
    explicit CodeReader(std::string_view data) : data_(data) {}

    // The next code, or -1 when the data ends.
    int next(int width)
    {
        while (bitCount_ < width) {
            if (position_ >= data_.size())
                return -1;
            bits_ |= std::uint32_t(static_cast<std::uint8_t>(data_[position_++])) << bitCount_;
            bitCount_ += 8;
        }
        const int code = static_cast<int>(bits_ & ((1u << width) - 1));
        bits_ >>= width;
        bitCount_ -= width;
        return code;
    }

private:
    std::string_view data_;
    std::size_t position_ = 0;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;
};

// Hands the frame's first count colour indices to put, in the order they are stored; false when
// the data is damaged or ends before count indices.
template <typename Put>
bool decompress(std::string_view data, int minimumCodeSize, std::size_t count, Put put)
{
    if (minimumCodeSize < 2 || minimumCodeSize > 8)
        return false;
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    std::array<std::uint16_t, maxCodes> prefix{};
    std::array<std::uint8_t, maxCodes> suffix{};
    std::array<std::uint8_t, maxCodes> first{};
    for (int i = 0; i < clear; ++i) {
        suffix[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        first[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    std::vector<std::uint8_t> stack;
    CodeReader reader(data);
    int width = minimumCodeSize + 1;
    int nextCode = end + 1;
    int previous = -1;
    std::size_t produced = 0;
    while (produced < count) {
        const int code = reader.next(width);
        if (code < 0 || code == end)
            return false;
        if (code == clear) {
            width = minimumCodeSize + 1;
            nextCode = end + 1;
            previous = -1;
            continue;
        }
        if (previous < 0) {
            if (code >= clear)
                return false;
            put(static_cast<std::uint8_t>(code));
            ++produced;
            previous = code;
            continue;
        }
        if (code > nextCode || (code == nextCode && nextCode >= maxCodes))
            return false;
        // A code not yet in the table is the previous string plus its own first index.
        const std::uint8_t firstOfCode = first[static_cast<std::size_t>(code == nextCode ? previous : code)];
        int walk = code;
        stack.clear();
        if (code == nextCode) {
            stack.push_back(firstOfCode);
            walk = previous;
        }
        while (walk >= clear) {
            stack.push_back(suffix[static_cast<std::size_t>(walk)]);
            walk = prefix[static_cast<std::size_t>(walk)];
        }
        stack.push_back(static_cast<std::uint8_t>(walk));
        for (auto it = stack.rbegin(); it != stack.rend() && produced < count; ++it, ++produced)
            put(*it);
        if (nextCode < maxCodes) {
            prefix[static_cast<std::size_t>(nextCode)] = static_cast<std::uint16_t>(previous);
            suffix[static_cast<std::size_t>(nextCode)] = firstOfCode;
            first[static_cast<std::size_t>(nextCode)] = first[static_cast<std::size_t>(previous)];
            ++nextCode;
            if (nextCode == (1 << width) && width < 12)
                ++width;
        }
        previous = code;
    }
    return true;
}

// The row of the frame that the n-th stored row fills.
int frameRow(int stored, int height, bool interlaced)
{
    if (!interlaced)
        return stored;
    constexpr std::array<int, 4> start{0, 4, 2, 1};
    constexpr std::array<int, 4> step{8, 8, 4, 2};
    for (std::size_t pass = 0; pass < 4; ++pass) {
        const int rows = start[pass] < height ? (height - start[pass] + step[pass] - 1) / step[pass] : 0;
        if (stored < rows)
            return start[pass] + stored * step[pass];
        stored -= rows;
    }
    return -1;
}

// Whether a frame covering the whole canvas could be stored in a file of the size: a tiny file
// claiming tens of megapixels is damaged, and filling its canvas would cost seconds.
bool canvasWithinData(int width, int height, std::size_t fileSize)
{
    const std::int64_t area = std::int64_t(width) * height;
    return area <= alwaysTakenCanvas || area <= mostIndicesPerByte * std::int64_t(fileSize);
}

struct Frame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
};

// The count of stored rows up to the last one that lands on a canvas of the given height.
int storedRowsReachingCanvas(const Frame& frame, int canvasHeight)
{
    int count = 0;
    for (int stored = 0; stored < frame.height; ++stored) {
        if (frame.top + frameRow(stored, frame.height, frame.interlaced) < canvasHeight)
            count = stored + 1;
    }
    return count;
}

// Paints a frame's colour indices onto the canvas in their stored order.
class FramePainter {
public:
    FramePainter(Image& canvas, const Palette& palette, int transparent, const Frame& frame)
        : canvas_(canvas), palette_(palette), transparent_(transparent), frame_(frame)
    {
    }

    void paint(const std::vector<std::uint8_t>& indices)
    {
        for (std::size_t at = 0; at < indices.size(); at += std::size_t(frame_.width)) {
            const int stored = static_cast<int>(at / std::size_t(frame_.width));
            const int y = frame_.top + frameRow(stored, frame_.height, frame_.interlaced);
            if (y >= canvas_.height)
                continue;
            for (int column = 0; column < frame_.width && frame_.left + column < canvas_.width; ++column)
                put(indices[at + std::size_t(column)], frame_.left + column, y);
        }
    }

private:
    void put(std::uint8_t index, int x, int y)
    {
        if (index == transparent_ || index >= palette_.size())
            return;
        std::uint8_t* out = canvas_.rgba.data() + (std::size_t(y) * std::size_t(canvas_.width) + std::size_t(x)) * 4;
        out[0] = palette_[index][0];
        out[1] = palette_[index][1];
        out[2] = palette_[index][2];
        out[3] = 255;
    }

    Image& canvas_;
    const Palette& palette_;
    int transparent_;
    Frame frame_;
};

} // namespace

Decoded decodeGif(std::string_view bytes)
{
    ByteReader in(bytes, 6);
    const int screenWidth = in.u16le();
    const int screenHeight = in.u16le();
    const std::uint8_t screenFlags = in.u8();
    in.skip(2);
    Palette global;
    if (screenFlags & 0x80)
        global = readPalette(in, screenFlags);
    int transparent = -1;
    while (!in.overrun()) {
        const std::uint8_t block = in.u8();
        if (block == extensionIntroducer) {
            const std::uint8_t label = in.u8();
            const std::string data = readSubBlocks(in);
            if (label == graphicControlLabel && data.size() >= 4)
                transparent = (data[0] & 1) ? static_cast<std::uint8_t>(data[3]) : -1;
            continue;
        }
        if (block != imageSeparator)
            break;
        Frame frame;
        frame.left = in.u16le();
        frame.top = in.u16le();
        frame.width = in.u16le();
        frame.height = in.u16le();
        const std::uint8_t flags = in.u8();
        frame.interlaced = flags & 0x40;
        const Palette local = (flags & 0x80) ? readPalette(in, flags) : Palette();
        const int minimumCodeSize = in.u8();
        const std::string data = readSubBlocks(in);
        if (in.overrun())
            break;
        const Palette& palette = local.empty() ? global : local;
        if (palette.empty())
            return broken("GIF: no palette");
        if (!withinPixelLimit(frame.width, frame.height) || !withinPixelLimit(screenWidth, screenHeight))
            return broken("GIF: unusable size");
        if (!canvasWithinData(screenWidth, screenHeight, bytes.size()))
            return broken("GIF: canvas far larger than its data");
        const std::size_t count = std::size_t(storedRowsReachingCanvas(frame, screenHeight)) * std::size_t(frame.width);
        std::vector<std::uint8_t> indices;
        if (!decompress(data, minimumCodeSize, count, [&indices](std::uint8_t index) { indices.push_back(index); }))
            return broken("GIF: damaged or truncated image data");
        Decoded result;
        allocate(result.image, screenWidth, screenHeight);
        FramePainter(result.image, palette, transparent, frame).paint(indices);
        return result;
    }
    return broken("GIF: truncated before the first image");
}

} // namespace picture
