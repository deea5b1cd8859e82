// Stored tool window places come back on the screen, or are ignored, by the layout and rule
// of each window; misread numbers put windows off screen or lose the author's arrangement.
#include "windowplace.h"

#include <gtest/gtest.h>

namespace {

using namespace windowplace;

struct PlaceCase {
    const char* shows;
    const char* stored;
    Layout layout;
    Rule rule;
    Rect defaults;
    Rect expected;
};

TEST(WindowPlaceTest, StoredPlacesOnA1024By768Screen)
{
    const Screen screen{1024, 768};
    const Rect current{7, 7, 77, 77};
    const PlaceCase cases[] = {
        {"clamped left and top", "5000x-30x300x400", Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 240, 570},
         {1004, 0, 300, 400}},
        {"a negative left inside is ignored", "-5x100", Layout::LeftTop, Rule::Inside, {}, current},
        {"one character is ignored", "5", Layout::LeftTop, Rule::Inside, {}, current},
        {"no number, no x: the template chooser's defaults", "abc", Layout::LeftTopHeightWidth, Rule::Inside,
         {20, 20, 392, 384}, {20, 20, 392, 384}},
        {"height before width", "30x40x300x200", Layout::LeftTopHeightWidth, Rule::Inside, {20, 20, 392, 384},
         {30, 40, 200, 300}},
        {"the colour window's trailing x", "120x80x", Layout::LeftTopX, Rule::Inside, {}, {120, 80, 77, 77}},
        {"without it the top reads 0 and the place is ignored", "120x80", Layout::LeftTopX, Rule::Inside, {}, current},
        {"positive: off the screen's right is kept", "3000x5", Layout::LeftTop, Rule::Positive, {}, {3000, 5, 77, 77}},
        {"positive: a top of 0 is ignored", "30x0", Layout::LeftTop, Rule::Positive, {}, current},
        {"a number too large for the place reads as its default", "99999999999x2x300x200", Layout::LeftTopWidthHeight,
         Rule::Clamp, {0, 0, 600, 400}, {0, 2, 300, 200}},
        {"a piece that is no number takes its default", "10x10xwidex300", Layout::LeftTopWidthHeight, Rule::Clamp,
         {0, 0, 206, 557}, {10, 10, 206, 300}},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(apply(c.stored, c.layout, c.rule, c.defaults, current, screen), c.expected) << c.shows;
}

TEST(WindowPlaceTest, TextsAsTheCloseHandlerWritesThem)
{
    const Rect place{-3, 20, 300, 400};
    EXPECT_EQ(text(place, Layout::LeftTopWidthHeight), "-3x20x300x400");
    EXPECT_EQ(text(place, Layout::LeftTopHeightWidth), "-3x20x400x300");
    EXPECT_EQ(text(place, Layout::LeftTopX), "-3x20x");
    EXPECT_EQ(text(place, Layout::LeftTop), "-3x20");
    // What is written reads back as the same place.
    EXPECT_EQ(apply(text({120, 80, 0, 0}, Layout::LeftTopX), Layout::LeftTopX, Rule::Inside, {}, {}, {1024, 768}),
              (Rect{120, 80, 0, 0}));
}

} // namespace
