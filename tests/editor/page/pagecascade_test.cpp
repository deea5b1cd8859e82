// Where new page windows open: before, the second opened to the right of the first, half under the
// Properties window, and with the characters or the pasteboard open a new page went under the test
// list and Properties, or past the right edge, and the second page cascaded under the tool window
// beside a free part the first just fitted in. Now they cascade from the top left of the largest
// part no tool window covers, and stay inside it where they fit.
#include "pagecascade.h"

#include <gtest/gtest.h>

namespace {

TEST(PageCascade, TheFreePartOfTheAreaIsTheLargestNoToolWindowCovers)
{
    const QRect area(0, 0, 1000, 600);
    const QSize page(300, 200);
    const QRect properties(800, -40, 210, 700), testList(560, -40, 240, 700);
    struct Row {
        const char* what;
        std::vector<QRect> tools;
        QSize window;
        QRect free;
    } rows[] = {
        {"no tool window", {}, page, area},
        {"Properties and the test list at the right", {properties, testList}, page, {0, 0, 560, 600}},
        {"a tool window at the left", {{-10, 100, 200, 300}}, page, {190, 0, 810, 600}},
        {"one off the area", {{1100, 0, 200, 600}}, page, area},
        {"the characters at the left of the column", {properties, testList, {260, 40, 290, 200}}, page,
         {0, 240, 560, 360}},
        {"the characters and the pasteboard across the top",
         {properties, testList, {0, 0, 300, 200}, {300, 0, 250, 150}}, page, {0, 200, 560, 400}},
        {"a smaller part the window fits in before a larger one it does not", {{0, 150, 600, 450}}, QSize(450, 120),
         {0, 0, 1000, 150}},
        {"covered whole: the area", {{-5, -5, 1010, 610}}, page, area},
    };
    for (const Row& row : rows)
        EXPECT_EQ(pagecascade::freeArea(area, row.tools, row.window), row.free) << row.what;
}

TEST(PageCascade, EachWindowStartsAStepFurtherAndTheCascadeStartsOver)
{
    const QRect area(0, 0, 1000, 600);
    const QRect free(10, 0, 400, 300);
    const QSize page(200, 100);
    EXPECT_EQ(pagecascade::cascadeSpot(free, area, page, 0, 25), QPoint(10, 0));
    EXPECT_EQ(pagecascade::cascadeSpot(free, area, page, 1, 25), QPoint(35, 25));
    EXPECT_EQ(pagecascade::cascadeSpot(free, area, page, 5, 25), QPoint(135, 125));
    // Six steps reach half of the free height: the seventh window starts over.
    EXPECT_EQ(pagecascade::cascadeSpot(free, area, page, 6, 25), QPoint(10, 0));
    // A window too wide for what is left of the area moves back inside it.
    EXPECT_EQ(pagecascade::cascadeSpot({700, 0, 300, 600}, area, QSize(500, 100), 0, 25), QPoint(500, 0));
    // A window that just fits the free part steps down only, rather than under the tool window
    // beside.
    EXPECT_EQ(pagecascade::cascadeSpot({0, 0, 510, 600}, area, QSize(500, 100), 1, 25), QPoint(10, 25));
    EXPECT_EQ(pagecascade::cascadeSpot({0, 0, 510, 600}, area, QSize(500, 100), 2, 25), QPoint(10, 50));
}

} // namespace
