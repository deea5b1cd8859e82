/*
 * Chooses a decoder by the leading signature bytes alone and reports bytes that match none as
 * NotAPicture. The decoders share the helpers below: broken wraps a message in a failed result
 * without pixels. allocate checks the claimed size before it reserves zeroed pixels, four bytes
 * each.
 */
#include "picture.h"

#include "decoders.h"

namespace picture {

Format sniffFormat(std::string_view bytes)
{
    if (bytes.starts_with("BM"))
        return Format::Bmp;
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"))
        return Format::Gif;
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return Format::Png;
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return Format::Jpeg;
    return Format::Unknown;
}

Decoded decode(std::string_view bytes)
{
    switch (sniffFormat(bytes)) {
    case Format::Bmp:
        return decodeBmp(bytes);
    case Format::Gif:
        return decodeGif(bytes);
    case Format::Png:
        return decodePng(bytes);
    case Format::Jpeg:
        return decodeJpeg(bytes);
    case Format::Unknown:
        break;
    }
    return {Status::NotAPicture, "not a BMP, GIF, PNG or JPEG picture", {}};
}

Decoded broken(std::string error)
{
    return {Status::Broken, std::move(error), {}};
}

bool withinPixelLimit(std::int64_t width, std::int64_t height)
{
    // Each side is bounded before multiplying, so the product is at most 2 to the 52nd and cannot
    // overflow 64 bits.
    return width > 0 && height > 0 && width <= maxPixels && height <= maxPixels && width * height <= maxPixels;
}

bool allocate(Image& image, std::int64_t width, std::int64_t height)
{
    if (!withinPixelLimit(width, height))
        return false;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.assign(static_cast<std::size_t>(width * height) * 4, 0);
    return true;
}

} // namespace picture
