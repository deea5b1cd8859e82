/*
 * Generates pictures from arithmetic patterns and serialises them as BMP, PNG or GIF by appending
 * fields to a string in file order. The BMP and GIF writers use little-endian fields through
 * putLe, the PNG writer big-endian ones through putBe. BitPacker builds the bytes of PNG rows and
 * indexed BMP rows, while GIF indices go through lzwLiteral. The writers do not validate their
 * input: sizes, depths and indices must already agree with each other. For checking results,
 * qtRead supplies the reference pixels and pixelDifference compares two decoded pictures.
 */
#include "picturefixtures.h"

#include <QBuffer>
#include <QImageReader>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>

namespace fixtures {
namespace {

// Keeps only the low bytes of value, so 0x1234 in two bytes becomes 34 12. A negative int cast to
// uint32_t comes out in two's complement. The count must not exceed 4, the width of value.
void putLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

void putBe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
}

const std::uint8_t* pixelAt(const picture::Image& image, int x, int y)
{
    // The casts come before the multiplication so that the offset of a pixel in a large picture is
    // not computed in int. Coordinates are not checked against the picture.
    return image.rgba.data() + (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4;
}

// Packs samples of depth bits, most significant first, into whole bytes.
class BitPacker {
public:
    explicit BitPacker(int depth) : depth_(depth) {}
    void put(std::uint32_t value)
    {
        // Samples of 8 or 16 bits are whole bytes and bypass current_, so used_ stays 0 and take()
        // has nothing left to flush.
        if (depth_ >= 8) {
            putBe(bytes_, value, depth_ / 8);
            return;
        }
        // The first sample lands in the top bits: at depth 2, the values 3 and 1 give 0xC0 and
        // then 0xD0. A value wider than depth bits would overwrite its neighbours. Depths 1, 2 and
        // 4 divide 8, so used_ reaches exactly 8.
        current_ = std::uint8_t(current_ | (value << (8 - depth_ - used_)));
        used_ += depth_;
        if (used_ == 8)
            flush();
    }
    std::string take()
    {
        // A row ends on a byte boundary: nine 1-bit samples take two bytes, the second padded with
        // seven zero bits. The bytes are moved out, so each row uses a new packer.
        if (used_ > 0)
            flush();
        return std::move(bytes_);
    }

private:
    void flush()
    {
        bytes_ += char(current_);
        current_ = 0;
        used_ = 0;
    }
    int depth_;
    std::string bytes_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

std::string pngChunk(const char* type, const std::string& data)
{
    std::string chunk;
    putBe(chunk, std::uint32_t(data.size()), 4);
    // The checksum covers the type and the data but not the length field, and the length counts
    // the data alone.
    const std::string typeAndData = std::string(type, 4) + data;
    chunk += typeAndData;
    putBe(chunk, std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), uInt(typeAndData.size()))), 4);
    return chunk;
}

int channelsOf(int colourType)
{
    return colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
}

// Here a is the byte to the left, b the one above and c the one above left, all unfiltered, with 0
// where there is none.
std::uint8_t predictor(int type, int a, int b, int c)
{
    switch (type) {
    case 1:
        return std::uint8_t(a);
    case 2:
        return std::uint8_t(b);
    case 3:
        // The sum is made in int, so 200 and 100 average to 150 instead of wrapping at 256.
        return std::uint8_t((a + b) / 2);
    case 4: {
        const int p = a + b - c;
        const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        // Ties go to a, then b, then c; a decoder breaks them in the same order, or the row would
        // not be restored. With a=10, b=20, c=12, p is 18 and the distances are 8, 2 and 6, so b
        // is chosen.
        return std::uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
    }
    default:
        return 0;
    }
}

// LZW data that any conforming reader decodes: every index is its own code, and a clear code
// comes before the table would make the codes wider.
std::string lzwLiteral(const std::vector<std::uint8_t>& indices, int minimumCodeSize)
{
    const int clear = 1 << minimumCodeSize;
    const int width = minimumCodeSize + 1;
    // After a clear the first code adds no table entry and each later one adds one, so after run
    // codes the next free entry is 2 * clear - 1, still within width bits. For a minimum size of 2
    // that is clear 4, width 3 and run 2. A size of 1 would make run 0 and the modulo below divide
    // by zero.
    const std::size_t run = std::size_t(clear - 2);
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    auto put = [&](int code) {
        // GIF codes fill each byte from its lowest bit, the opposite of BitPacker. Fewer than 8
        // bits remain between calls, so a 9-bit code always fits.
        bits |= std::uint32_t(code) << count;
        count += width;
        while (count >= 8) {
            bytes += char(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i % run == 0)
            put(clear);
        put(indices[i]);
    }
    // The code after clear marks the end of the data.
    put(clear + 1);
    if (count > 0)
        bytes += char(bits & 0xFF);
    std::string blocks;
    // A block's length is one byte, so 600 bytes become blocks of 255, 255 and 90. The zero byte
    // appended at the end is the empty block that closes the sequence.
    for (std::size_t at = 0; at < bytes.size(); at += 255) {
        const std::string block = bytes.substr(at, 255);
        blocks += char(block.size());
        blocks += block;
    }
    return blocks + '\0';
}

std::string gifPalette(const std::vector<Rgb>& palette, int bits)
{
    std::string out;
    // A reader derives the table's length from bits alone, so the unused entries must be written
    // too: 77 colours need 7 bits and get 51 black entries.
    for (std::size_t i = 0; i < (std::size_t(1) << bits); ++i)
        for (std::size_t c = 0; c < 3; ++c)
            out += char(i < palette.size() ? palette[i][c] : 0);
    return out;
}

} // namespace

