// Lining up and spreading out: the arithmetic as one table over rectangles, and the command on the
// real page window (which objects take part, the button's shown size, one undo step).
#include "realpagetest.h"

#include "alignment.h"
#include "ovbutton.h"
#include "tagtext.h"

namespace {

using alignment::Box;

// One row of the table: placed holds one entry per box, in the order of boxes and not in sorted
// order. The entry is the box's new left or top, whichever the mode moves, and nullopt means the
// box is not moved.
struct AlignRow {
    const char* name;
    int mode;
    std::vector<Box> boxes;
    std::vector<std::optional<int>> placed;
};

class AlignTable : public testing::TestWithParam<AlignRow> {};

TEST_P(AlignTable, Places)
{
    EXPECT_EQ(alignment::arrange(GetParam().mode, GetParam().boxes), GetParam().placed);
}

// Each helper varies one axis and fixes the other at 0 and 10, so a row's numbers concern only the
// axis its mode works on.
Box at(int left, int width) { return {left, 0, width, 10}; }
Box down(int top, int height) { return {0, top, 10, height}; }

// Mode 7 spaces left edges evenly with whole-number steps: 0 to 100 over four boxes gives 33, so
// the last lands on 99. Mode 9 evens the gaps, measured from the first box's left to the right
// edge of the last in left order. In evenGapsMayOverlap that is 0 to 70, although the second box
// reaches 150; widths of 210 leave two gaps of -70, hence 0, 30, 60. A zero-width box that is not
// centred still counts in the bounds: 10 to 150 has centre 80, which puts the 50-wide box at 55.
INSTANTIATE_TEST_SUITE_P(
    Alignment, AlignTable,
    testing::Values(
        AlignRow{"spreadDropsTheRemainder", 7, {at(10, 30), at(50, 30), at(200, 30)}, {10, 105, 200}},
        AlignRow{"evenGaps", 9, {at(10, 30), at(50, 30), at(200, 30)}, {10, 105, 200}},
        AlignRow{"spreadFourEndsLeftOfTheLast", 7, {at(0, 5), at(10, 5), at(20, 5), at(100, 5)}, {0, 33, 66, 99}},
        AlignRow{"spreadTakesLeftOrder", 7, {at(200, 5), at(10, 5), at(50, 5)}, {200, 10, 105}},
        // Neighbours wider than the room between the outer edges: the gap is negative.
        AlignRow{"evenGapsMayOverlap", 9, {at(0, 100), at(50, 100), at(60, 10)}, {0, 30, 60}},
        AlignRow{"evenGapsDown", 10, {down(0, 20), down(100, 20), down(30, 20)}, {0, 100, 50}},
        AlignRow{"centre", 5, {at(10, 20), at(100, 50)}, {70, 55}},
        AlignRow{"right", 3, {at(10, 20), at(100, 50)}, {130, 100}},
        AlignRow{"left", 1, {at(10, 20), at(100, 50)}, {10, 10}},
        AlignRow{"bottom", 4, {down(10, 20), down(100, 50)}, {130, 100}},
        AlignRow{"middle", 6, {down(10, 20), down(100, 50)}, {70, 55}},
        AlignRow{"spreadDown", 8, {down(0, 1), down(30, 1), down(7, 1)}, {0, 30, 15}},
        // Equal edges keep the order given (a field before a text, a lower slot first).
        AlignRow{"equalLeftsKeepTheirOrder", 7, {at(50, 10), at(10, 10), at(50, 20)}, {30, 10, 50}},
        AlignRow{"zeroWidthIsNotCentred", 5, {at(10, 0), at(100, 50)}, {std::nullopt, 55}},
        AlignRow{"buttonCentredWithoutSize", 5, {Box{10, 0, 0, 0, true}, at(100, 50)}, {80, 55}},
        AlignRow{"unknownModeMovesNothing", 11, {at(10, 20), at(100, 50)}, {std::nullopt, std::nullopt}}),
    [](const testing::TestParamInfo<AlignRow>& info) { return info.param.name; });

TEST(AlignSingle, OneBoxStaysWhereItIsInEveryMode)
{
    const Box box{10, 20, 30, 40};
    // Left and top differ (10 and 20), so a result on the wrong axis fails, and so does nullopt: a
    // lone box must get its own position back.
    for (int mode = 1; mode <= 10; ++mode)
        EXPECT_EQ(alignment::arrange(mode, {box}).front(), alignment::movesLeft(mode) ? 10 : 20) << mode;
}

class AlignOnPage : public RealPageTest {
protected:
    // Position and width are written under the tag names of the object's own kind, so one helper
    // serves kinds whose tags differ.
    ovObject* make(KindIndex kind, int left, int width)
    {
        ovObject* made = page->createNewObject(kind);
        const BoxTags& tags = made->kind().box;
        made->props = setTag(setTag(made->props, tags.left, std::to_string(left)), tags.width, std::to_string(width));
        page->refreshPageView();
        return made;
    }
    // A missing left tag reads as -999, which no expected position here equals.
    static int left(const ovObject* object) { return getTagInt(object->props, object->kind().box.left, -999); }
    void selectOnly(std::initializer_list<ovObject*> chosen)
    {
        page->selection().deselectAll();
        for (ovObject* object : chosen)
            object->SetSelected(true);
    }
};

TEST_F(AlignOnPage, FiveObjectsAlignInOneStepThatOneUndoTakesBack)
{
    std::vector<ovObject*> five;
    for (int i = 0; i < 5; ++i)
        five.push_back(make(KindIndex::shape, 40 + 70 * i, 30));
    for (ovObject* object : five)
        object->SetSelected(true);
    const std::int32_t before = page->document().numbers.current();
    // The lefts run from 40 to 320, so the outermost right edge is 350 and each 30-wide shape
    // moves to 320.
    page->selection().alignObjects(3);
    for (ovObject* object : five)
        EXPECT_EQ(left(object), 320);
    EXPECT_EQ(page->document().numbers.current(), before + 1);
    page->UndoClick();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(left(five[static_cast<std::size_t>(i)]), 40 + 70 * i);
}

TEST_F(AlignOnPage, LockedObjectsAndFeedbackBoxesTakeNoPart)
{
    ovObject* locked = make(KindIndex::shape, 0, 30);
    locked->props = setTag(locked->props, "ShapeLockPosition", "1");
    // Changing the tag alters only the text in props, so the member is set as well.
    locked->lockPosition = 1;
    ovObject* box = page->createNewObject(KindIndex::feedback);
    const std::string boxText = box->props;
    ovObject* first = make(KindIndex::shape, 50, 30);
    ovObject* second = make(KindIndex::shape, 80, 30);
    selectOnly({locked, box, first, second});
    // Were the locked object at 0 counted, both shapes would go to 0 instead of 50.
    page->selection().alignObjects(1);
    EXPECT_EQ(left(first), 50) << "the locked object does not widen the bounds";
    EXPECT_EQ(left(second), 50);
    EXPECT_EQ(left(locked), 0);
    EXPECT_EQ(box->props, boxText);
}

TEST_F(AlignOnPage, AZeroWidthTextStaysAndAButtonWithoutPictureCentresAs30Wide)
{
    ovObject* text = make(KindIndex::text, 10, 30);
    auto* button = static_cast<ovButton*>(page->createNewObject(KindIndex::button));
    button->props = setTag(button->props, "buttonLeft", "300");
    ovObject* shape = make(KindIndex::shape, 100, 100);
    selectOnly({text, button, shape});
    delete button->images[0]; // no picture shown: the button counts as 30 x 20
    text->props = setTag(text->props, "textWidth", "0"); // a build would give it a width
    // The text does not move, yet its left still sets the lower bound: without it the bounds would
    // start at 100, the centre would be 215 and the shape would land on 165.
    page->selection().alignObjects(5);
    EXPECT_EQ(left(text), 10);
    // Bounds from 10 to 330 (the button's 300 + 30): centre 170.
    EXPECT_EQ(left(shape), 120);
    // Half of the assumed width of 30 is taken from the centre: 170 - 15 = 155.
    EXPECT_EQ(getTagInt(button->props, "buttonLeft", -1), 155);
}

} // namespace
