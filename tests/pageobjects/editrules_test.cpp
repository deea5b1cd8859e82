// The rules under the editor's mouse editing and the background's placement, without widgets: a
// wrong zone starts a resize where the author meant a move, a wrong snap puts objects off the
// grid, a wrong layout paints the background off centre or leaves a strip untiled.
#include "backgroundlayout.h"
#include "editzones.h"
#include "stylefolder.h"

#include <gtest/gtest.h>

namespace {

// The two zones are judged separately, so a point in both gives widthAndHeight. Both bounds are
// strict: 90 + 10 only equals the width of 100 and still moves, and 91 is the first column that
// resizes.
TEST(EditZones, TheRightTenAndBottomSevenPixelsResize)
{
    struct Row {
        int x, y, mode;
        const char* what;
    };
    // A box of 100 × 60.
    const Row rows[] = {
        {50, 30, editzones::move, "inside"},
        {90, 30, editzones::move, "right zone starts after x + 10 = width"},
        {91, 30, editzones::width, "right zone"},
        {50, 53, editzones::move, "bottom zone starts after y + 7 = height"},
        {50, 54, editzones::height, "bottom zone, not right"},
        {91, 54, editzones::widthAndHeight, "both zones"},
        {0, 0, editzones::move, "top-left corner"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(editzones::dragModeAt(row.x, row.y, 100, 60), row.mode) << row.what;
}

// A positive value goes down to the nearest multiple: 95 with a step of 30 holds three whole steps
// and gives 90.
TEST(EditZones, SnappingRoundsTowardZeroToTheStep)
{
    EXPECT_EQ(editzones::snapped(95, 30, true), 90);
    EXPECT_EQ(editzones::snapped(87, 30, true), 60);
    // Rounding down would give -20 here, so a position left of or above the origin snaps towards
    // the origin.
    EXPECT_EQ(editzones::snapped(-17, 10, true), -10) << "truncated toward zero, not down";
    EXPECT_EQ(editzones::snapped(95, 30, false), 95) << "snapping off";
    // Snapping is on here, so a step of zero has to be caught before it is used as a divisor.
    EXPECT_EQ(editzones::snapped(95, 0, true), 95) << "no step";
}

TEST(BackgroundLayout, CornersCentreAndTiles)
{
    // Centring halves what is left over: (640 - 100) / 2 = 270 and (434 - 80) / 2 = 177. Tiles
    // count the whole pictures that fit plus one for the cut-off strip: 640 / 100 gives 6, so 7
    // columns, and 434 / 80 gives 5, so 6 rows.
    struct Row {
        int position;
        background::Layout expected;
        const char* what;
    };
    // A picture of 100 × 80 on an area of 640 × 434.
    const Row rows[] = {
        {0, {270, 177, 1, 1}, "centred, halves truncated"},
        {9, {270, 177, 1, 1}, "any other value centres"},
        {background::topLeft, {0, 0, 1, 1}, "top left"},
        {background::topRight, {540, 0, 1, 1}, "top right"},
        {background::bottomLeft, {0, 354, 1, 1}, "bottom left"},
        {background::bottomRight, {540, 354, 1, 1}, "bottom right"},
        {background::tiled, {0, 0, 7, 6}, "i from 0 to 6, j from 0 to 5"},
    };
    for (const Row& row : rows) {
        const background::Layout layout = background::layoutOf(row.position, 100, 80, 640, 434);
        EXPECT_EQ(layout.left, row.expected.left) << row.what;
        EXPECT_EQ(layout.top, row.expected.top) << row.what;
        EXPECT_EQ(layout.columns, row.expected.columns) << row.what;
        EXPECT_EQ(layout.rows, row.expected.rows) << row.what;
    }
}

TEST(BackgroundLayout, APictureLargerThanTheAreaIsCentredOverItAndAnEmptyOneIsNotDrawn)
{
    const background::Layout large = background::layoutOf(0, 701, 500, 640, 434);
    EXPECT_EQ(large.left, -30) << "(640 - 701) / 2 truncated toward zero";
    EXPECT_EQ(large.top, -33);
    // A picture without width has no column count to divide out; zero columns leave nothing to
    // paint.
    EXPECT_EQ(background::layoutOf(background::tiled, 0, 80, 640, 434).columns, 0);
}

TEST(StyleFolder, NamesFromAPageStayInsideTheStylesFolder)
{
    EXPECT_TRUE(isPlainName("Blue"));
    EXPECT_TRUE(isPlainName("bg.png"));
    for (const char* name : {"", ".", "..", "../Blue", "Blue/bg.png", "Blue\\bg.png", "/etc"})
        EXPECT_FALSE(isPlainName(name)) << name;

    // The parent steps are resolved before the folders are compared, so a path may pass through
    // ".." as long as it ends below the root. A slash at the end of the root makes no difference.
    EXPECT_TRUE(liesInside("/app/Styles/Blue/bg.png", "/app/Styles"));
    EXPECT_TRUE(liesInside("/app/Styles/Blue/../Red/bg.png", "/app/Styles/"));
    EXPECT_FALSE(liesInside("/app/Styles/../secret.png", "/app/Styles"));
    EXPECT_FALSE(liesInside("/app/StylesOther/bg.png", "/app/Styles")) << "a sibling sharing the prefix";
    EXPECT_FALSE(liesInside("/app/Styles", "/app/Styles")) << "the folder itself";
    EXPECT_FALSE(liesInside("/etc/passwd", ""));
}

} // namespace
