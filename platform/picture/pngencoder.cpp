// PNG through zlib: one 8-bit RGBA picture, every row unfiltered, one IDAT chunk.

#include "picture.h"

#include <zlib.h>

namespace picture {
namespace {

// Most significant byte first, the order PNG uses for its integers: 640 is 0x280 and is appended
// as the bytes 00 00 02 80.
void putBigEndian32(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

// Length, type, data and the checksum over type and data.
void appendChunk(std::string& out, const char* type, const std::string& data)
{
    // The length counts the data alone, neither type nor checksum, so an empty chunk such as IEND
    // is written with length 0.
    putBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typeAndData = std::string(type, 4) + data;
    out += typeAndData;
    putBigEndian32(out, static_cast<std::uint32_t>(
                            crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size()))));
}

} // namespace

Encoded encodePng(const Image& image)
{
    // The product is taken in 64 bits, so large sides cannot overflow before they are compared
    // with maxPixels. The size check guarantees the bytes that the row loop below reads without a
    // check of its own.
    if (image.width < 1 || image.height < 1 || static_cast<std::int64_t>(image.width) * image.height > maxPixels
        || image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return {false, "a PNG needs a picture of at least one pixel and its pixels", {}};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::string rows;
    // Each row takes one byte more than its pixels, for its filter: a 2 × 3 picture needs (8 + 1)
    // × 3 = 27 bytes.
    rows.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
        rows += '\0'; // filter: none
        rows.append(reinterpret_cast<const char*>(image.rgba.data() + y * rowBytes), rowBytes);
    }
    // packedSize goes into compress2 as the room available and comes back as the length used, so
    // packed starts at the worst case and is cut down afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                  static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION)
        != Z_OK)
        return {false, "the PNG's pixels could not be compressed", {}};
    packed.resize(packedSize);

    std::string header;
    putBigEndian32(header, static_cast<std::uint32_t>(image.width));
    putBigEndian32(header, static_cast<std::uint32_t>(image.height));
    header += '\x08'; // bits per sample
    header += '\x06'; // colour type: RGBA
    // The zeros are added as single characters; appended as a string literal they would end the
    // text and be lost.
    header += '\0';   // deflate
    header += '\0';   // adaptive filtering
    header += '\0';   // not interlaced

    std::string out = "\x89PNG\r\n\x1A\n";
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", packed);
    appendChunk(out, "IEND", {});
    return {true, {}, std::move(out)};
}

} // namespace picture
