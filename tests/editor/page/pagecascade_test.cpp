// Where new page windows open: before, the second opened to the right of the first, half under the
// Properties window. Now they cascade from the top left of the part the tool windows leave free.
#include "pagecascade.h"

#include <gtest/gtest.h>

namespace {

TEST(PageCascade, TheFreePartOfTheAreaLeavesOutTheToolWindowsAtItsSides)
{
    const QRect area(0, 0, 1000, 600);
    struct Row {
        const char* what;
        std::vector<QRect> tools;
        QRect free;
    } rows[] = {
        {"no tool window", {}, area},
        {"Properties and the test list at the right", {{800, -40, 210, 700}, {560, -40, 240, 700}}, {0, 0, 560, 600}},
        {"a tool window at the left", {{-10, 100, 200, 300}}, {190, 0, 810, 600}},
        {"one off the area", {{1100, 0, 200, 600}}, area},
        {"one that would leave less than a third", {{250, 0, 500, 600}}, area},
    };
    for (const Row& row : rows)
        EXPECT_EQ(pagecascade::freeArea(area, row.tools), row.free) << row.what;
}

TEST(PageCascade, EachWindowStartsAStepFurtherAndTheCascadeStartsOver)
{
    const QRect free(10, 0, 400, 300);
    EXPECT_EQ(pagecascade::cascadeSpot(free, 0, 25), QPoint(10, 0));
    EXPECT_EQ(pagecascade::cascadeSpot(free, 1, 25), QPoint(35, 25));
    EXPECT_EQ(pagecascade::cascadeSpot(free, 5, 25), QPoint(135, 125));
    // Six steps reach half of the free height: the seventh window starts over.
    EXPECT_EQ(pagecascade::cascadeSpot(free, 6, 25), QPoint(10, 0));
}

} // namespace
