#pragma once
// What every picture target checks: a decoder on any bytes gives an error value or a picture of
// the size it gives, within the pixel limit. The fuzz runs bound its time and memory.

#include "decoders.h"
#include "fuzzinput.h"

namespace fuzzing {

inline int decodePicture(picture::Decoded (*decoder)(std::string_view), const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const picture::Decoded decoded = decoder(input.rest());
    if (decoded.status == picture::Status::Ok) {
        const picture::Image& image = decoded.image;
        require(picture::withinPixelLimit(image.width, image.height), "within the pixel limit");
        require(image.rgba.size() == std::size_t(image.width) * std::size_t(image.height) * 4, "four bytes a pixel");
    }
    return 0;
}

} // namespace fuzzing
