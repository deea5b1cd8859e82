// Writes Settings/ovCD.ico of the program folder, the icon a CD made by the engine shows:
//   makecdicon <program folder>
// A 32 by 32 disc on a transparent ground: a silver face whose light falls from the top left,
// the suite's blue tick on it, and the hole in the middle.
#include "filebytes.h"
#include "picture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

namespace {

constexpr int iconSize = 32;
constexpr double outerRadius = 15.5;
constexpr double holeRadius = 3.5;

struct Rgba {
    double r, g, b, a;
};

// The tick: two strokes meeting at its foot.
double distanceToSegment(double x, double y, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double t = std::clamp(((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

Rgba colourAt(double x, double y)
{
    const double cx = iconSize / 2.0, cy = iconSize / 2.0;
    const double radius = std::hypot(x - cx, y - cy);
    if (radius > outerRadius || radius < holeRadius)
        return {0, 0, 0, 0};
    const bool onTick = std::min(distanceToSegment(x, y, 8, 17, 13, 23), distanceToSegment(x, y, 13, 23, 25, 9)) < 2.0;
    if (onTick)
        return {30, 70, 170, 255};
    if (radius < holeRadius + 2.5)
        return {235, 235, 240, 255}; // the clear ring round the hole
    const double light = 0.5 + 0.5 * ((cx - x) + (cy - y)) / (2 * outerRadius); // brighter to the top left
    const double sheen = 12 * std::sin(std::atan2(y - cy, x - cx) * 3);         // the faint bands of a disc
    const double grey = std::clamp(150 + 90 * light + sheen, 0.0, 255.0);
    return {grey, grey, std::min(255.0, grey + 12), 255};
}

picture::Image drawIcon()
{
    picture::Image image{iconSize, iconSize, std::vector<std::uint8_t>(iconSize * iconSize * 4)};
    for (int y = 0; y < iconSize; ++y)
        for (int x = 0; x < iconSize; ++x) {
            // Edges smoothed by sampling each pixel 4 by 4 times.
            Rgba sum{0, 0, 0, 0};
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const Rgba c = colourAt(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>(y * iconSize + x) * 4];
            if (sum.a > 0) {
                pixel[0] = static_cast<std::uint8_t>(sum.r / sum.a);
                pixel[1] = static_cast<std::uint8_t>(sum.g / sum.a);
                pixel[2] = static_cast<std::uint8_t>(sum.b / sum.a);
            }
            pixel[3] = static_cast<std::uint8_t>(sum.a / 16);
        }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: makecdicon <program folder>\n";
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Settings";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const picture::Encoded icon = picture::encodeIcon(drawIcon());
    const std::string file = (folder / "ovCD.ico").string();
    if (!icon.ok || !filebytes::write(file, icon.bytes).ok) {
        std::cerr << "makecdicon: cannot write " << file << " " << icon.error << "\n";
        return 1;
    }
    return 0;
}
