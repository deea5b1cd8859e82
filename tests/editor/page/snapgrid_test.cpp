// The snap grid: where its rectangles stand for a window size and the page's steps, and the grid on
// the real page window (its colour, behind the objects, the mouse passed through to the page).
#include "realpagetest.h"

#include "snapgrid.h"
#include "tagtext.h"

#include <QTest>

namespace {

// Checks the grid first as plain rectangles computed from a window size and two steps, then as the
// line widgets that drawGrid puts on a real page. Each table row gives the input and the expected
// number of horizontal and vertical rectangles, which come back in one list with the horizontal
// ones first. The page tests set the colour through the page settings, redraw, and look at the
// widgets, their stacking and the mouse. The last test covers the help topic chosen from the
// selection.
struct GridRow {
    const char* name;
    QSize window;
    int xSnap, ySnap;
    int horizontal, vertical;
};

class GridTable : public testing::TestWithParam<GridRow> {};

TEST_P(GridTable, CountsAndPlaces)
{
    const GridRow& row = GetParam();
    const std::vector<QRect> made = snapgrid::rectangles(row.window, row.xSnap, row.ySnap);
    // Must stop the test on a mismatch, because the loops below index the list by these counts.
    ASSERT_EQ(made.size(), static_cast<std::size_t>(row.horizontal + row.vertical));
    // Each rectangle covers one step and skips the next, so its two edges draw two grid lines.
    // With a step of 30, rectangle 1 has top 59 and height 31, so its edges lie at 59 and 89 and
    // the next top is 119. The extra width keeps the side edges just outside the window.
    for (int i = 0; i < row.horizontal; ++i)
        EXPECT_EQ(made[static_cast<std::size_t>(i)],
                  QRect(-1, 2 * i * row.ySnap - 1, row.window.width() + 2, row.ySnap + 1)) << i;
    for (int j = 0; j < row.vertical; ++j)
        EXPECT_EQ(made[static_cast<std::size_t>(row.horizontal + j)],
                  QRect(2 * j * row.xSnap - 1, -1, row.xSnap + 1, row.window.height() + 2)) << j;
}

// In 640 by 470 with steps of 30, the eighth row starts at 419 and a ninth would start at 479,
// below the window; the eleventh column starts at 599 and a twelfth would start at 659. The name
// function supplies the test names, so each name must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    SnapGrid, GridTable,
    testing::Values(GridRow{"eightRowsIn470", {640, 470}, 30, 30, 8, 11},
                    GridRow{"verticalOnlyFromTheFirstSlot", {640, 470}, 30, 5, 0, 11},
                    GridRow{"stepsBelowTenDrawNothing", {640, 470}, 9, 9, 0, 0},
                    // 101 rows and 151 columns: each direction has its own cap of 200.
                    GridRow{"largePageGetsBothDirections", {3000, 2000}, 10, 10, 101, 151},
                    GridRow{"eachDirectionCapped", {9000, 9000}, 10, 10, 200, 200}),
    [](const testing::TestParamInfo<GridRow>& info) { return info.param.name; });

TEST(SnapGridLines, The470HighWindowDrawsLinesFromMinusOneTo449)
{
    const std::vector<QRect> made = snapgrid::rectangles({640, 470}, 30, 30);
    EXPECT_EQ(made.front().top(), -1);
    // The eighth rectangle has top 2 * 7 * 30 - 1 = 419 and height 31; QRect counts the bottom
    // pixel as inside, which gives 449.
    EXPECT_EQ(made[7].bottom(), 449);
}

class PageGrid : public RealPageTest {
protected:
    void setGridColour(const std::string& colour)
    {
        page->document().settings = setTag(page->document().settings, "gridColour", colour);
    }
};

TEST_F(PageGrid, TheColourFallsBackToRed)
{
    struct Row {
        std::string colour;
        QColor drawn;
    } rows[] = {{"clBlue", Qt::blue}, {"notAColour", Qt::red}, {"", Qt::red}};
    for (const Row& row : rows) {
        setGridColour(row.colour);
        page->drawGrid();
        // An empty grid would let the loop below pass without checking a line.
        ASSERT_FALSE(page->grid().empty());
        for (const auto& line : page->grid()) {
            EXPECT_EQ(line->penColour(), row.drawn) << row.colour;
            EXPECT_EQ(line->penStyle(), ShapeWidget::PenStyle::Dot);
        }
    }
}

TEST_F(PageGrid, DrawnOnlyWhileEditingAndRemovedForThePreview)
{
    page->drawGrid();
    const std::size_t drawn = page->grid().size();
    EXPECT_GT(drawn, 0u);
    page->drawGrid();
    EXPECT_EQ(page->grid().size(), drawn) << "a redraw replaces the grid";
    // Leaving the editing state has to clear the grid by itself, before drawGrid is called again.
    page->switchToState(3);
    EXPECT_TRUE(page->grid().empty());
    page->drawGrid();
    EXPECT_TRUE(page->grid().empty()) << "no grid in the preview";
}

// The lines lie behind the objects and a press on one acts on the page beneath it.
TEST_F(PageGrid, APressOnALineStartsABandAtThatPagePoint)
{
    ovObject* shape = page->createNewObject(KindIndex::shape);
    page->drawGrid();
    const QObjectList& stacking = page->pageCanvas->children();
    // Later children of a widget are painted on top. The grid is drawn after the shape is made, so
    // it must be moved behind the shape to pass.
    EXPECT_LT(stacking.indexOf(page->grid().front()), stacking.indexOf(shape->frame.data()));

    const QPoint onLine(300, 59); // the line one pixel above y = 60
    QWidget* window = page.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QPoint inWindow = page->pageCanvas->mapTo(window, onLine);
    // Sent to the native window rather than to the canvas, so Qt itself picks the widget under the
    // pointer and a line that caught the mouse would show up here.
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
    QTest::mouseMove(window->windowHandle(), inWindow + QPoint(20, 20));
    ASSERT_NE(page->selection().selectionBand().shown(), nullptr);
    // The drag goes down and to the right, so the press point is the band's top left corner.
    EXPECT_EQ(page->selection().selectionBand().shown()->geometry().topLeft(), onLine);
    EXPECT_FALSE(shape->selected) << "the press cleared the selection";
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow + QPoint(20, 20));
}

TEST_F(PageGrid, HelpTopicFollowsTheCurrentObjectElseTheLastSelected)
{
    ovObject* picture = page->createNewObject(KindIndex::picture);
    ovObject* field = page->createNewObject(KindIndex::field); // the current object
    picture->SetSelected(true);
    field->SetSelected(true);
    page->selection().setCurrentObject(field);
    EXPECT_EQ(page->helpTopicForSelection(), "ovLinkFields.html");
    // Both objects stay selected; with no current object the topic comes from the picture,
    // although the field was selected after it.
    page->selection().setCurrentObject(nullptr);
    EXPECT_EQ(page->helpTopicForSelection(), "ovLinkPictures.html");
    page->selection().deselectAll();
    EXPECT_EQ(page->helpTopicForSelection(), "ovLinks.html");
}

} // namespace
