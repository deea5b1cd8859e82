// Writes the standard answer-button pictures of the program folder's "buttons" folder and its
// style folders:
//   makebuttons <program folder>
//
// Standard: a select button is a rounded square that turns blue with a white tick when selected;
// a true/false button is a rounded bar, a tick on its True half and a cross on its False half;
// the half under the pointer turns pale blue, a chosen True half green, a chosen False half red.
// "Round": the same roles drawn as round knobs. "Hotspot": a select button with no picture of its
// own, only a dotted outline under the pointer and a green outline when selected, for laying
// over a picture.
//
// The capture pictures: "ovMouse.gif", an arrow pointer of 12 x 21 on a transparent background,
// and "ovClick.png", a red ring of 9 x 10 that marks a click.
//
// Edges of the GIFs are smoothed against white, since a GIF has only one transparent colour; the
// PNG keeps its edges' coverage as alpha.
#include "ovfile.h"
#include "picture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Rgb {
    double r, g, b;
};

constexpr Rgb white{255, 255, 255};
constexpr Rgb outline{122, 140, 165};
constexpr Rgb symbol{90, 101, 120};
constexpr Rgb hoverOutline{47, 111, 208};
constexpr Rgb hoverFill{226, 237, 255};
constexpr Rgb chosenBlue{47, 111, 208};
constexpr Rgb trueGreen{46, 158, 91};
constexpr Rgb falseRed{208, 70, 60};

// A shape as a signed distance: negative inside, in pixels.
using Distance = std::function<double(double, double)>;

Distance roundedBox(double left, double top, double right, double bottom, double radius)
{
    return [=](double x, double y) {
        const double cx = (left + right) / 2, cy = (top + bottom) / 2;
        const double hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
        const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
        return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
    };
}

Distance circle(double cx, double cy, double radius)
{
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) - radius; };
}

