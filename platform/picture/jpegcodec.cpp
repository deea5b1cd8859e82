// JPEG through libjpeg. libjpeg reports errors by calling a function that must not return; ours
// jumps back to the call that started the work, so a broken file gives an error value. The
// functions that call setjmp hold nothing with a destructor; they leave their message in the
// error manager for the caller.

#include "decoders.h"

#include <cstdio> // jpeglib.h needs FILE
#include <cstdlib>
#include <csetjmp>
#include <jerror.h>
#include <jpeglib.h>

namespace picture {
namespace {

// What libjpeg may allocate for itself beside the picture: a progressive or multi-scan picture
// keeps every coefficient of the image, two bytes a pixel for each full-size component. A
// picture that needs more is refused, so the decode stays bounded by the pixel limit.
constexpr long workingMemory = long(maxPixels) * 2;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    const int code = info->err->msg_code;
    if (code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY)
        std::snprintf(errors->message, sizeof errors->message, "too large to decode");
    else
        (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings are tolerated, except that the data or a scan ended early: that picture is
// incomplete, so decoding stops there and the picture is refused as damaged.
void noteMessage(j_common_ptr info, int level)
{
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER))
        jumpBack(info);
}

void fail(ErrorManager& errors, const char* message)
{
    std::snprintf(errors.message, sizeof errors.message, "%s", message);
}

void install(ErrorManager& errors)
{
    jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpBack;
    errors.base.emit_message = noteMessage;
    errors.message[0] = '\0';
}

// Whether the data left after the header can hold the scans of a picture of the claimed size.
// With Huffman coding a scan spends at least one bit on each block of 8 x 8 samples in a
// progressive picture's first scan (its DC code) and two in a sequential picture (the DC code and
// the end of the block). Arithmetic coding has no such floor.
bool dataCanHoldScans(const jpeg_decompress_struct& info)
{
    if (info.arith_code)
        return true;
    std::uint64_t blocks = 0;
    for (int c = 0; c < info.num_components; ++c)
        blocks += std::uint64_t(info.comp_info[c].width_in_blocks) * info.comp_info[c].height_in_blocks;
    const std::uint64_t bitsPerBlock = info.progressive_mode ? 1 : 2;
    return std::uint64_t(info.src->bytes_in_buffer) * 8 >= blocks * bitsPerBlock;
}

void toRgba(const jpeg_decompress_struct& info, const JSAMPLE* in, std::uint8_t* out)
{
    for (JDIMENSION x = 0; x < info.output_width; ++x, out += 4) {
        if (info.out_color_space == JCS_CMYK) {
            // Adobe writes CMYK inverted: each value is already 255 minus the ink.
            const int k = in[3];
            out[0] = static_cast<std::uint8_t>(k * in[0] / 255);
            out[1] = static_cast<std::uint8_t>(k * in[1] / 255);
            out[2] = static_cast<std::uint8_t>(k * in[2] / 255);
            in += 4;
        } else {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            in += 3;
        }
        out[3] = 255;
    }
}

bool decodeInto(std::string_view bytes, Image& image, ErrorManager& errors)
{
    jpeg_decompress_struct info;
    info.err = &errors.base;
    install(errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Checked before libjpeg allocates its own buffers for the claimed size.
    if (!withinPixelLimit(info.image_width, info.image_height)) {
        fail(errors, "unusable size");
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (!dataCanHoldScans(info)) {
        fail(errors, "the data is too short for the picture's size");
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.mem->max_memory_to_use = workingMemory;
    info.out_color_space = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    const bool sized = allocate(image, info.output_width, info.output_height);
    if (!sized) {
        fail(errors, "unusable size");
        jpeg_destroy_decompress(&info);
        return false;
    }
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * static_cast<JDIMENSION>(info.output_components), 1);
    while (info.output_scanline < info.output_height) {
        const std::size_t y = info.output_scanline;
        jpeg_read_scanlines(&info, row, 1);
        toRgba(info, row[0], image.rgba.data() + y * std::size_t(image.width) * 4);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool encodeInto(const Image& image, int quality, unsigned char** buffer, unsigned long* size, ErrorManager& errors)
{
    jpeg_compress_struct info;
    info.err = &errors.base;
    install(errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.image_width * 3, 1);
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* in = image.rgba.data() + std::size_t(info.next_scanline) * std::size_t(image.width) * 4;
        for (JDIMENSION x = 0; x < info.image_width; ++x) {
            row[0][x * 3] = in[x * 4];
            row[0][x * 3 + 1] = in[x * 4 + 1];
            row[0][x * 3 + 2] = in[x * 4 + 2];
        }
        jpeg_write_scanlines(&info, row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

Decoded decodeJpeg(std::string_view bytes)
{
    Decoded result;
    ErrorManager errors;
    if (!decodeInto(bytes, result.image, errors))
        return broken(std::string("JPEG: ") + errors.message);
    return result;
}

Encoded encodeJpeg(const Image& image, int quality)
{
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
        return {false, "JPEG: empty or inconsistent picture", {}};
    if (quality < 1 || quality > 100)
        return {false, "JPEG: quality must lie between 1 and 100", {}};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    Encoded result;
    ErrorManager errors;
    result.ok = encodeInto(image, quality, &buffer, &size, errors);
    if (result.ok)
        result.bytes.assign(reinterpret_cast<const char*>(buffer), size);
    else
        result.error = std::string("JPEG: ") + errors.message;
    std::free(buffer);
    return result;
}

} // namespace picture
