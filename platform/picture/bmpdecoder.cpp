// Windows and OS/2 bitmaps: 1, 4, 8, 16, 24 and 32 bits, bottom-up or top-down, uncompressed or
// with bit-field masks. Run-length compressed bitmaps are refused with an error.

#include "bytereader.h"
#include "decoders.h"

#include <array>
#include <bit>

namespace picture {
namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::uint32_t coreHeaderSize = 12;
constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::uint32_t uncompressed = 0;
constexpr std::uint32_t bitFields = 3;
constexpr std::uint32_t alphaBitFields = 6;

struct BmpColour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// One channel of a bit-field pixel, brought to 8 bits by shifting as Windows does (a 5-bit 31
// gives 248).
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(std::uint32_t m = 0) : mask(m)
    {
        // Without this return a zero mask would give a shift of 32, which is undefined for a
        // 32-bit value.
        if (mask == 0)
            return;
        // The mask 0x03E0 gives shift 5 and bits 5.
        shift = std::countr_zero(mask);
        bits = std::bit_width(mask >> shift);
    }

    // The channel's value in the pixel, or absent when the format has no such channel. Channels
    // wider than 8 bits lose their low bits: a 10-bit 1023 becomes 1023 >> 2 = 255.
    std::uint8_t of(std::uint32_t pixel, std::uint8_t absent) const
    {
        if (mask == 0)
            return absent;
        const std::uint32_t value = (pixel & mask) >> shift;
        return static_cast<std::uint8_t>(bits <= 8 ? value << (8 - bits) : value >> (bits - 8));
    }
};

struct BmpHeader {
    std::int64_t width = 0;
    std::int64_t height = 0; // negative: rows from the top
    int bitsPerPixel = 0;
    std::uint32_t compression = uncompressed;
    std::uint32_t coloursUsed = 0;
    std::array<std::uint32_t, 4> masks{}; // red, green, blue, alpha
    bool core = false;                    // OS/2 header: three-byte palette entries
};

// Fills header from the reader, which must stand at the header's own size field; on false, error
// says why. The masks are final on return, so decodeBmp need not know whether they came from the
// file or are the defaults.
bool readHeader(ByteReader& in, BmpHeader& header, std::string& error)
{
    const std::uint32_t size = in.u32le();
    if (size == coreHeaderSize) {
        header.core = true;
        // These fields are unsigned 16-bit here, so a picture with this header cannot be top-down.
        header.width = in.u16le();
        header.height = in.u16le();
        in.u16le();
        header.bitsPerPixel = in.u16le();
    } else if (size >= infoHeaderSize) {
        header.width = static_cast<std::int32_t>(in.u32le());
        // The cast to a signed 32-bit value keeps a negative height negative; widened directly, -2
        // would become 4294967294.
        header.height = static_cast<std::int32_t>(in.u32le());
        in.u16le();
        header.bitsPerPixel = in.u16le();
        header.compression = in.u32le();
        // Skips the image size and the two resolutions; the size of the pixel data is worked out
        // from the dimensions instead.
        in.skip(12);
        header.coloursUsed = in.u32le();
        in.u32le();
        // Headers of 52 bytes or more hold the colour masks themselves, and from 56 also the alpha
        // mask. A 40-byte header has them behind it, and only when its compression asks for them.
        const int masksInHeader = size >= 56 ? 4 : size >= 52 ? 3 : 0;
        const int masksAfter = size == infoHeaderSize && header.compression == bitFields        ? 3
                               : size == infoHeaderSize && header.compression == alphaBitFields ? 4
                                                                                                : 0;
        for (int i = 0; i < masksInHeader + masksAfter; ++i)
            header.masks[static_cast<std::size_t>(i)] = in.u32le();
        // Moves to the header's end, where the palette starts: a 124-byte header has 40 + 16 bytes
        // read by now, so 68 are skipped.
        if (masksInHeader > 0)
            in.skip(size - infoHeaderSize - 4 * static_cast<std::uint32_t>(masksInHeader));
    } else {
        error = "BMP: unknown header";
        return false;
    }
    // One test covers all the reads above, since reads past the end give zeros and leave the mark
    // set. It must come before the fields are judged, or a short file would be reported as having
    // unsupported bits.
    if (in.overrun()) {
        error = "BMP: truncated header";
        return false;
    }
    const int bits = header.bitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        error = "BMP: unsupported bits per pixel";
        return false;
    }
    const bool masked = header.compression == bitFields || header.compression == alphaBitFields;
    if (header.compression != uncompressed && !(masked && (bits == 16 || bits == 32))) {
        error = "BMP: compressed bitmaps are not supported";
        return false;
    }
    // Uncompressed 16-bit pixels are 5-5-5. The assignment also replaces masks read from a longer
    // header, which apply only to the bit-field compressions.
    if (!masked && bits == 16)
        header.masks = {0x7C00, 0x03E0, 0x001F, 0};
    // The zero alpha mask makes the fourth byte of each pixel ignored and the picture opaque.
    if (!masked && bits == 32)
        header.masks = {0xFF0000, 0xFF00, 0xFF, 0};
    return true;
}

