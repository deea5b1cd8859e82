// PNG through zlib: every colour type and bit depth, palette and colour-key transparency,
// Adam7 interlacing. Checksums of the chunks are checked; 16-bit samples are rounded to 8 bits.

#include "bytereader.h"
#include "decoders.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace picture {
namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1A\n";

// The values are the ones stored in the header byte. An unscoped enum lets them be compared with
// the plain int in PngHeader.
enum ColourType { Grey = 0, Rgb = 2, Indexed = 3, GreyAlpha = 4, Rgba = 6 };

// readHeader fills this and refuses bad combinations of depth and colour type, so the methods here
// do no checking of their own.
struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int depth = 0;
    int colourType = 0;
    bool interlaced = false;

    int channels() const
    {
        switch (colourType) {
        case Rgb:
            return 3;
        case GreyAlpha:
            return 2;
        case Rgba:
            return 4;
        default:
            // Grey and Indexed both store one sample per pixel. Undefined types such as 1 or 5
            // were already refused by validDepth.
            return 1;
        }
    }
    int bitsPerPixel() const { return channels() * depth; }
    std::size_t rowBytes(std::uint32_t pixels) const
    {
        // Rounds up to whole bytes, since every row starts on a byte boundary: 10 pixels of 1 bit
        // give (10 + 7) / 8 = 2 bytes. The filter byte is not included.
        return (std::size_t(pixels) * std::size_t(bitsPerPixel()) + 7) / 8;
    }
};

