// Writes the logos of the program folder's "Logos" folder:
//   makelogos <program folder>
//
// EditorBackground.jpg: a small badge the editor paints in the corner behind its page windows.
// EditorSplash.jpg: the larger picture of the editor's start-up splash and about box.
// Both show the suite's emblem: a ring holding a tick beside three lines of a question page.
#include "ovfile.h"
#include "picture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

namespace {

struct Colour {
    double r, g, b;
};

Colour mix(const Colour& under, const Colour& over, double amount)
{
    return {under.r + (over.r - under.r) * amount, under.g + (over.g - under.g) * amount,
            under.b + (over.b - under.b) * amount};
}

// Whether a point (in pixels) lies inside a shape.
using Inside = std::function<bool(double, double)>;

class Canvas {
public:
    Canvas(int width, int height, const std::function<Colour(double, double)>& background)
    {
        image.width = width;
        image.height = height;
        image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                put(x, y, background(x, y));
    }

    // Fills the shape, its edges smoothed by sampling each pixel 4 by 4 times.
    void fill(const Inside& inside, const Colour& colour)
    {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) ? 1 : 0;
                if (hits > 0)
                    put(x, y, mix(at(x, y), colour, hits / 16.0));
            }
    }

    const picture::Image& picture() const { return image; }

private:
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * image.width + x) * 4; }

    Colour at(int x, int y) const
    {
        const std::size_t i = offset(x, y);
        return {double(image.rgba[i]), double(image.rgba[i + 1]), double(image.rgba[i + 2])};
    }

    void put(int x, int y, const Colour& colour)
    {
        const std::size_t i = offset(x, y);
        const auto channel = [](double value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); };
        image.rgba[i] = channel(colour.r);
        image.rgba[i + 1] = channel(colour.g);
        image.rgba[i + 2] = channel(colour.b);
        image.rgba[i + 3] = 255;
    }

    picture::Image image;
};

Inside ring(double cx, double cy, double outer, double inner)
{
    return [=](double x, double y) {
        const double d = std::hypot(x - cx, y - cy);
        return d <= outer && d >= inner;
    };
}

// A stroke of the given width along a straight line.
Inside stroke(double x1, double y1, double x2, double y2, double width)
{
    return [=](double x, double y) {
        const double dx = x2 - x1, dy = y2 - y1;
        const double along = std::clamp(((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(x - (x1 + along * dx), y - (y1 + along * dy)) <= width / 2;
    };
}

Inside either(Inside a, Inside b)
{
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}

constexpr Colour deepBlue{31, 58, 104};
constexpr Colour lightBlue{62, 110, 178};
constexpr Colour paper{246, 248, 252};
constexpr Colour tickGreen{86, 196, 120};
constexpr Colour lineGrey{176, 194, 222};

// The emblem with the ring's centre at (cx, cy) and the ring's outer radius r.
void drawEmblem(Canvas& canvas, double cx, double cy, double r, double lineLength)
{
    canvas.fill(ring(cx, cy, r, r * 0.78), paper);
    const double s = r * 0.55;
    canvas.fill(either(stroke(cx - s * 0.8, cy, cx - s * 0.2, cy + s * 0.6, r * 0.18),
                       stroke(cx - s * 0.2, cy + s * 0.6, cx + s * 0.9, cy - s * 0.6, r * 0.18)),
                tickGreen);
    const double left = cx + r * 1.5;
    for (int line = 0; line < 3; ++line) {
        const double y = cy - r * 0.55 + line * r * 0.55;
        const double length = lineLength * (line == 2 ? 0.6 : 1.0);
        canvas.fill(stroke(left, y, left + length, y, r * 0.22), line == 0 ? paper : lineGrey);
    }
}

picture::Image background()
{
    Canvas canvas(150, 60, [](double x, double y) { return mix(deepBlue, lightBlue, (x / 150 + y / 60) / 2); });
    drawEmblem(canvas, 30, 30, 20, 70);
    return canvas.picture();
}

picture::Image splash()
{
    Canvas canvas(300, 320, [](double x, double y) {
        return y < 230 ? mix(deepBlue, lightBlue, (x / 300 + y / 230) / 2) : Colour{255, 255, 255};
    });
    drawEmblem(canvas, 80, 115, 50, 120);
    return canvas.picture();
}

bool write(const std::filesystem::path& file, const picture::Image& image)
{
    const picture::Encoded encoded = picture::encodeJpeg(image, 92);
    if (!encoded.ok) {
        std::cerr << "makelogos: " << file << ": " << encoded.error << '\n';
        return false;
    }
    return saveOvFile(encoded.bytes, file.string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: makelogos <program folder>\n";
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Logos";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool written = write(folder / "EditorBackground.jpg", background()) && write(folder / "EditorSplash.jpg", splash());
    return written ? 0 : 1;
}
