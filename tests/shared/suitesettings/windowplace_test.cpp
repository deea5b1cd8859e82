// Stored tool window places come back on the screen, or are left unset, by the layout and rule of
// each window; misread numbers put windows off screen or lose the author's arrangement, and a
// place that leaves the title bar off the screen gives a window that cannot be moved or closed.
#include "windowplace.h"

#include <gtest/gtest.h>

namespace {

using namespace windowplace;

struct PlaceCase {
    const char* shows;
    const char* stored;
    windowplace::Layout layout;
    Rule rule;
    Rect defaults;
    std::optional<Rect> expected;
};

constexpr Rect placeBefore{7, 7, 77, 77};

void expectPlaces(const Screen& screen, std::initializer_list<PlaceCase> cases)
{
    for (const PlaceCase& c : cases) {
        const std::optional<Rect> got = apply(c.stored, c.layout, c.rule, c.defaults, placeBefore, screen);
        EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.shows;
        if (got && c.expected) {
            EXPECT_EQ(*got, *c.expected) << c.shows;
        }
    }
}

TEST(WindowPlaceTest, StoredPlacesOnA1024By768Screen)
{
    expectPlaces({1024, 768, {}}, {
        {"height before width", "30x40x300x200", windowplace::Layout::LeftTopHeightWidth, Rule::Inside, {20, 20, 392, 384},
         Rect{30, 40, 200, 300}},
        {"no number, no x: the template chooser's defaults", "abc", windowplace::Layout::LeftTopHeightWidth, Rule::Inside,
         {20, 20, 392, 384}, Rect{20, 20, 392, 384}},
        {"the colour window's trailing x; the size stays", "120x80x", windowplace::Layout::LeftTopX, Rule::Inside, {},
         Rect{120, 80, 77, 77}},
        {"without it the top reads 0: unset", "120x80", windowplace::Layout::LeftTopX, Rule::Inside, {}, std::nullopt},
        {"a negative left inside is unset", "-5x100", windowplace::Layout::LeftTop, Rule::Inside, {}, std::nullopt},
        {"one character is unset", "5", windowplace::Layout::LeftTop, Rule::Inside, {}, std::nullopt},
        {"an empty text is unset", "", windowplace::Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 600, 400}, std::nullopt},
        {"positive: a top of 0 is unset", "30x0", windowplace::Layout::LeftTop, Rule::Positive, {}, std::nullopt},
        {"a number too large for the place reads as its default", "99999999999x40x300x200",
         windowplace::Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 600, 400}, Rect{0, 40, 300, 200}},
        {"a piece that is no number takes its default", "10x30xwidex300", windowplace::Layout::LeftTopWidthHeight, Rule::Clamp,
         {0, 0, 206, 557}, Rect{10, 30, 206, 300}},
        // What a first exit wrote for windows it never placed: their title bars above the screen.
        {"the find window's 0x0", "0x0", windowplace::Layout::LeftTop, Rule::Positive, {}, std::nullopt},
        {"the pasteboard's 0x0x300x400", "0x0x300x400", windowplace::Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 600, 400},
         std::nullopt},
        {"clamped to the top edge: no room for the title bar", "5000x-30x300x400", windowplace::Layout::LeftTopWidthHeight,
         Rule::Clamp, {0, 0, 240, 570}, std::nullopt},
        {"no width", "100x100x0x400", windowplace::Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 600, 400}, std::nullopt},
        {"no height", "100x100x300x-4", windowplace::Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 600, 400}, std::nullopt},
        {"positive: off the screen's right", "3000x50", windowplace::Layout::LeftTop, Rule::Positive, {}, std::nullopt},
        {"less than 100 pixels across in sight", "950x50x300x200", windowplace::Layout::LeftTopWidthHeight, Rule::Clamp,
         {0, 0, 600, 400}, std::nullopt},
        {"past the right edge: moved in", "900x50x300x200", windowplace::Layout::LeftTopWidthHeight, Rule::Clamp,
         {0, 0, 600, 400}, Rect{724, 50, 300, 200}},
        {"past the bottom: moved up", "100x700x300x200", windowplace::Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 600, 400},
         Rect{100, 568, 300, 200}},
        {"taller than the screen: made smaller", "100x100x300x2000", windowplace::Layout::LeftTopWidthHeight, Rule::Clamp,
         {0, 0, 600, 400}, Rect{100, 20, 300, 748}},
        {"huge numbers do not overflow", "2147483000x50x2147483000x200", windowplace::Layout::LeftTopWidthHeight, Rule::Clamp,
         {0, 0, 600, 400}, std::nullopt},
    });
}