Indexed indexedPattern(int width, int height, int colours)
{
    Indexed result{width, height, {}, {}};
    // The multipliers are odd, so each channel takes 256 different values before repeating and up
    // to 256 colours are distinct. colours must be from 1 to 256, since indices are bytes and the
    // pattern is taken modulo colours.
    for (int i = 0; i < colours; ++i)
        result.palette.push_back({std::uint8_t(i * 97 % 256), std::uint8_t(255 - i * 41 % 256), std::uint8_t(i * 13 % 256)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.indices.push_back(std::uint8_t((x * 3 + y * 5) % colours));
    return result;
}

picture::Image photoLike(int width, int height, bool withAlpha)
{
    picture::Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The ramp runs from 0 to 255 at the last column; the max keeps a picture one pixel
            // wide from dividing by zero.
            image.rgba.push_back(std::uint8_t(x * 255 / std::max(1, width - 1)));
            image.rgba.push_back(std::uint8_t(y * 255 / std::max(1, height - 1)));
            image.rgba.push_back(std::uint8_t((x + y) * 7 % 256));
            image.rgba.push_back(withAlpha ? std::uint8_t((x * 13 + y * 29) % 256) : 255);
        }
    return image;
}

picture::Image rgbaOf(const Indexed& indexed)
{
    picture::Image image{indexed.width, indexed.height, {}};
    for (std::uint8_t index : indexed.indices) {
        const Rgb& colour = indexed.palette[index];
        image.rgba.insert(image.rgba.end(), {colour[0], colour[1], colour[2], 255});
    }
    return image;
}

// kind decides the bytes of each pixel while bits decides the stride and the header, so the two
// must match, such as Rgb24 with 24.
std::string writeBmp(const Indexed& indexed, int bits, BmpKind kind, bool topDown)
{
    const picture::Image rgba = rgbaOf(indexed);
    const bool v4 = kind == BmpKind::Rgba32BitFields;
    const std::uint32_t headerSize = v4 ? 108 : 40;
    const std::uint32_t paletteEntries = bits <= 8 ? 1u << bits : 0;
    const std::uint32_t offset = 14 + headerSize + paletteEntries * 4;
    // Rows are rounded up to 4 bytes: 5 pixels of 24 bits take 15 bytes and get a stride of 16.
    const std::size_t stride = std::size_t((indexed.width * bits + 31) / 32 * 4);

    std::string pixels;
    for (int row = 0; row < indexed.height; ++row) {
        const int y = topDown ? row : indexed.height - 1 - row;
        std::string line;
        BitPacker packer(bits <= 8 ? bits : 8);
        for (int x = 0; x < indexed.width; ++x) {
            const std::uint8_t* p = pixelAt(rgba, x, y);
            switch (kind) {
            case BmpKind::Indexed:
                packer.put(indexed.indices[std::size_t(y * indexed.width + x)]);
                break;
            case BmpKind::Rgb16:
                putLe(line, std::uint32_t((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3)), 2);
                break;
            case BmpKind::Rgb24:
                line += {char(p[2]), char(p[1]), char(p[0])};
                break;
            case BmpKind::Rgb32:
                line += {char(p[2]), char(p[1]), char(p[0]), '\0'};
                break;
            case BmpKind::Rgba32BitFields:
                // rgbaOf makes every pixel opaque, so a varying alpha is made up here to give the
                // fourth channel something to test.
                line += {char(p[2]), char(p[1]), char(p[0]), char((x * 40 + y * 20) % 256)};
                break;
            }
        }
        if (kind == BmpKind::Indexed)
            line = packer.take();
        line.resize(stride, '\0');
        pixels += line;
    }

    std::string out = "BM";
    putLe(out, std::uint32_t(offset + pixels.size()), 4);
    putLe(out, 0, 4);
    putLe(out, offset, 4);
    putLe(out, headerSize, 4);
    putLe(out, std::uint32_t(indexed.width), 4);
    // A negative height is how a BMP says that its first stored row is the top one.
    putLe(out, std::uint32_t(topDown ? -indexed.height : indexed.height), 4);
    putLe(out, 1, 2);
    putLe(out, std::uint32_t(bits), 2);
    putLe(out, v4 ? 3 : 0, 4);
    putLe(out, std::uint32_t(pixels.size()), 4);
    putLe(out, 2835, 4);
    putLe(out, 2835, 4);
    putLe(out, paletteEntries, 4);
    putLe(out, 0, 4);
    if (v4) {
        // The masks describe the pixel read as a little-endian number, which matches the blue,
        // green, red, alpha byte order written above.
        for (std::uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u})
            putLe(out, mask, 4);
        putLe(out, 0x73524742, 4); // "sRGB"
        // Zeros fill the rest of the header: 40 + 16 + 4 + 48 = 108 bytes.
        out.append(48, '\0');
    }
    for (std::uint32_t i = 0; i < paletteEntries; ++i) {
        const Rgb colour = i < indexed.palette.size() ? indexed.palette[i] : Rgb{0, 0, 0};
        out += {char(colour[2]), char(colour[1]), char(colour[0]), '\0'};
    }
    return out + pixels;
}

