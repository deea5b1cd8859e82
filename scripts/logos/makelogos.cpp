// Writes the logos of the program folder's "Logos" folder:
//   makelogos <program folder>
//
// EditorBackground.jpg: a small badge the editor paints in the corner behind its page windows.
// EditorSplash.jpg: the larger picture of the editor's start-up splash and about box.
// ExamSplash.jpg: the exam program's start-up splash and about box.
// LightdeckSplash.jpg: the simple set editor's start-up splash and about box.
// These show the suite's emblem: a ring holding a tick beside three lines of a question page.
// ovIcon0.gif to ovIcon4.gif: 32 by 32 icons, on a transparent ground, of the kinds of content a
// results server lists: a course, a test, a survey, a lesson and a message.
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
                    put(x, y, opaque(x, y) ? mix(at(x, y), colour, hits / 16.0) : colour);
            }
    }

    // A canvas whose pixels are transparent until something is drawn on them.
    static Canvas transparent(int width, int height)
    {
        Canvas canvas(width, height, [](double, double) { return Colour{255, 255, 255}; });
        for (std::size_t i = 3; i < canvas.image.rgba.size(); i += 4)
            canvas.image.rgba[i] = 0;
        return canvas;
    }

    const picture::Image& picture() const { return image; }

private:
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * image.width + x) * 4; }

    bool opaque(int x, int y) const { return image.rgba[offset(x, y) + 3] != 0; }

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

Inside box(double left, double top, double right, double bottom)
{
    return [=](double x, double y) { return x >= left && x <= right && y >= top && y <= bottom; };
}

constexpr Colour deepBlue{31, 58, 104};
constexpr Colour lightBlue{62, 110, 178};
constexpr Colour paper{246, 248, 252};
constexpr Colour tickGreen{86, 196, 120};
constexpr Colour lineGrey{176, 194, 222};
constexpr Colour darkLine{40, 48, 64};
constexpr Colour warmRed{196, 72, 56};
constexpr Colour sunYellow{236, 184, 56};
constexpr Colour deepTeal{24, 92, 104};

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

picture::Image examSplash()
{
    Canvas canvas(300, 320, [](double x, double y) {
        return y < 230 ? mix(deepBlue, tickGreen, (x / 300 + y / 230) / 3) : Colour{255, 255, 255};
    });
    drawEmblem(canvas, 80, 115, 50, 120);
    return canvas.picture();
}

// The simple set editor's: the emblem on a band of light that runs from teal into warm yellow.
picture::Image lightdeckSplash()
{
    Canvas canvas(300, 320, [](double x, double y) {
        return y < 230 ? mix(deepTeal, sunYellow, (x / 300 + y / 230) / 2.4) : Colour{255, 255, 255};
    });
    drawEmblem(canvas, 80, 115, 50, 120);
    return canvas.picture();
}


// The icons of the content types 0 to 4.
picture::Image courseIcon()
{
    Canvas canvas = Canvas::transparent(32, 32);
    const Colour spines[] = {lightBlue, warmRed, tickGreen};
    for (int book = 0; book < 3; ++book) {
        const double top = 6 + book * 8;
        canvas.fill(box(4 + book, top, 28 - book, top + 6), darkLine);
        canvas.fill(box(5 + book, top + 1, 27 - book, top + 5), spines[book]);
    }
    return canvas.picture();
}

picture::Image testIcon()
{
    Canvas canvas = Canvas::transparent(32, 32);
    canvas.fill(box(5, 2, 27, 30), darkLine);
    canvas.fill(box(6, 3, 26, 29), paper);
    for (int line = 0; line < 3; ++line)
        canvas.fill(stroke(10, 8 + line * 5, 22, 8 + line * 5, 2), lineGrey);
    canvas.fill(either(stroke(10, 22, 14, 26, 3), stroke(14, 26, 23, 16, 3)), tickGreen);
    return canvas.picture();
}

picture::Image surveyIcon()
{
    Canvas canvas = Canvas::transparent(32, 32);
    canvas.fill(stroke(3, 29, 29, 29, 2), darkLine);
    const double heights[] = {10, 20, 14};
    const Colour colours[] = {lightBlue, sunYellow, warmRed};
    for (int bar = 0; bar < 3; ++bar)
        canvas.fill(box(6 + bar * 8, 28 - heights[bar], 11 + bar * 8, 28), colours[bar]);
    return canvas.picture();
}

picture::Image lessonIcon()
{
    Canvas canvas = Canvas::transparent(32, 32);
    canvas.fill(box(2, 7, 30, 26), deepBlue);
    canvas.fill(box(4, 6, 15, 24), paper);
    canvas.fill(box(17, 6, 28, 24), paper);
    for (int line = 0; line < 3; ++line) {
        canvas.fill(stroke(6, 10 + line * 4, 13, 10 + line * 4, 1.5), lineGrey);
        canvas.fill(stroke(19, 10 + line * 4, 26, 10 + line * 4, 1.5), lineGrey);
    }
    return canvas.picture();
}

picture::Image messageIcon()
{
    Canvas canvas = Canvas::transparent(32, 32);
    canvas.fill(box(3, 8, 29, 25), darkLine);
    canvas.fill(box(4, 9, 28, 24), paper);
    canvas.fill(either(stroke(4, 9, 16, 18, 2), stroke(16, 18, 28, 9, 2)), lightBlue);
    return canvas.picture();
}

bool writeGif(const std::filesystem::path& file, const picture::Image& image)
{
    const picture::Encoded encoded = picture::encodeGif(image);
    if (!encoded.ok) {
        std::cerr << "makelogos: " << file << ": " << encoded.error << '\n';
        return false;
    }
    return saveOvFile(encoded.bytes, file.string());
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
    bool written = write(folder / "EditorBackground.jpg", background()) && write(folder / "EditorSplash.jpg", splash())
        && write(folder / "ExamSplash.jpg", examSplash()) && write(folder / "LightdeckSplash.jpg", lightdeckSplash());
    const std::function<picture::Image()> icons[] = {courseIcon, testIcon, surveyIcon, lessonIcon, messageIcon};
    for (std::size_t type = 0; type < std::size(icons); ++type)
        written = written && writeGif(folder / ("ovIcon" + std::to_string(type) + ".gif"), icons[type]());
    return written ? 0 : 1;
}
