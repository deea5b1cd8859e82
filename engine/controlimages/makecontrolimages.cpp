// Writes the pictures that every test carries: the control bar's buttons, slide line and slider
// (the program folder's "cbuttons/", and the control style "Meadow" in "cbuttons/Meadow/"), the
// tick and cross that mark answers, the spacer and the logo of web tests ("buttons/").
//   makecontrolimages <program folder>
//
// Buttons carry a white sign; state 0 is at rest, 1 under the mouse, 2 pressed and 3 not
// available. The plain style has round blue buttons; Meadow has green rounded squares on a pale
// green bar, with its font and panel colour beside them (fonts.txt, color.txt).
#include "controlimages.h"
#include "filebytes.h"
#include "picture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

namespace {

struct Rgb {
    int r, g, b;
};

constexpr int buttonSize = 24;
constexpr Rgb white{255, 255, 255};

// How the buttons, the slide line and the slider of one control style look.
struct ControlLook {
    bool round;               // else a square with rounded corners
    Rgb states[4];            // the button's colour in states 0 to 3
    Rgb lineDark, lineLight;  // the slide line's upper and lower half
};

constexpr ControlLook plainLook{true, {{44, 96, 160}, {70, 130, 200}, {26, 62, 110}, {150, 156, 164}},
                                {120, 128, 140}, {220, 224, 230}};
constexpr ControlLook meadowLook{false, {{58, 128, 70}, {86, 160, 96}, {34, 88, 44}, {150, 160, 150}},
                                 {96, 130, 100}, {214, 230, 214}};

// A picture whose pixels shade gives; a pixel is drawn when shade says so (else transparent).
picture::Image paint(int width, int height, const std::function<bool(double, double, Rgb&)>& shade)
{
    picture::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgb colour{0, 0, 0};
            const bool drawn = shade(x + 0.5, y + 0.5, colour);
            const std::size_t at = static_cast<std::size_t>(y * width + x) * 4;
            image.rgba[at] = static_cast<std::uint8_t>(colour.r);
            image.rgba[at + 1] = static_cast<std::uint8_t>(colour.g);
            image.rgba[at + 2] = static_cast<std::uint8_t>(colour.b);
            image.rgba[at + 3] = drawn ? 255 : 0;
        }
    return image;
}

