// Where tool windows open without a window manager (the offscreen platform, which draws no frame:
// the usual frame is allowed for). A stored place is kept to the pixel; a window without one goes
// where its frame stays off the main window's menu bar and on the screen.
#include "onscreen.h"
#include "toolwindowplace.h"

#include <QMainWindow>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ToolWindowPlace, AStoredPlaceIsKeptAndAnUnsetOneIsClearOfTheMainWindowsMenus)
{
    QMainWindow mainWindow;
    mainWindow.menuBar()->addMenu(QStringLiteral("File"));
    mainWindow.setGeometry(100, 50, 500, 400);
    mainWindow.show();
    const QRect menus = menusOnScreen(mainWindow);
    ASSERT_FALSE(menus.isEmpty());
    struct Row {
        const char* what;
        std::optional<QPoint> ownPlace;
        std::optional<QRect> stored;
        bool kept; // the stored client area, or the own place of the frame's corner
    } rows[] = {
        {"a stored place, as it was", std::nullopt, QRect(200, 300, 250, 150), true},
        {"none and no place of its own: beside the main window", std::nullopt, std::nullopt, false},
        {"its own place, clear of the menus: kept", QPoint(50, 300), std::nullopt, true},
        {"its own place over the menu bar: moved", QPoint(150, 40), std::nullopt, false},
    };
    for (const Row& row : rows) {
        QWidget tool(&mainWindow, Qt::Tool);
        tool.resize(250, 150);
        if (row.ownPlace)
            tool.move(*row.ownPlace);
        placeToolWindow(tool, row.stored);
        tool.show();
        if (row.kept && row.stored) {
            EXPECT_EQ(tool.geometry(), *row.stored) << row.what;
        }
        if (row.kept && row.ownPlace) {
            EXPECT_EQ(tool.pos(), *row.ownPlace) << row.what; // move() places the frame
        }
        const QRect frame = frameOnScreen(tool);
        EXPECT_FALSE(frame.intersects(menus)) << row.what;
        EXPECT_TRUE(availableArea(tool).contains(frame)) << row.what;
    }
}

} // namespace
