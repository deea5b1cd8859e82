#pragma once
// Pictures as plain RGBA pixels: BMP, GIF, PNG and JPEG read from bytes, BMP, JPEG, GIF, PNG and
// icons written to bytes. No Qt here; qimageconversion.h turns an Image into a QImage where a widget shows it.
// Broken or truncated bytes give an error value, never a crash.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace picture {

// Pixels row by row from the top, four bytes each: red, green, blue, alpha (not premultiplied).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

enum class Format { Unknown, Bmp, Gif, Png, Jpeg };

// The format the first bytes announce.
Format sniffFormat(std::string_view bytes);

enum class Status {
    Ok,
    NotAPicture, // no format we know
    Broken,      // a known format, but damaged, truncated or of a kind we do not read
};

struct Decoded {
    Status status = Status::Ok;
    std::string error; // what is wrong, for the message
    Image image;
};

// The picture in bytes (a GIF gives its first frame).
Decoded decode(std::string_view bytes);

struct Encoded {
    bool ok = false;
    std::string error;
    std::string bytes;
};

// A JPEG of the picture at quality 1 to 100; alpha is dropped.
Encoded encodeJpeg(const Image& image, int quality);

// A GIF of the picture with a palette of at most 256 colours (exact when the picture has no
// more); pixels less than half opaque become the transparent colour.
Encoded encodeGif(const Image& image);

// A Windows bitmap (.bmp) of the picture: 24 bits, rows bottom-up; alpha is dropped.
Encoded encodeBmp(const Image& image);

// A PNG of the picture: 8-bit RGBA, alpha kept.
Encoded encodePng(const Image& image);

// A Windows icon (.ico) of one picture of at most 256 by 256 pixels, as a 32-bit bitmap with its
// alpha and an AND mask that marks the pixels less than half opaque.
Encoded encodeIcon(const Image& image);

// The largest picture we decode or encode, against pictures that claim absurd sizes.
inline constexpr std::int64_t maxPixels = std::int64_t(1) << 26;

} // namespace picture
