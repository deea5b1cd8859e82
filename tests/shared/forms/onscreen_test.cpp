#include "onscreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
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

// Before, the band was read from the bars' present heights: a tall tool bar hidden (as the text
// tools are once the page they edit closes) left the other bars of its row as tall as itself until
// the layout ran again, so that a place taken just below the menus at a first start was refused as
// over them at the next.
TEST(MenusOnScreen, ABarShownOrHiddenLeavesTheBandAsItWillBeLaidOut)
{
    QMainWindow mainWindow;
    mainWindow.menuBar()->addMenu(QStringLiteral("File"));
    QToolBar* shapes = mainWindow.addToolBar(QStringLiteral("Shapes"));
    shapes->addAction(QStringLiteral("Text"));
    QToolBar* textTools = mainWindow.addToolBar(QStringLiteral("Text"));
    auto* tall = new QWidget;
    tall->setFixedSize(40, shapes->sizeHint().height() + 12);
    textTools->addWidget(tall);
    mainWindow.setCentralWidget(new QWidget);
    mainWindow.setGeometry(100, 80, 600, 400);
    mainWindow.show();
    QApplication::processEvents();
    const QRect withTextTools = menusOnScreen(mainWindow);

    textTools->hide();
    const QRect beforeLayout = menusOnScreen(mainWindow);
    QApplication::processEvents();
    const QRect laidOut = menusOnScreen(mainWindow);
    EXPECT_LT(laidOut.height(), withTextTools.height());
    EXPECT_EQ(beforeLayout, laidOut);

    textTools->show();
    QApplication::processEvents();
    EXPECT_EQ(menusOnScreen(mainWindow), withTextTools);
}

} // namespace
