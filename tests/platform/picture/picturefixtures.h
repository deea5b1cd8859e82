#pragma once
// Small pictures written byte by byte for the picture tests, independently of the encoders
// under test: BMP in every bit depth, PNG in every colour type (any filter, Adam7), and GIF with
// an LZW stream that never grows past its first code width. Qt's reader is the reference.

#include "picture.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fixtures {

using Rgb = std::array<std::uint8_t, 3>;

// A paletted picture: one palette index per pixel, row by row.
struct Indexed {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> indices;
};

// A paletted picture whose indices make a diagonal pattern over colours distinct colours.
Indexed indexedPattern(int width, int height, int colours);

// A picture with smooth gradients: many more than 256 colours, alpha as given.
picture::Image photoLike(int width, int height, bool withAlpha);

// The same picture as an RGBA image.
picture::Image rgbaOf(const Indexed& indexed);

enum class BmpKind { Indexed, Rgb16, Rgb24, Rgb32, Rgba32BitFields };
// 1, 4 or 8 bits use the indices; the others the RGBA pixels of the same picture.
std::string writeBmp(const Indexed& indexed, int bits, BmpKind kind, bool topDown);

struct PngSpec {
    int width = 0;
    int height = 0;
    int depth = 8;
    int colourType = 2;
    bool interlaced = false;
    std::string palette;      // PLTE contents, when given
    std::string transparency; // tRNS contents, when given
    std::function<std::uint32_t(int x, int y, int channel)> sample;
};
// Rows are filtered with the five filter types in turn.
std::string writePng(const PngSpec& spec);

// Puts every chunk's checksum right, so that changed bytes reach the decoder.
void fixPngChecksums(std::string& bytes);

struct GifSpec {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;       // global palette
    bool localPalette = false;      // put the palette on the frame instead
    bool interlaced = false;
    int transparentIndex = -1;
    std::vector<std::uint8_t> indices;
    bool secondFrame = false;       // append a different frame that readers of the first ignore
    // The first frame's place and size where they differ from the canvas's (0 × 0: the canvas).
    // Its indices then cover the frame's first rows, as many as they fill.
    int frameLeft = 0;
    int frameTop = 0;
    int frameWidth = 0;
    int frameHeight = 0;
};
std::string writeGif(const GifSpec& spec);

QImage qtRead(const std::string& bytes, const char* format = nullptr);

// Empty when equal; else where and how the first pixel differs by more than tolerance in a
// channel. Fully transparent pixels compare equal whatever their colour.
std::string pixelDifference(const picture::Image& ours, const picture::Image& reference, int tolerance = 0);

} // namespace fixtures