// A panel along the top of the screen takes the first 30 pixels: the title bar must fit below it.
TEST(WindowPlaceTest, ThePanelsPartOfTheScreenIsNoPlaceForATitleBar)
{
    expectPlaces({1024, 768, {0, 30, 1024, 738}}, {
        {"a title bar under the panel", "100x40x300x200", windowplace::Layout::LeftTopWidthHeight, Rule::Clamp, {}, std::nullopt},
        {"below it", "100x50x300x200", windowplace::Layout::LeftTopWidthHeight, Rule::Clamp, {}, Rect{100, 50, 300, 200}},
    });
}

// Before, a place just below the main window's menus, which a window's first showing had taken,
// was refused at the next start (the main window not yet framed), and the window came back
// elsewhere. A place comes back to the pixel where its title bar is on the screen and neither it
// nor the window meets the bars; nowhere else.
TEST(WindowPlaceTest, AStoredPlaceIsKeptWhereItsTitleBarIsOnTheScreenClearOfTheBars)
{
    struct Row {
        const char* shows;
        Rect place, available, bars;
        bool kept;
    };
    constexpr Rect screen{0, 0, 1280, 900}, underPanel{0, 30, 1280, 870};
    // A maximised main window's menus and tool bars with its title bar's room; one at its own size.
    constexpr Rect maximised{0, 0, 1280, 82}, ownSize{300, 200, 600, 60};
    const Row rows[] = {
        {"just below the bars, its title bar touching them", {300, 102, 320, 240}, screen, maximised, true},
        {"a pixel higher, its title bar over the bars", {300, 101, 320, 240}, screen, maximised, false},
        {"over the bars", {300, 50, 320, 240}, screen, maximised, false},
        {"its title bar at the screen's top", {10, 20, 200, 100}, screen, ownSize, true},
        {"its title bar above the screen", {10, 19, 200, 100}, screen, ownSize, false},
        {"at the screen's right edge", {1080, 400, 200, 100}, screen, ownSize, true},
        {"a pixel past it", {1081, 400, 200, 100}, screen, ownSize, false},
        {"past the left edge", {-1, 400, 200, 100}, screen, ownSize, false},
        {"its body past the bottom, its title bar on the screen", {10, 850, 200, 300}, screen, ownSize, true},
        {"its title bar below the screen", {10, 901, 200, 100}, screen, ownSize, false},
        {"its title bar under a panel", {10, 49, 200, 100}, underPanel, ownSize, false},
        {"below the panel", {10, 50, 200, 100}, underPanel, ownSize, true},
        {"beside the bars of a main window at its own size", {10, 210, 200, 200}, screen, ownSize, true},
        {"reaching under them", {150, 210, 200, 200}, screen, ownSize, false},
        {"below them, its title bar touching", {400, 280, 200, 200}, screen, ownSize, true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(keptAsStored(row.place, row.available, row.bars), row.kept) << row.shows;
}

TEST(WindowPlaceTest, TextsAsTheCloseHandlerWritesThem)
{
    const Rect place{-3, 20, 300, 400};
    EXPECT_EQ(text(place, windowplace::Layout::LeftTopWidthHeight), "-3x20x300x400");
    EXPECT_EQ(text(place, windowplace::Layout::LeftTopHeightWidth), "-3x20x400x300");
    EXPECT_EQ(text(place, windowplace::Layout::LeftTopX), "-3x20x");
    EXPECT_EQ(text(place, windowplace::Layout::LeftTop), "-3x20");
    // What is written reads back as the same place.
    const Rect written{120, 80, 300, 200};
    for (const windowplace::Layout layout : {windowplace::Layout::LeftTopWidthHeight, windowplace::Layout::LeftTopHeightWidth})
        EXPECT_EQ(apply(text(written, layout), layout, Rule::Clamp, {}, {}, {1024, 768, {}}), written);
    EXPECT_EQ(apply(text(written, windowplace::Layout::LeftTopX), windowplace::Layout::LeftTopX, Rule::Inside, {}, written, {1024, 768, {}}),
              written);
}

} // namespace
