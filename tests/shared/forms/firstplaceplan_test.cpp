// First places planned for several tool windows at once: each frame on the screen, clear of what
// must stay in sight, over at most a fifth of any other window (a third where that keeps every
// control clear), and no button under a window that may open after it. The rows are rooms where a
// plan exists only in one arrangement, and rooms where none does.
#include "firstplaceplan.h"
#include "freespot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

// How much of the controls the frames cover: the room's, and each other's (which window opens over
// the other is not known).
std::int64_t controlsCovered(const std::vector<QRect>& frames, const std::vector<PlannedWindow>& windows, const PlanRoom& room)
{
    std::int64_t area = 0;
    for (std::size_t n = 0; n < frames.size(); ++n) {
        for (const QRect& control : room.controls)
            area += areaOf(frames[n] & control);
        for (std::size_t m = 0; m < frames.size(); ++m)
            for (const QRect& control : windows[m].controls)
                if (m != n)
                    area += areaOf(frames[n] & control.translated(frames[m].topLeft()));
    }
    return area;
}

// Every frame of the plan keeps the rule it says it keeps.
void expectKeepsTheRules(const char* what, const PlanRoom& room, const std::vector<PlannedWindow>& windows, const Plan& plan)
{
    const std::vector<QRect>& frames = plan.frames;
    const int part = partCovered(plan.kept);
    ASSERT_EQ(frames.size(), windows.size()) << what;
    if (plan.kept != Overlap::fewestFifth) {
        EXPECT_EQ(controlsCovered(frames, windows, room), 0) << what;
    }
    for (std::size_t n = 0; n < frames.size(); ++n) {
        const QRect& frame = frames[n];
        EXPECT_EQ(frame.size(), windows[n].frame) << what;
        EXPECT_TRUE(room.screen.contains(frame)) << what;
        for (const QRect& clear : room.keepClear)
            EXPECT_FALSE(frame.intersects(clear)) << what;
        for (const QRect& other : room.windows)
            EXPECT_FALSE(coversMoreThan(part, frame, other)) << what;
        for (std::size_t m = 0; m < frames.size(); ++m) {
            if (m == n)
                continue;
            EXPECT_FALSE(coversMoreThan(part, frame, frames[m])) << what << ": window " << n << " over " << m;
            for (const QRect& button : windows[m].buttons)
                EXPECT_FALSE(frame.intersects(button.translated(frames[m].topLeft())))
                    << what << ": window " << n << " over a button of " << m;
        }
        for (const QRect& button : windows[n].buttons)
            for (const QRect& later : room.opensLater)
                EXPECT_FALSE(button.translated(frame.topLeft()).intersects(later)) << what;
    }
}

TEST(FirstPlacePlan, FramesForEveryWindowOnlyWhereAllKeepTheRules)
{
    const QRect buttonAtRight(100, 40, 10, 20), buttonAtLeft(0, 40, 10, 20);
    struct Row {
        const char* what;
        PlanRoom room;
        std::vector<PlannedWindow> windows;
        std::optional<Overlap> kept;
    } rows[] = {
        {"room for all, clear of the menu bar and a window there",
         {.screen = {0, 0, 400, 300}, .keepClear = {{0, 0, 400, 20}}, .windows = {{200, 20, 200, 280}}},
         {{{200, 140}}, {{200, 140}}},
         Overlap::clearFifth},
        {"a fifth of each under the other",
         {.screen = {0, 0, 200, 100}},
         {{{110, 100}}, {{110, 100}}},
         Overlap::clearFifth},
        {"a third of each under the other, where neither has a control",
         {.screen = {0, 0, 200, 100}},
         {{{120, 100}, {}, {{0, 0, 20, 100}}}, {{120, 100}, {}, {{100, 0, 20, 100}}}},
         Overlap::clearThird},
        {"a third of each under the other, over a control: none",
         {.screen = {0, 0, 200, 100}},
         {{{120, 100}, {}, {{0, 0, 10, 100}, {110, 0, 10, 100}}}, {{120, 100}}},
         std::nullopt},
        {"more than a third under the other: none", {.screen = {0, 0, 200, 100}}, {{{130, 100}}, {{130, 100}}}, std::nullopt},
        {"a button in the only place: none",
         {.screen = {0, 0, 200, 100}, .keepClear = {{150, 10, 20, 20}}},
         {{{200, 100}}},
         std::nullopt},
        // The window with its button at its right goes at the right, so that the other covers
        // neither's button; the first place tried puts it at the left.
        {"each window's buttons clear of the other",
         {.screen = {0, 0, 200, 100}},
         {{{110, 100}, {buttonAtRight}}, {{110, 100}, {buttonAtLeft}}},
         Overlap::clearFifth},
        {"both windows' buttons at their left, one under the other: none",
         {.screen = {0, 0, 200, 100}},
         {{{110, 100}, {buttonAtLeft}}, {{110, 100}, {buttonAtLeft}}},
         std::nullopt},
        {"buttons that one window or the other must cover: none",
         {.screen = {0, 0, 200, 100}},
         {{{110, 100}, {buttonAtRight, buttonAtLeft}}, {{110, 100}}},
         std::nullopt},
        {"a button clear of the window to open later",
         {.screen = {0, 0, 200, 100}, .windows = {{100, 0, 100, 100}}, .opensLater = {{100, 0, 100, 100}}},
         {{{120, 100}, {buttonAtLeft}}},
         Overlap::clearFifth},
        {"a button under the window to open later: none",
         {.screen = {0, 0, 200, 100}, .windows = {{100, 0, 100, 100}}, .opensLater = {{100, 0, 100, 100}}},
         {{{120, 100}, {{110, 40, 10, 20}}}},
         std::nullopt},
    };
    for (const Row& row : rows) {
        const std::optional<Plan> plan = planFirstPlaces(row.room, row.windows);
        EXPECT_EQ(plan ? std::optional(plan->kept) : std::nullopt, row.kept) << row.what;
        if (plan)
            expectKeepsTheRules(row.what, row.room, row.windows, *plan);
    }
}