bool validDepth(int colourType, int depth)
{
    switch (colourType) {
    case Grey:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case Indexed:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case Rgb:
    case GreyAlpha:
    case Rgba:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// One pass of the picture: where its pixels land (all of them when not interlaced).
struct Pass {
    std::uint32_t x0, y0, dx, dy;
};
constexpr Pass whole{0, 0, 1, 1};
// The order is the order of the passes in the stream. In a full 8 by 8 block they hold 1, 1, 2, 4,
// 8, 16 and 32 pixels, so each of the 64 is written exactly once.
constexpr std::array<Pass, 7> adam7{{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};

std::uint32_t passExtent(std::uint32_t size, std::uint32_t start, std::uint32_t step)
{
    // Counts the positions start, start + step and so on that lie below size. For size 10, start 4
    // and step 8 that is (6 + 7) / 8 = 1. The comparison also keeps the unsigned subtraction from
    // wrapping in pictures too small for the pass.
    return size > start ? (size - start + step - 1) / step : 0;
}

std::vector<Pass> passesOf(const PngHeader& header)
{
    if (!header.interlaced)
        return {whole};
    return {adam7.begin(), adam7.end()};
}

// The filtered rows of every pass, inflated a row at a time: only the row and the one above it
// are held beside the picture, whatever size the header claims.
class RowInflater {
public:
    // The stream keeps a pointer into compressed, so the string must outlive this object and stay
    // unmodified. The input is handed over once, and successive reads carry on through it across
    // rows and passes.
    explicit RowInflater(const std::string& compressed)
    {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
        stream_.avail_in = static_cast<uInt>(compressed.size());
        ready_ = inflateInit(&stream_) == Z_OK;
    }
    ~RowInflater()
    {
        if (ready_)
            inflateEnd(&stream_);
    }
    // A copy would share zlib's internal state, and both destructors would then end the same
    // stream.
    RowInflater(const RowInflater&) = delete;
    RowInflater& operator=(const RowInflater&) = delete;

    // The next bytes, as many as row holds; false when the stream is damaged or ends before them.
    bool read(std::vector<std::uint8_t>& row)
    {
        if (!ready_)
            return false;
        stream_.next_out = row.data();
        stream_.avail_out = static_cast<uInt>(row.size());
        int status = Z_OK;
        while (stream_.avail_out > 0 && status == Z_OK)
            status = inflate(&stream_, Z_NO_FLUSH);
        // Only a completely filled row counts. The stream may end exactly with the last row, so
        // Z_STREAM_END is accepted there, while truncated input stops the loop with avail_out
        // still above zero.
        return stream_.avail_out == 0 && (status == Z_OK || status == Z_STREAM_END || status == Z_BUF_ERROR);
    }

private:
    // Zeroed because inflateInit reads the allocator fields and the input fields, and null
    // allocators select zlib's own.
    z_stream stream_{};
    bool ready_ = false;
};

std::uint8_t paeth(int a, int b, int c)
{
    // Predicts from left (a), above (b) and upper left (c) by taking whichever is nearest to a + b
    // - c. For 50, 60 and 50 the estimate is 60, so b wins. Ties go to a, then b, and this order
    // must match the encoder's or the pixels drift. The arithmetic needs int because p can be
    // negative or exceed 255.
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes the filter of one row in place; previous is the row above (zeros for the first).
bool unfilter(std::uint8_t type, std::uint8_t* row, const std::uint8_t* previous, std::size_t length, std::size_t bpp)
{
    for (std::size_t i = 0; i < length; ++i) {
        // Going left to right in place means row[i - bpp] is already restored, which is the value
        // the filters refer to. Bytes left of the row count as zero.
        const int a = i >= bpp ? row[i - bpp] : 0;
        const int b = previous[i];
        const int c = i >= bpp ? previous[i - bpp] : 0;
        switch (type) {
        case 0:
            break;
        case 1:
            row[i] = static_cast<std::uint8_t>(row[i] + a);
            break;
        case 2:
            row[i] = static_cast<std::uint8_t>(row[i] + b);
            break;
        case 3:
            // The sum is formed in int, so 200 and 100 average to 150 without losing the carry.
            // Only the final addition wraps modulo 256, as the filters require.
            row[i] = static_cast<std::uint8_t>(row[i] + (a + b) / 2);
            break;
        case 4:
            row[i] = static_cast<std::uint8_t>(row[i] + paeth(a, b, c));
            break;
        default:
            return false;
        }
    }
    return true;
}

// The index-th sample of a row of samples of the given depth.
std::uint32_t sampleAt(const std::uint8_t* row, std::size_t index, int depth)
{
    if (depth == 16)
        return std::uint32_t(row[index * 2]) << 8 | row[index * 2 + 1];
    if (depth == 8)
        return row[index];
    // Samples below 8 bits are packed from the high bit down. At depth 2, index 5 starts at bit
    // 10, which is byte 1 with a shift of 8 - 2 - 2 = 4. No sample straddles two bytes, because
    // these depths divide 8.
    const std::size_t bit = index * static_cast<std::size_t>(depth);
    const unsigned shift = 8 - static_cast<unsigned>(depth) - static_cast<unsigned>(bit % 8);
    return (row[bit / 8] >> shift) & ((1u << depth) - 1);
}

// A sample scaled to 8 bits, rounding 16-bit samples to the nearest value.
std::uint8_t eightBit(std::uint32_t sample, int depth)
{
    // Equals dividing by 257 with rounding, without a division: 128 gives 65535 >> 16 = 0, 129
    // gives 65790 >> 16 = 1, and 65535 gives 255. The largest intermediate value still fits 32
    // bits.
    if (depth == 16)
        return static_cast<std::uint8_t>((sample * 255 + 32895) >> 16);
    if (depth == 8)
        return static_cast<std::uint8_t>(sample);
    // The division is exact, as 1, 3 and 15 all divide 255. At depth 2 the samples become 0, 85,
    // 170 and 255.
    return static_cast<std::uint8_t>(sample * 255 / ((1u << depth) - 1));
}

// Collected by readExtras while the chunks are walked, then only read by putPixel.
struct Extras {
    std::vector<std::array<std::uint8_t, 4>> palette;
    std::optional<std::array<std::uint32_t, 3>> colourKey; // grey in [0], or red, green, blue
};

// Here x counts pixels within the pass's row, not columns of the picture; the caller works out
// where out points.
void putPixel(const PngHeader& header, const Extras& extras, const std::uint8_t* row, std::size_t x, std::uint8_t* out)
{
    const int depth = header.depth;
    const std::size_t first = x * static_cast<std::size_t>(header.channels());
    std::array<std::uint32_t, 4> s{};
    for (int c = 0; c < header.channels(); ++c)
        s[static_cast<std::size_t>(c)] = sampleAt(row, first + static_cast<std::size_t>(c), depth);
    switch (header.colourType) {
    case Indexed: {
        // An index past the end of the palette gives opaque black, so no pixel data can read
        // outside it.
        const std::array<std::uint8_t, 4> colour = s[0] < extras.palette.size() ? extras.palette[s[0]] : std::array<std::uint8_t, 4>{0, 0, 0, 255};
        std::copy(colour.begin(), colour.end(), out);
        return;
    }
    case Grey:
    case GreyAlpha:
        out[0] = out[1] = out[2] = eightBit(s[0], depth);
        // The key is compared with the raw sample, before scaling. Neighbouring 16-bit greys can
        // round to the same 8-bit value, yet only the exact one turns transparent.
        out[3] = header.colourType == GreyAlpha ? eightBit(s[1], depth)
                 : extras.colourKey && (*extras.colourKey)[0] == s[0] ? 0
                                                                        : 255;
        return;
    default:
        for (std::size_t c = 0; c < 3; ++c)
            out[c] = eightBit(s[c], depth);
        out[3] = header.colourType == Rgba ? eightBit(s[3], depth)
                 : extras.colourKey && *extras.colourKey == std::array<std::uint32_t, 3>{s[0], s[1], s[2]} ? 0
                                                                                                          : 255;
    }
}

bool readHeader(std::string_view data, PngHeader& header)
{
    ByteReader in(data);
    header.width = in.u32be();
    header.height = in.u32be();
    header.depth = in.u8();
    header.colourType = in.u8();
    const int compression = in.u8();
    const int filter = in.u8();
    const int interlace = in.u8();
    header.interlaced = interlace == 1;
    // The fields are read first and overrun is tested once for all of them, so a short chunk is
    // refused here.
    return !in.overrun() && validDepth(header.colourType, header.depth) && compression == 0 && filter == 0 && interlace <= 1;
}

// Returns false only for a malformed palette. Chunk types it does not handle return true, and the
// caller decides whether they may be skipped.
bool readExtras(std::string_view type, std::string_view data, const PngHeader& header, Extras& extras)
{
    ByteReader in(data);
    if (type == "PLTE") {
        if (data.size() % 3 != 0 || data.size() > 256 * 3)
            return false;
        extras.palette.clear();
        // The length is a multiple of 3, so each round takes one whole colour. Braces guarantee
        // that the three reads happen left to right.
        while (in.remaining() > 0)
            extras.palette.push_back({in.u8(), in.u8(), in.u8(), 255});
    } else if (type == "tRNS") {
        if (header.colourType == Indexed) {
            // Alpha goes into entries that already exist, so this relies on PLTE having come
            // first. Entries beyond the chunk's end stay opaque.
            for (std::size_t i = 0; i < data.size() && i < extras.palette.size(); ++i)
                extras.palette[i][3] = static_cast<std::uint8_t>(data[i]);
        } else if (header.colourType == Grey && data.size() >= 2) {
            // The high byte is read in its own statement because the operands of | have no fixed
            // evaluation order.
            const std::uint32_t grey = in.u8() << 8;
            extras.colourKey = std::array<std::uint32_t, 3>{grey | in.u8(), 0, 0};
        } else if (header.colourType == Rgb && data.size() >= 6) {
            std::array<std::uint32_t, 3> key{};
            for (auto& k : key) {
                const std::uint32_t high = in.u8() << 8;
                k = high | in.u8();
            }
            extras.colourKey = key;
        }
    }
    return true;
}

} // namespace

Decoded decodePng(std::string_view bytes)
{
    // Starts behind the signature without checking it; decode calls this only after sniffFormat
    // has matched it.
    ByteReader in(bytes, signature.size());
    PngHeader header;
    Extras extras;
    std::string compressed;
    bool haveHeader = false;
    bool ended = false;
    while (!ended) {
        const std::uint32_t length = in.u32be();
        // The stored length covers the data alone, so 4 is added for the type. The two are taken
        // together because the checksum spans both.
        const std::string_view typeAndData = in.take(std::size_t(length) + 4);
        const std::uint32_t crc = in.u32be();
        if (in.overrun())
            return broken("PNG: truncated");
        if (crc != crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size())))
            return broken("PNG: damaged chunk");
        const std::string_view type = typeAndData.substr(0, 4);
        const std::string_view data = typeAndData.substr(4);
        if (!haveHeader && type != "IHDR")
            return broken("PNG: missing header");
        if (type == "IHDR") {
            // A second header is refused, so later chunks and the pixels are all interpreted with
            // the same one.
            if (haveHeader || !readHeader(data, header))
                return broken("PNG: bad header");
            haveHeader = true;
        } else if (type == "IDAT") {
            // The chunk boundaries mean nothing to zlib; the pieces form a single stream.
            compressed += data;
        } else if (type == "IEND") {
            ended = true;
        } else if (!readExtras(type, data, header, extras)) {
            return broken("PNG: bad palette");
        } else if (type != "PLTE" && !(type[0] & 0x20)) {
            // A lower-case first letter (bit 0x20) marks a chunk that may be ignored, as in gAMA.
            // An upper-case one is needed to show the picture correctly.
            return broken("PNG: unknown critical chunk");
        }
    }
    if (header.colourType == Indexed && extras.palette.empty())
        return broken("PNG: missing palette");

    if (!withinPixelLimit(header.width, header.height))
        return broken("PNG: unusable size");
    const std::vector<Pass> passes = passesOf(header);
    // The inflated size, summed before the pixels are allocated, to catch headers whose data is
    // far too short. An 8000 by 8000 RGBA picture expects 8000 * 32001 bytes, so fewer than 248068
    // compressed bytes are refused.
    std::size_t expected = 0;
    for (const Pass& pass : passes) {
        const std::uint32_t w = passExtent(header.width, pass.x0, pass.dx);
        const std::uint32_t h = passExtent(header.height, pass.y0, pass.dy);
        if (w > 0)
            expected += std::size_t(h) * (1 + header.rowBytes(w));
    }
    // Deflate cannot shrink data by more than about 1032 to 1.
    if (expected / 1032 > compressed.size() + 1)
        return broken("PNG: truncated image data");
    Decoded result;
    if (!allocate(result.image, header.width, header.height))
        return broken("PNG: unusable size");

    // Filters work on bytes, so the distance to the pixel on the left is at least 1 even when
    // several pixels share a byte. RGB at 16 bits gives 6.
    const std::size_t bpp = std::max(1, header.bitsPerPixel() / 8);
    RowInflater inflater(compressed);
    for (const Pass& pass : passes) {
        const std::uint32_t w = passExtent(header.width, pass.x0, pass.dx);
        const std::uint32_t h = passExtent(header.height, pass.y0, pass.dy);
        // A pass without columns has no rows in the stream, not even filter bytes, so reading any
        // would shift all later passes.
        if (w == 0)
            continue;
        // Each row is its filter type and its bytes.
        const std::size_t length = header.rowBytes(w);
        // Allocated anew for each pass, because the first row of a pass is filtered against zeros
        // and not against the previous pass.
        std::vector<std::uint8_t> previous(1 + length, 0);
        std::vector<std::uint8_t> current(1 + length);
        for (std::uint32_t r = 0; r < h; ++r) {
            if (!inflater.read(current))
                return broken("PNG: damaged or truncated image data");
            std::uint8_t* row = current.data() + 1;
            if (!unfilter(current[0], row, previous.data() + 1, length, bpp))
                return broken("PNG: bad row filter");
            // Spreads the pass's pixels over the picture: in the fourth pass (2, 0, 4, 4), row 1
            // and pixel 2 land at y = 4 and x = 10.
            const std::size_t y = pass.y0 + std::size_t(r) * pass.dy;
            for (std::uint32_t i = 0; i < w; ++i) {
                const std::size_t x = pass.x0 + std::size_t(i) * pass.dx;
                putPixel(header, extras, row, i, result.image.rgba.data() + (y * header.width + x) * 4);
            }
            // The restored row becomes the reference for the next one, and the old buffer is
            // completely overwritten by the next read.
            std::swap(previous, current);
        }
    }
    return result;
}

} // namespace picture
