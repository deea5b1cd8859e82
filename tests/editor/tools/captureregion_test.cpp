// The changed part of a frame: its edges widened by one pixel to the left and above where the
// frame has room, right and bottom exclusive, and that part cut out pixel for pixel.
#include "captureregion.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Every byte is 128, alpha included, so two images of equal size differ only where a test has
// painted.
picture::Image grey(int width, int height)
{
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4, 128)};
}

// Changes the red byte alone, at (y * width + x) * 4; the coordinates are not checked, so they
// must lie inside the image.
void paint(picture::Image& image, int x, int y, std::uint8_t red)
{
    image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)] = red;
}

// The region's numbers are left, top, right, bottom: pixel (10, 20) gives 9, 19, 11, 21.
struct RegionCase {
    const char* shows;
    std::vector<std::pair<int, int>> changed;
    capture::Region region;
};

TEST(CaptureRegion, TheChangedPixelsGiveTheirRectangleWidenedLeftAndAbove)
{
    const std::vector<RegionCase> cases{
        {"one pixel inside: 2 x 2 from one up and left", {{10, 20}}, {9, 19, 11, 21}},
        {"the top-left corner has no room to widen", {{0, 0}}, {0, 0, 1, 1}},
        {"the bottom-right corner ends at the frame's edge", {{199, 99}}, {198, 98, 200, 100}},
        {"pixels far apart span everything between", {{50, 70}, {5, 5}, {120, 6}}, {4, 4, 121, 71}},
        {"a row changed at both ends", {{0, 40}, {199, 40}}, {0, 39, 200, 41}},
    };
    const picture::Image before = grey(200, 100);
    for (const RegionCase& row : cases) {
        // A fresh copy for each row, or the pixels painted for earlier rows would widen the later
        // regions.
        picture::Image after = before;
        for (const auto& [x, y] : row.changed)
            paint(after, x, y, 7);
        EXPECT_EQ(capture::differenceRegion(before, after), row.region) << row.shows;
    }
}

TEST(CaptureRegion, NothingForEqualFramesOrFramesThatCannotBeCompared)
{
    const picture::Image frame = grey(30, 20);
    EXPECT_EQ(capture::differenceRegion(frame, frame), std::nullopt) << "no pixel differs";
    // Both images hold 2400 bytes, so only their width and height tell them apart.
    EXPECT_EQ(capture::differenceRegion(frame, grey(20, 30)), std::nullopt) << "another size";
    picture::Image truncated = grey(30, 20);
    // 100 bytes are 25 pixels, while the width and height still promise 600.
    truncated.rgba.resize(100);
    EXPECT_EQ(capture::differenceRegion(frame, truncated), std::nullopt) << "fewer pixels than its size says";
}

TEST(CaptureRegion, TheCutHoldsThePixelsOfTheRegion)
{
    picture::Image image = grey(8, 6);
    // Each red is the pixel's own index, 0 to 47, so a wrong offset or row length shows in the
    // values.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            paint(image, x, y, static_cast<std::uint8_t>(y * 8 + x));
    const picture::Image cut = capture::cutRegion(image, {2, 3, 5, 5});
    ASSERT_EQ(cut.width, 3);
    ASSERT_EQ(cut.height, 2);
    // Stops the test here on a short buffer, before the reads up to index 20 below.
    ASSERT_EQ(cut.rgba.size(), 3u * 2 * 4);
    const std::vector<std::uint8_t> reds{cut.rgba[0], cut.rgba[4], cut.rgba[8], cut.rgba[12], cut.rgba[16], cut.rgba[20]};
    // The cut starts at 3 * 8 + 2 = 26, and its second row lies 8 further on, at 34.
    EXPECT_EQ(reds, (std::vector<std::uint8_t>{26, 27, 28, 34, 35, 36}));
}

} // namespace
