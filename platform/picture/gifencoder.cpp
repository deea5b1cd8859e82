// Writes a single-frame GIF89a: global palette from the quantiser, a graphic control extension
// when there is a transparent colour, and LZW-compressed indices.

#include "colourquantiser.h"
#include "picture.h"

#include <algorithm>
#include <unordered_map>

namespace picture {
namespace {

constexpr int codeLimit = 4096;
constexpr int maxCodeWidth = 12;

void putU16(std::string& out, int value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

// Packs codes least significant bit first into data sub-blocks of at most 255 bytes.
class CodeWriter {
public:
    void put(int code, int width)
    {
        bits_ |= std::uint32_t(code) << bitCount_;
        bitCount_ += width;
        while (bitCount_ >= 8) {
            bytes_ += char(bits_ & 0xFF);
            bits_ >>= 8;
            bitCount_ -= 8;
        }
    }

    std::string finish()
    {
        if (bitCount_ > 0)
            bytes_ += char(bits_ & 0xFF);
        std::string blocks;
        for (std::size_t at = 0; at < bytes_.size(); at += 255) {
            const std::string_view block = std::string_view(bytes_).substr(at, 255);
            blocks += char(block.size());
            blocks += block;
        }
        blocks += '\0';
        return blocks;
    }

private:
    std::string bytes_;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;
};

// indices holds at least one index.
std::string compress(const std::vector<std::uint8_t>& indices, int minimumCodeSize)
{
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    CodeWriter writer;
    std::unordered_map<std::uint32_t, int> table; // (prefix code << 8 | index) -> code
    int width = minimumCodeSize + 1;
    int nextCode = end + 1;
    writer.put(clear, width);
    int prefix = indices.front();
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const std::uint32_t key = std::uint32_t(prefix) << 8 | indices[i];
        if (const auto found = table.find(key); found != table.end()) {
            prefix = found->second;
            continue;
        }
        writer.put(prefix, width);
        table.emplace(key, nextCode++);
        // The reader adds its entry one code later, so it widens one code later too.
        if (nextCode > (1 << width) && width < maxCodeWidth)
            ++width;
        if (nextCode == codeLimit) {
            writer.put(clear, width);
            table.clear();
            width = minimumCodeSize + 1;
            nextCode = end + 1;
        }
        prefix = indices[i];
    }
    writer.put(prefix, width);
    writer.put(end, width);
    return writer.finish();
}

} // namespace

Encoded encodeGif(const Image& image)
{
    if (image.width <= 0 || image.height <= 0 || image.width > 0xFFFF || image.height > 0xFFFF
        || image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
        return {false, "GIF: empty, oversized or inconsistent picture", {}};
    const Quantised quantised = quantise(image);
    int tableBits = 1;
    while ((std::size_t(1) << tableBits) < quantised.palette.size())
        ++tableBits;

    std::string out = "GIF89a";
    putU16(out, image.width);
    putU16(out, image.height);
    out += char(0x80 | 0x70 | (tableBits - 1)); // global palette, 8 bits per primary
    out += '\0';                                // background colour
    out += '\0';                                // no aspect ratio
    for (std::size_t i = 0; i < (std::size_t(1) << tableBits); ++i)
        for (std::size_t c = 0; c < 3; ++c)
            out += char(i < quantised.palette.size() ? quantised.palette[i][c] : 0);
    if (quantised.transparentIndex >= 0) {
        out += "\x21\xF9\x04\x01";
        putU16(out, 0);
        out += char(quantised.transparentIndex);
        out += '\0';
    }
    out += '\x2C';
    putU16(out, 0);
    putU16(out, 0);
    putU16(out, image.width);
    putU16(out, image.height);
    out += '\0';
    const int minimumCodeSize = std::max(2, tableBits);
    out += char(minimumCodeSize);
    out += compress(quantised.indices, minimumCodeSize);
    out += '\x3B';
    return {true, {}, out};
}

} // namespace picture