// Reads the entries from where readHeader stopped; empty for pixels that hold their colour
// directly. A file that ends inside the palette yields a shorter one, not an error.
std::vector<BmpColour> readPalette(ByteReader& in, const BmpHeader& header)
{
    std::vector<BmpColour> palette;
    if (header.bitsPerPixel > 8)
        return palette;
    std::uint32_t count = 1u << header.bitsPerPixel;
    // Zero means the full palette, and a larger claim is cut to what the pixels can index: 8-bit
    // pixels with 1000 colours claimed read 256.
    if (header.coloursUsed > 0 && header.coloursUsed < count)
        count = header.coloursUsed;
    for (std::uint32_t i = 0; i < count && !in.overrun(); ++i) {
        BmpColour colour;
        colour.b = in.u8();
        colour.g = in.u8();
        colour.r = in.u8();
        if (!header.core)
            in.u8();
        palette.push_back(colour);
    }
    return palette;
}

// An index beyond a short palette gives opaque black.
BmpColour indexed(const std::vector<BmpColour>& palette, unsigned index)
{
    return index < palette.size() ? palette[index] : BmpColour{};
}

} // namespace

Decoded decodeBmp(std::string_view bytes)
{
    // Byte 10 holds the offset of the pixels; the info header follows it at byte 14, so the reader
    // needs no skip in between.
    ByteReader in(bytes, 10);
    const std::uint32_t pixelOffset = in.u32le();
    BmpHeader header;
    std::string error;
    if (!readHeader(in, header, error))
        return broken(error);
    const std::vector<BmpColour> palette = readPalette(in, header);
    if (header.bitsPerPixel <= 8 && palette.empty())
        return broken("BMP: missing palette");

    const bool topDown = header.height < 0;
    // The 64-bit height lets even the lowest 32-bit value be negated without overflow.
    const std::int64_t height = topDown ? -header.height : header.height;
    // This must precede the stride's use as a divisor: a positive width makes the stride at least
    // 4.
    if (!withinPixelLimit(header.width, height))
        return broken("BMP: unusable size");
    // The pixels must be there before the picture is allocated: its size is only claimed.
    const std::size_t stride = static_cast<std::size_t>((header.width * header.bitsPerPixel + 31) / 32 * 4);
    // The offset is compared with the file size before the subtraction, which would otherwise
    // wrap. Dividing by the stride avoids a large product. Three 24-bit pixels have a stride of
    // (72 + 31) / 32 * 4 = 12, and the last row must have its padding too.
    if (pixelOffset < fileHeaderSize || pixelOffset > bytes.size()
        || (bytes.size() - pixelOffset) / stride < static_cast<std::size_t>(height))
        return broken("BMP: truncated pixel data");
    Decoded result;
    // The result needs no test because withinPixelLimit has already accepted this size.
    allocate(result.image, header.width, height);

    const Channel red(header.masks[0]), green(header.masks[1]), blue(header.masks[2]), alpha(header.masks[3]);
    const int bits = header.bitsPerPixel;
    for (std::int64_t row = 0; row < height; ++row) {
        // In a bottom-up file of height 3, stored row 0 lands on y = 2.
        const std::int64_t y = topDown ? row : height - 1 - row;
        const auto* line = reinterpret_cast<const std::uint8_t*>(bytes.data()) + pixelOffset + row * stride;
        std::uint8_t* out = result.image.rgba.data() + y * header.width * 4;
        for (std::int64_t x = 0; x < header.width; ++x, out += 4) {
            BmpColour c;
            if (bits <= 8) {
                const std::int64_t bit = x * bits;
                // The leftmost pixel sits in the highest bits: with 4 bits, x = 3 starts at bit
                // 12, so it is in byte 1 with shift 8 - 4 - 4 = 0.
                const unsigned shift = 8 - bits - static_cast<unsigned>(bit % 8);
                c = indexed(palette, (line[bit / 8] >> shift) & ((1u << bits) - 1));
            } else if (bits == 24) {
                c = {line[x * 3 + 2], line[x * 3 + 1], line[x * 3], 255};
            } else {
                const std::size_t width = static_cast<std::size_t>(bits / 8);
                // Joined byte by byte, lowest first, so neither the alignment of the row nor the
                // byte order of the machine matters.
                std::uint32_t pixel = 0;
                for (std::size_t i = 0; i < width; ++i)
                    pixel |= std::uint32_t(line[static_cast<std::size_t>(x) * width + i]) << (8 * i);
                c = {red.of(pixel, 0), green.of(pixel, 0), blue.of(pixel, 0), alpha.of(pixel, 255)};
            }
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = c.a;
        }
    }
    return result;
}

} // namespace picture
