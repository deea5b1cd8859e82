#include "onscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window not yet shown is kept inside with room for a usual frame (a title bar of 30 pixels and
// borders of 6); one larger than the screen is made smaller, as far as its minimum size lets it.
TEST(KeepOnScreen, TheWindowAndItsFrameEndUpInsideTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Row {
        const char* what;
        QRect placed;
        QSize minimum;
        QRect kept;
    } rows[] = {
        {"inside stays", {100, 100, 200, 150}, {}, {100, 100, 200, 150}},
        {"past the right edge", {screen.right() - 200, 40, 206, 300}, {}, {screen.right() - 211, 40, 206, 300}},
        {"above the top and left of the left edge", {-50, -10, 200, 150}, {}, {6, 30, 200, 150}},
        {"below the bottom", {100, screen.bottom() - 100, 200, 150}, {}, {100, screen.bottom() - 155, 200, 150}},
        {"taller than the screen", {100, 0, 200, screen.height() + 100}, {}, {100, 30, 200, screen.height() - 36}},
        {"kept at its minimum", {0, 0, 200, screen.height() + 100}, {200, screen.height() + 50},
         {6, 30, 200, screen.height() + 50}},
    };
    for (const Row& row : rows) {
        QWidget window;
        window.setMinimumSize(row.minimum);
        window.setGeometry(row.placed);
        keepOnScreen(window);
        EXPECT_EQ(window.geometry(), row.kept) << row.what;
    }
}

} // namespace
