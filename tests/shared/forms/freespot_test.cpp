// Where a window's frame goes among others: a spot that covers the menu bar or the text being
// shown, piles onto another tool window while room is left, or takes the room kept for the main
// window's own windows while a spot clear of it is left, or covers a button a user must reach while
// a spot over a window only is left, is the fault these rows catch.
#include "freespot.h"

#include <gtest/gtest.h>

namespace {

TEST(FreeSpot, ClearOfWhatMustStayInSightThenOfTheRestThenNearestToTheWantedSpot)
{
    const QSize frame(300, 200);
    const QRect menuBar(100, 120, 800, 20), mainWindow(100, 100, 800, 600);
    struct Row {
        const char* what;
        SpotRoom room;
        QPoint wanted;
        QPoint spot;
    } rows[] = {
        {"beside the main window where the screen has room",
         {.screen = {0, 0, 1280, 900}, .keepClear = {menuBar}, .work = {mainWindow}}, {900, 141}, {900, 141}},
        {"no room beside it: in a corner, over it as little as can be, not over its menu bar",
         {.screen = {0, 0, 1000, 800}, .keepClear = {menuBar}, .work = {mainWindow}}, {900, 141}, {700, 600}},
        {"not onto another tool window while there is room",
         {.screen = {0, 0, 1280, 900},
          .keepClear = {menuBar},
          .ratherClear = {{900, 141, 300, 400}},
          .work = {mainWindow}},
         {900, 141},
         {900, 541}},
        {"off a found text, moved as little as can be",
         {.screen = {0, 0, 1280, 900}, .keepClear = {{150, 150, 100, 20}}}, {100, 100}, {100, 170}},
        {"larger than the screen: at its top left", {.screen = {0, 0, 200, 150}}, {50, 50}, {0, 0}},
        {"off the room kept for the main window's own windows, over more of the main window",
         {.screen = {0, 0, 1000, 800}, .keepClear = {menuBar}, .kept = {{100, 141, 700, 400}}, .work = {mainWindow}},
         {100, 141}, {0, 600}},
        {"over the room kept rather than the column at the right, where one of them must be covered",
         {.screen = {0, 0, 1280, 900},
          .keepClear = {menuBar},
          .column = {{1000, 140, 280, 760}},
          .kept = {{0, 140, 710, 760}}},
         {1280, 140},
         {700, 140}},
        // Before, a button covered weighed as much as a window: the frame took the spot over the
        // button, where it covered less.
        {"over another tool window rather than over a button",
         {.screen = {0, 0, 600, 200}, .buttons = {{300, 0, 40, 40}}, .ratherClear = {{0, 0, 300, 200}}},
         {300, 0},
         {0, 0}},
        // Before, only buttons counted: the frame covered a window's check boxes as readily as its
        // work.
        {"over a tool window's work rather than its check boxes and labels",
         {.screen = {0, 0, 600, 200}, .controls = {{320, 50, 200, 20}}, .ratherClear = {{0, 0, 600, 200}}},
         {300, 0},
         {20, 0}},
        {"its own buttons off the place of a window to come",
         {.screen = {0, 0, 700, 200}, .ownButtons = {{250, 150, 40, 40}}, .toCome = {{500, 0, 200, 200}}},
         {400, 0},
         {200, 0}},
    };
    for (const Row& row : rows) {
        const QPoint spot = freeSpot(frame, row.room, row.wanted);
        EXPECT_EQ(spot, row.spot) << row.what;
        for (const QRect& clear : row.room.keepClear)
            EXPECT_FALSE(QRect(spot, frame).intersects(clear)) << row.what;
    }
}

} // namespace