std::string writePng(const PngSpec& spec)
{
    struct Pass {
        int x0, y0, dx, dy;
    };
    // The seven Adam7 passes in file order; a picture that is not interlaced is a single pass over
    // every pixel.
    const std::vector<Pass> passes = spec.interlaced
        ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
        : std::vector<Pass>{{0, 0, 1, 1}};
    const int channels = channelsOf(spec.colourType);
    // Filters look back one whole pixel, but at least one byte: 8 for 16-bit RGBA, 1 for 1-bit
    // grey.
    const std::size_t bpp = std::size_t(std::max(1, channels * spec.depth / 8));
    std::string raw;
    int filterType = 0;
    for (const Pass& pass : passes) {
        // Each pass is filtered as a picture of its own, so its first row must see zeros above it
        // and not the last row of the previous pass.
        std::string previous;
        for (int y = pass.y0; y < spec.height; y += pass.dy) {
            BitPacker packer(spec.depth);
            for (int x = pass.x0; x < spec.width; x += pass.dx)
                for (int c = 0; c < channels; ++c)
                    packer.put(spec.sample(x, y, c));
            const std::string row = packer.take();
            // A pass that starts right of the picture has no rows, not even filter bytes: at width
            // 3, the pass starting at column 4 is left out.
            if (row.empty())
                break;
            if (previous.empty())
                previous.assign(row.size(), '\0');
            raw += char(filterType);
            for (std::size_t i = 0; i < row.size(); ++i) {
                const int a = i >= bpp ? std::uint8_t(row[i - bpp]) : 0;
                const int b = std::uint8_t(previous[i]);
                const int c = i >= bpp ? std::uint8_t(previous[i - bpp]) : 0;
                raw += char(std::uint8_t(row[i]) - predictor(filterType, a, b, c));
            }
            previous = row;
            filterType = (filterType + 1) % 5;
        }
    }
    uLongf size = compressBound(uLong(raw.size()));
    std::string compressed(size, '\0');
    compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()));
    compressed.resize(size);

    std::string header;
    putBe(header, std::uint32_t(spec.width), 4);
    putBe(header, std::uint32_t(spec.height), 4);
    header += {char(spec.depth), char(spec.colourType), '\0', '\0', char(spec.interlaced ? 1 : 0)};
    std::string out = "\x89PNG\r\n\x1A\n";
    out += pngChunk("IHDR", header);
    if (!spec.palette.empty())
        out += pngChunk("PLTE", spec.palette);
    if (!spec.transparency.empty())
        out += pngChunk("tRNS", spec.transparency);
    // Two IDAT chunks: readers must join them.
    const std::size_t half = compressed.size() / 2;
    out += pngChunk("IDAT", compressed.substr(0, half));
    out += pngChunk("IDAT", compressed.substr(half));
    out += pngChunk("IEND", "");
    return out;
}

void fixPngChecksums(std::string& bytes)
{
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        const std::size_t length = std::size_t(p[0]) << 24 | std::size_t(p[1]) << 16 | std::size_t(p[2]) << 8 | p[3];
        // The loop condition keeps this subtraction from wrapping. A chunk claiming more than
        // remains ends the walk, leaving it and what follows unchanged.
        if (length > bytes.size() - at - 12)
            return;
        const std::uint32_t crc = std::uint32_t(crc32(0, p + 4, uInt(length + 4)));
        for (int i = 0; i < 4; ++i)
            bytes[at + 8 + length + std::size_t(i)] = char(crc >> (24 - 8 * i));
        at += length + 12;
    }
}