double segmentDistance(double x, double y, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double t = std::clamp(((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

bool inTriangle(double x, double y, double ax, double ay, double bx, double by, double cx, double cy)
{
    const auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        return (px - rx) * (qy - ry) - (qx - rx) * (py - ry);
    };
    const double d1 = side(x, y, ax, ay, bx, by), d2 = side(x, y, bx, by, cx, cy), d3 = side(x, y, cx, cy, ax, ay);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

using Sign = std::function<bool(double, double)>;

// The white sign of each button, on a 24 by 24 square centred at 12, 12.
Sign signOf(std::string_view name)
{
    if (name == "Help")
        return [](double x, double y) {
            const double r = std::hypot(x - 12, y - 9.5);
            const bool hook = std::abs(r - 3.5) < 1.3 && !(y > 9.5 && x < 12);
            return hook || segmentDistance(x, y, 12, 13, 12, 14.5) < 1.3 || std::hypot(x - 12, y - 17.5) < 1.4;
        };
    if (name == "Reset")
        return [](double x, double y) {
            const double r = std::hypot(x - 12, y - 12);
            const bool ring = std::abs(r - 5.5) < 1.3 && !(x > 12 && y < 12);
            return ring || inTriangle(x, y, 12, 3.5, 12, 9.5, 16.5, 6.5);
        };
    if (name == "ShowAnswer")
        return [](double x, double y) {
            const double eye = ((x - 12) * (x - 12)) / 64 + ((y - 12) * (y - 12)) / 16;
            return (eye < 1 && eye > 0.62) || std::hypot(x - 12, y - 12) < 2.2;
        };
    if (name == "Subtitle")
        return [](double x, double y) {
            return segmentDistance(x, y, 6, 11, 18, 11) < 1.1 || segmentDistance(x, y, 8, 15, 16, 15) < 1.1;
        };
    if (name == "Back")
        return [](double x, double y) { return inTriangle(x, y, 7, 12, 15.5, 6.5, 15.5, 17.5); };
    if (name == "Forward" || name == "StartTest")
        return [](double x, double y) { return inTriangle(x, y, 17, 12, 8.5, 6.5, 8.5, 17.5); };
    if (name == "Cheat")
        return [](double x, double y) {
            return std::hypot(x - 12, y - 10) < 4.5 || (std::abs(x - 12) < 2 && y > 13 && y < 18);
        };
    if (name == "Finish")
        return [](double x, double y) { return std::abs(x - 12) < 4.5 && std::abs(y - 12) < 4.5; };
    // Mark: a tick.
    return [](double x, double y) {
        return segmentDistance(x, y, 7, 12.5, 10.5, 16) < 1.5 || segmentDistance(x, y, 10.5, 16, 17, 8) < 1.5;
    };
}

// Whether a point lies on a 24 by 24 button of the look's shape.
bool onButton(const ControlLook& look, double x, double y)
{
    if (look.round)
        return std::hypot(x - 12, y - 12) <= 11.5;
    const double corner = 5, half = 11.5;
    const double dx = std::max(std::abs(x - 12) - (half - corner), 0.0);
    const double dy = std::max(std::abs(y - 12) - (half - corner), 0.0);
    return std::hypot(dx, dy) <= corner;
}

picture::Image button(std::string_view name, int state, const ControlLook& look)
{
    const Sign sign = signOf(name);
    return paint(buttonSize, buttonSize, [&](double x, double y, Rgb& colour) {
        if (!onButton(look, x, y))
            return false;
        colour = sign(x, y) ? white : look.states[state];
        return true;
    });
}

picture::Image mark(Rgb colour, const Sign& stroke)
{
    return paint(20, 20, [&](double x, double y, Rgb& shade) {
        shade = colour;
        return stroke(x, y);
    });
}

bool write(const std::string& file, const picture::Image& image)
{
    const picture::Encoded encoded = picture::encodeGif(image);
    if (encoded.ok && filebytes::write(file, encoded.bytes).ok)
        return true;
    std::cerr << "makecontrolimages: cannot write " << file << "\n";
    return false;
}

bool writeText(const std::string& file, const std::string& text)
{
    if (filebytes::write(file, text).ok)
        return true;
    std::cerr << "makecontrolimages: cannot write " << file << "\n";
    return false;
}

// The 37 control-bar pictures of a look into folder (which ends in "/").
bool writeControlStyle(const std::string& folder, const ControlLook& look)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    bool ok = true;
    for (const std::string_view name : controlImages) {
        const std::string file = folder + std::string(name);
        const std::string stem(name.substr(0, name.size() - 4));
        if (stem == "slideline") {
            ok &= write(file, paint(200, 4, [&look](double, double y, Rgb& colour) {
                              colour = y < 2 ? look.lineDark : look.lineLight;
                              return true;
                          }));
        } else if (stem == "slider") {
            ok &= write(file, paint(10, 18, [&look](double x, double y, Rgb& colour) {
                              colour = look.states[0];
                              return std::abs(x - 5) < 4.5 && std::abs(y - 9) < 8.5;
                          }));
        } else {
            ok &= write(file, button(stem.substr(0, stem.size() - 1), stem.back() - '0', look));
        }
    }
    return ok;
}

bool inEllipse(double x, double y, double cx, double cy, double rx, double ry)
{
    return ((x - cx) * (x - cx)) / (rx * rx) + ((y - cy) * (y - cy)) / (ry * ry) <= 1;
}

// The suite's logo, 80 by 72: a brown owl with round eyes, looking at the candidate.
picture::Image owl()
{
    constexpr Rgb feathers{120, 84, 52}, wing{92, 62, 38}, face{226, 200, 156}, belly{200, 164, 116},
        iris{240, 170, 40}, beak{214, 132, 32}, dark{30, 24, 20};
    return paint(80, 72, [&](double x, double y, Rgb& colour) {
        const double side = x < 40 ? x : 80 - x; // the owl is the same on both sides
        for (const double eyeX : {27.0, 53.0}) {
            const double eye = std::hypot(x - eyeX, y - 28);
            if (eye <= 9.5) {
                colour = std::hypot(x - eyeX + 1.6, y - 26.4) <= 1.6 ? white
                       : eye <= 3.6                                 ? dark
                       : eye <= 6.5                                 ? iris
                                                                    : white;
                return true;
            }
        }
        if (inTriangle(x, y, 36, 37, 44, 37, 40, 47)) {
            colour = beak;
            return true;
        }
        if (inEllipse(x, y, 27, 28, 13.5, 12.5) || inEllipse(x, y, 53, 28, 13.5, 12.5)) {
            colour = face;
            return true;
        }
        if (inEllipse(x, y, 33, 69.5, 4.5, 2.2) || inEllipse(x, y, 47, 69.5, 4.5, 2.2)) {
            colour = beak;
            return true;
        }
        if (inEllipse(side, y, 15, 50, 7, 15)) {
            colour = wing;
            return true;
        }
        if (inEllipse(x, y, 40, 53, 15, 15)) {
            // Rows of small feather marks on the belly.
            const bool mark = std::fmod(y - 44, 7) < 1.4 && std::fmod(x + (std::fmod(y, 14) < 7 ? 3 : 0), 6) < 2;
            colour = mark && y > 44 ? wing : belly;
            return true;
        }
        colour = feathers;
        return inEllipse(x, y, 40, 47, 23, 22) || inEllipse(x, y, 40, 29, 27, 19)
            || inTriangle(side, y, 10, 4, 16, 22, 27, 12);
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: makecontrolimages <program folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = writeControlStyle(folder + "/cbuttons/", plainLook);
    ok &= writeControlStyle(folder + "/cbuttons/Meadow/", meadowLook);
    // Meadow's bar and its count-down text (colour texts, $00BBGGRR).
    ok &= writeText(folder + "/cbuttons/Meadow/color.txt", "$00E6F2E4");
    ok &= writeText(folder + "/cbuttons/Meadow/fonts.txt", "<navbarfontname>Verdana</navbarfontname>"
                                                           "<navbarfontsize>10</navbarfontsize>"
                                                           "<navbarfontcolour>$00284A1E</navbarfontcolour>");
    ok &= write(folder + "/buttons/tick.gif", mark({40, 150, 60}, [](double x, double y) {
                    return segmentDistance(x, y, 4, 10.5, 8, 15) < 1.8 || segmentDistance(x, y, 8, 15, 16, 5) < 1.8;
                }));
    ok &= write(folder + "/buttons/cross.gif", mark({200, 50, 45}, [](double x, double y) {
                    return segmentDistance(x, y, 5, 5, 15, 15) < 1.8 || segmentDistance(x, y, 15, 5, 5, 15) < 1.8;
                }));
    ok &= write(folder + "/buttons/blank.gif", paint(1, 1, [](double, double, Rgb&) { return false; }));
    ok &= write(folder + "/buttons/owl.gif", owl());
    return ok ? 0 : 1;
}