double segmentDistance(double x, double y, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double t = std::clamp(((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

// A tick or a cross of the given stroke width, centred at (cx, cy) within a square of size.
Distance tick(double cx, double cy, double size, double width)
{
    return [=](double x, double y) {
        const double s = size / 2;
        return std::min(segmentDistance(x, y, cx - s * 0.75, cy, cx - s * 0.2, cy + s * 0.55),
                        segmentDistance(x, y, cx - s * 0.2, cy + s * 0.55, cx + s * 0.8, cy - s * 0.6))
               - width / 2;
    };
}

Distance cross(double cx, double cy, double size, double width)
{
    return [=](double x, double y) {
        const double s = size / 2 * 0.7;
        return std::min(segmentDistance(x, y, cx - s, cy - s, cx + s, cy + s),
                        segmentDistance(x, y, cx - s, cy + s, cx + s, cy - s))
               - width / 2;
    };
}

// A closed polygon by its corners.
Distance polygon(std::vector<std::pair<double, double>> corners)
{
    return [corners = std::move(corners)](double x, double y) {
        double nearest = 1e9;
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const auto [xi, yi] = corners[i];
            const auto [xj, yj] = corners[j];
            nearest = std::min(nearest, segmentDistance(x, y, xi, yi, xj, yj));
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

// The part of a shape within a band: the ring of width around its edge.
Distance ring(Distance shape, double width)
{
    return [=](double x, double y) {
        const double d = shape(x, y);
        return std::max(d, -d - width);
    };
}

// Only where both shapes are.
Distance within(Distance shape, Distance clip)
{
    return [=](double x, double y) { return std::max(shape(x, y), clip(x, y)); };
}

Distance leftOf(double split)
{
    return [=](double x, double) { return x - split; };
}

Distance rightOf(double split)
{
    return [=](double x, double) { return split - x; };
}

// A dotted version of a ring: dashes along x and y.
Distance dotted(Distance ringShape, double period)
{
    return [=](double x, double y) {
        const bool on = std::fmod(std::floor(x / period) + std::floor(y / period), 2.0) == 0.0;
        return on ? ringShape(x, y) : 1.0;
    };
}

// A picture drawn layer by layer, each layer a shape in a colour, smoothed by 4 x 4 samples.
class Canvas {
public:
    Canvas(int width, int height)
        : width(width), height(height), colour(static_cast<std::size_t>(width * height), white),
          cover(static_cast<std::size_t>(width * height), 0.0)
    {
    }

    Canvas& fill(const Distance& shape, Rgb paint)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                int inside = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        inside += shape(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) <= 0 ? 1 : 0;
                if (inside == 0)
                    continue;
                const double a = inside / 16.0;
                const std::size_t at = static_cast<std::size_t>(y * width + x);
                const double under = cover[at];
                const double total = a + under * (1 - a);
                Rgb& c = colour[at];
                c = {(paint.r * a + c.r * under * (1 - a)) / total, (paint.g * a + c.g * under * (1 - a)) / total,
                     (paint.b * a + c.b * under * (1 - a)) / total};
                cover[at] = total;
            }
        return *this;
    }

    // Pixels less than a third covered are transparent; the others are smoothed against white.
    picture::Image image() const
    {
        picture::Image result{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};
        for (std::size_t i = 0; i < colour.size(); ++i) {
            const double a = cover[i];
            const bool shown = a >= 1.0 / 3;
            const auto channel = [&](double value) {
                return static_cast<std::uint8_t>(std::lround(value * a + 255 * (1 - a)));
            };
            result.rgba[i * 4] = channel(colour[i].r);
            result.rgba[i * 4 + 1] = channel(colour[i].g);
            result.rgba[i * 4 + 2] = channel(colour[i].b);
            result.rgba[i * 4 + 3] = shown ? 255 : 0;
        }
        return result;
    }

    // Every pixel in its own colour, its coverage as alpha.
    picture::Image imageWithAlpha() const
    {
        picture::Image result{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};
        for (std::size_t i = 0; i < colour.size(); ++i) {
            result.rgba[i * 4] = static_cast<std::uint8_t>(std::lround(colour[i].r));
            result.rgba[i * 4 + 1] = static_cast<std::uint8_t>(std::lround(colour[i].g));
            result.rgba[i * 4 + 2] = static_cast<std::uint8_t>(std::lround(colour[i].b));
            result.rgba[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(cover[i] * 255));
        }
        return result;
    }

private:
    int width;
    int height;
    std::vector<Rgb> colour;
    std::vector<double> cover;
};

bool write(const std::filesystem::path& file, const picture::Image& image)
{
    const picture::Encoded encoded = picture::encodeGif(image);
    return encoded.ok && saveOvFile(encoded.bytes, file.string());
}

// What a true/false picture shows on each half.
enum class Half { Plain, Hover, Chosen };

struct TrueFalseLook {
    Half trueHalf;
    Half falseHalf;
    bool hovered;
};

// The seven true/false pictures: normal, pointer over, pointer over False, True, False, True with
// the pointer over False, False with the pointer over True.
const TrueFalseLook trueFalseLooks[7] = {
    {Half::Plain, Half::Plain, false},  {Half::Hover, Half::Plain, true},  {Half::Plain, Half::Hover, true},
    {Half::Chosen, Half::Plain, false}, {Half::Plain, Half::Chosen, false}, {Half::Chosen, Half::Hover, true},
    {Half::Hover, Half::Chosen, true},
};

Rgb halfFill(Half half, Rgb chosen)
{
    return half == Half::Chosen ? chosen : half == Half::Hover ? hoverFill : white;
}

Rgb symbolColour(Half half)
{
    return half == Half::Chosen ? white : symbol;
}

// Standard set: a rounded square of 26 pixels and a bar of 100 by 30.
picture::Image standardSelect(int role)
{
    constexpr int size = 26;
    const Distance box = roundedBox(1, 1, size - 1, size - 1, 5);
    Canvas canvas(size, size);
    if (role == 2) {
        canvas.fill(box, chosenBlue).fill(tick(13, 13, 15, 3), white);
    } else {
        canvas.fill(box, role == 1 ? hoverFill : white).fill(ring(box, role == 1 ? 2.0 : 1.5), role == 1 ? hoverOutline : outline);
    }
    return canvas.image();
}

picture::Image standardTrueFalse(const TrueFalseLook& look)
{
    constexpr int width = 100, height = 30;
    constexpr double split = width / 2.0;
    const Distance bar = roundedBox(1, 1, width - 1, height - 1, 8);
    Canvas canvas(width, height);
    canvas.fill(within(bar, leftOf(split)), halfFill(look.trueHalf, trueGreen))
        .fill(within(bar, rightOf(split)), halfFill(look.falseHalf, falseRed))
        .fill(within(within(roundedBox(split - 0.5, 5, split + 0.5, height - 5, 0), bar), leftOf(width)), outline)
        .fill(ring(bar, look.hovered ? 2.0 : 1.5), look.hovered ? hoverOutline : outline)
        .fill(tick(split / 2, height / 2.0, 16, 3), symbolColour(look.trueHalf))
        .fill(cross(split + split / 2, height / 2.0, 16, 3), symbolColour(look.falseHalf));
    return canvas.image();
}

// "Round": a knob of 24 pixels; two knobs side by side, 80 by 34.
picture::Image roundSelect(int role)
{
    constexpr int size = 24;
    const Distance knob = circle(12, 12, 11);
    Canvas canvas(size, size);
    canvas.fill(knob, role == 1 ? hoverFill : white).fill(ring(knob, 2), role == 0 ? outline : hoverOutline);
    if (role == 2)
        canvas.fill(circle(12, 12, 6), chosenBlue);
    return canvas.image();
}

picture::Image roundTrueFalse(const TrueFalseLook& look)
{
    constexpr int width = 80, height = 34;
    const Distance trueKnob = circle(20, 17, 15);
    const Distance falseKnob = circle(60, 17, 15);
    Canvas canvas(width, height);
    canvas.fill(trueKnob, halfFill(look.trueHalf, trueGreen))
        .fill(falseKnob, halfFill(look.falseHalf, falseRed))
        .fill(ring(trueKnob, 2), look.trueHalf == Half::Plain ? outline : hoverOutline)
        .fill(ring(falseKnob, 2), look.falseHalf == Half::Plain ? outline : hoverOutline)
        .fill(tick(20, 17, 15, 3), symbolColour(look.trueHalf))
        .fill(cross(60, 17, 15, 3), symbolColour(look.falseHalf));
    return canvas.image();
}

// "Hotspot": 80 by 50, nothing to see until the pointer comes.
picture::Image hotspotSelect(int role)
{
    constexpr int width = 80, height = 50;
    const Distance area = roundedBox(1, 1, width - 1, height - 1, 4);
    Canvas canvas(width, height);
    if (role == 1)
        canvas.fill(dotted(ring(area, 2), 4), hoverOutline);
    else if (role == 2)
        canvas.fill(ring(area, 3), trueGreen);
    return canvas.image();
}

// The pointer of a replayed recording: a white arrow with a black edge, its tip at (0, 0).
picture::Image capturePointer()
{
    const Distance arrow = polygon({{0.5, 0.5}, {0.5, 16.5}, {4.5, 12.5}, {7.5, 19.5}, {9.5, 18.5}, {6.8, 11.8}, {11.5, 11.8}});
    Canvas canvas(12, 21);
    canvas.fill(arrow, white).fill(ring(arrow, 1.0), Rgb{0, 0, 0});
    return canvas.image();
}

// The mark of a click: a red ring around the pointer's tip.
picture::Image captureClick()
{
    Canvas canvas(9, 10);
    canvas.fill(ring(circle(4.5, 5, 4.3), 1.6), Rgb{220, 30, 30});
    return canvas.imageWithAlpha();
}

bool writePng(const std::filesystem::path& file, const picture::Image& image)
{
    const picture::Encoded encoded = picture::encodePng(image);
    return encoded.ok && saveOvFile(encoded.bytes, file.string());
}

bool writeSet(const std::filesystem::path& folder, const std::function<picture::Image(int)>& select,
              const std::function<picture::Image(const TrueFalseLook&)>& trueFalse)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool written = !error;
    for (int role = 0; role < 3; ++role)
        written = written && write(folder / ("s" + std::to_string(role + 1) + ".gif"), select(role));
    if (trueFalse) {
        for (int role = 0; role < 7; ++role)
            written = written && write(folder / ("tf" + std::to_string(role + 1) + ".gif"), trueFalse(trueFalseLooks[role]));
    }
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: makebuttons <program folder>\n";
        return 2;
    }
    const std::filesystem::path buttons = std::filesystem::absolute(argv[1]) / "buttons";
    if (!writeSet(buttons, standardSelect, standardTrueFalse) || !writeSet(buttons / "Round", roundSelect, roundTrueFalse)
        || !writeSet(buttons / "Hotspot", hotspotSelect, {}) || !write(buttons / "ovMouse.gif", capturePointer())
        || !writePng(buttons / "ovClick.png", captureClick())) {
        std::cerr << "makebuttons: cannot write the button pictures\n";
        return 1;
    }
    return 0;
}