// Frames lie over no control, of the room or of each other, where some arrangement allows it (one
// opening over the other is not known which first), else over the least of them; with controls
// kept clear only, there is no plan where none lies clear.
TEST(FirstPlacePlan, FramesLieOverNoControlWhereTheyCanElseOverTheLeast)
{
    struct Row {
        const char* what;
        PlanRoom room;
        std::vector<PlannedWindow> windows;
        std::optional<QPoint> firstAt;  // where the first window goes, where only one spot is clear
        std::int64_t covered;
        bool clearPlan;
    } rows[] = {
        // The top left spot, which fills a corner as well, lies over the labels.
        {"beside another window's labels", {.screen = {0, 0, 300, 100}, .controls = {{0, 0, 100, 100}}}, {{{200, 100}}}, QPoint(100, 0), 0, true},
        // The first window at the left, as the corners alone would put it, leaves the second only
        // a place over its controls.
        {"each window's controls on the side away from the other",
         {.screen = {0, 0, 260, 100}},
         {{{140, 100}, {}, {{120, 0, 20, 100}}}, {{140, 100}, {}, {{0, 0, 20, 100}}}},
         QPoint(120, 0),
         0,
         true},
        {"controls across the whole screen", {.screen = {0, 0, 200, 100}, .controls = {{0, 40, 200, 20}}}, {{{200, 100}}}, std::nullopt, 4000, false},
    };
    for (const Row& row : rows) {
        const std::optional<Plan> plan = planFirstPlaces(row.room, row.windows);
        ASSERT_TRUE(plan.has_value()) << row.what;
        expectKeepsTheRules(row.what, row.room, row.windows, *plan);
        if (row.firstAt) {
            EXPECT_EQ(plan->frames.front().topLeft(), *row.firstAt) << row.what;
        }
        EXPECT_EQ(controlsCovered(plan->frames, row.windows, row.room), row.covered) << row.what;
        EXPECT_EQ(plan->kept != Overlap::fewestFifth, row.clearPlan) << row.what;
    }
}

// The editor at 1280x900 with its main window at its own size: the menus lower down the screen,
// Properties and the test list in the column at the right and the undo history's place beside them
// to come, and the eight other tool windows at their smallest, four with their buttons. They fill
// the room left nearly whole. Before, no plan was found, or one was found only when the windows
// came in one order.
TEST(FirstPlacePlan, TheEditorsToolWindowsBesideItsColumnArePlannedInWhateverOrderTheyCome)
{
    const QRect history(591, 129, 219, 599);
    const PlanRoom room{.screen = {0, 0, 1280, 900},
                        .keepClear = {{60, 80, 1160, 46}, {824, 700, 201, 21}, {1184, 327, 40, 126}},
                        .windows = {{810, 129, 252, 606}, {1067, 139, 208, 595}, history},
                        .opensLater = {history}};
    const std::vector<PlannedWindow> windows{
        {{162, 290}},
        {{250, 158}, {{14, 88, 72, 24}, {90, 88, 72, 24}, {166, 88, 70, 24}, {14, 118, 90, 24}}},
        {{342, 354}, {{224, 110, 104, 25}, {224, 140, 104, 25}, {224, 170, 106, 25}, {224, 200, 104, 25}, {224, 230, 104, 25}}},
        {{228, 220}, {{170, 68, 44, 44}, {14, 182, 64, 25}, {82, 182, 64, 25}, {150, 182, 64, 25}}},
        {{331, 279}, {{11, 242, 113, 25}, {132, 242, 90, 25}, {230, 242, 90, 25}}},
        {{356, 224}},
        {{456, 224}},
        {{156, 290}},
    };
    const std::vector<PlannedWindow> reversed(windows.rbegin(), windows.rend());
    for (const std::vector<PlannedWindow>* order : {&windows, &reversed}) {
        const std::optional<Plan> plan = planFirstPlaces(room, *order);
        ASSERT_TRUE(plan.has_value());
        expectKeepsTheRules("the editor's tool windows", room, *order, *plan);
    }
}

} // namespace