std::string writeGif(const GifSpec& spec)
{
    const int frameWidth = spec.frameWidth > 0 ? spec.frameWidth : spec.width;
    const int frameHeight = spec.frameHeight > 0 ? spec.frameHeight : spec.height;
    // Fewer indices than the frame claims are allowed: 8192 indices for an 8192 x 8192 frame give
    // one row. An incomplete last row is dropped.
    const int rowsGiven = std::min<int>(frameHeight, int(spec.indices.size() / std::size_t(frameWidth)));
    int bits = 1;
    while ((std::size_t(1) << bits) < spec.palette.size())
        ++bits;
    std::string out = "GIF89a";
    putLe(out, std::uint32_t(spec.width), 2);
    putLe(out, std::uint32_t(spec.height), 2);
    out += char(spec.localPalette ? 0x70 : 0xF0 | (bits - 1));
    out += '\0';
    out += '\0';
    if (!spec.localPalette)
        out += gifPalette(spec.palette, bits);
    if (spec.transparentIndex >= 0) {
        out += "\x21\xF9\x04\x01";
        // Zero bytes are appended separately because one inside the literal above would end it.
        putLe(out, 0, 2);
        out += char(spec.transparentIndex);
        out += '\0';
    }
    // A comment extension, which readers skip.
    out += "\x21\xFE\x05hello";
    out += '\0';
    std::vector<std::uint8_t> stored;
    const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    // Interlaced rows are stored in four passes; nine rows go out as 0, 8, 4, 2, 6, 1, 3, 5, 7.
    for (int pass = 0; pass < (spec.interlaced ? 4 : 1); ++pass)
        for (int y = spec.interlaced ? starts[pass] : 0; y < rowsGiven; y += spec.interlaced ? steps[pass] : 1)
            stored.insert(stored.end(), spec.indices.begin() + y * frameWidth, spec.indices.begin() + (y + 1) * frameWidth);
    out += '\x2C';
    putLe(out, std::uint32_t(spec.frameLeft), 2);
    putLe(out, std::uint32_t(spec.frameTop), 2);
    putLe(out, std::uint32_t(frameWidth), 2);
    putLe(out, std::uint32_t(frameHeight), 2);
    out += char((spec.localPalette ? 0x80 | (bits - 1) : 0) | (spec.interlaced ? 0x40 : 0));
    if (spec.localPalette)
        out += gifPalette(spec.palette, bits);
    // Two-colour pictures still use a minimum code size of 2, which lzwLiteral also needs.
    const int minimumCodeSize = std::max(2, bits);
    out += char(minimumCodeSize);
    out += lzwLiteral(stored, minimumCodeSize);
    if (spec.secondFrame) {
        out += '\x2C';
        putLe(out, 0, 4);
        putLe(out, std::uint32_t(spec.width), 2);
        putLe(out, std::uint32_t(spec.height), 2);
        out += '\0';
        out += char(minimumCodeSize);
        out += lzwLiteral(std::vector<std::uint8_t>(stored.size(), 1), minimumCodeSize);
    }
    return out + '\x3B';
}

QImage qtRead(const std::string& bytes, const char* format)
{
    // The buffer reads from data, so data must live until read() returns. A failed read gives a
    // null image.
    QByteArray data(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return reader.read();
}

std::string pixelDifference(const picture::Image& ours, const picture::Image& reference, int tolerance)
{
    // Sizes are compared first because the loop uses the same coordinates in both pictures.
    if (ours.width != reference.width || ours.height != reference.height)
        return "size " + std::to_string(ours.width) + "x" + std::to_string(ours.height) + " against "
            + std::to_string(reference.width) + "x" + std::to_string(reference.height);
    for (int y = 0; y < ours.height; ++y)
        for (int x = 0; x < ours.width; ++x) {
            const std::uint8_t* a = pixelAt(ours, x, y);
            const std::uint8_t* b = pixelAt(reference, x, y);
            if (a[3] == 0 && b[3] == 0)
                continue;
            // Alpha is held to the same tolerance as the colours.
            for (int c = 0; c < 4; ++c)
                if (std::abs(a[c] - b[c]) > tolerance)
                    return "pixel " + std::to_string(x) + "," + std::to_string(y) + " channel " + std::to_string(c) + ": "
                        + std::to_string(a[c]) + " against " + std::to_string(b[c]);
        }
    return {};
}

} // namespace fixtures
