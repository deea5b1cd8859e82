// Where tool windows open without a window manager (the offscreen platform, which draws no frame:
// the usual frame is allowed for). A stored place is kept to the pixel when it is clear of the main
// window's menus; a window without one keeps its own place when that is clear of the menus, the
// buttons of the main window and of the tool windows shown, and of those windows, and otherwise goes
// where its frame is clear. Before, a stored place was taken as it stood, over the menu bar too, an
// own place could lie wholly under another tool window, and over its buttons or the main window's
// tool buttons.
#include "controlsinsight.h"
#include "freespot.h"
#include "onscreen.h"
#include "toolwindowplace.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(ToolWindowPlace, AStoredOrOwnPlaceIsKeptOnlyClearOfTheMenusButtonsAndToolWindows)
{
    QMainWindow mainWindow;
    mainWindow.menuBar()->addMenu(QStringLiteral("File"));
    auto* button = new QPushButton(QStringLiteral("Web test"), &mainWindow);
    auto* icon = new QToolButton(&mainWindow);
    mainWindow.setCentralWidget(new QWidget);
    button->setGeometry(20, 300, 100, 30);
    icon->setGeometry(300, 300, 40, 40);
    mainWindow.setGeometry(100, 50, 500, 400);
    mainWindow.show();
    const QRect menus = menusOnScreen(mainWindow);
    ASSERT_FALSE(menus.isEmpty());
    const auto onScreen = [](const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); };
    // The main window was placed: before it is framed, its menu bar is known where it will stand.
    const QRect menuBar = onScreen(*mainWindow.menuWidget());
    EXPECT_EQ(menus, menuBar);
    QWidget shown(&mainWindow, Qt::Tool);
    auto* shownButton = new QPushButton(QStringLiteral("Replace all"), &shown);
    shownButton->setGeometry(10, 60, 60, 25);
    // Past the window's edges: not in sight, it keeps no window off.
    (new QPushButton(QStringLiteral("Hidden"), &shown))->setGeometry(-80, 120, 60, 25);
    shown.setGeometry(500, 200, 150, 100);
    shown.show();
    const std::vector<QRect> buttons{onScreen(*button), onScreen(*icon), onScreen(*shownButton)};
    struct Row {
        const char* what;
        std::optional<QPoint> ownPlace;
        std::optional<QRect> stored;
        bool kept; // the stored client area, or the own place of the frame's corner
    } rows[] = {
        {"a stored place, as it was", std::nullopt, QRect(200, 300, 250, 150), true},
        {"a stored place over the menu bar: moved", std::nullopt, QRect(150, 60, 250, 150), false},
        // The place a first showing takes, just below the menu bar with room for a usual title bar.
        {"a stored place just below the menu bar, as it was", std::nullopt,
         QRect(150, menuBar.bottom() + 1 + usualTitleBar, 250, 150), true},
        {"none and no place of its own: beside the main window", std::nullopt, std::nullopt, false},
        {"its own place, clear of the menus: kept", QPoint(50, 400), std::nullopt, true},
        {"its own place over the menu bar: moved", QPoint(150, 40), std::nullopt, false},
        {"its own place over a tool window shown: moved", QPoint(450, 150), std::nullopt, false},
        {"its own place over the main window's button: moved", buttons[0].topLeft() - QPoint(10, 40), std::nullopt,
         false},
        {"its own place over the main window's tool button: moved", buttons[1].topLeft() - QPoint(20, 20), std::nullopt,
         false},
        // Over little of the window, but over its button: the frame's (the usual one round 250 by 150)
        // bottom right corner 10 by 5 pixels into the button.
        {"its own place over a tool window's button: moved", buttons[2].topLeft() + QPoint(10, 5) - QPoint(261, 185),
         std::nullopt, false},
        {"its own place over a tool window's button out of sight: kept", QPoint(430, 325) - QPoint(261, 185),
         std::nullopt, true},
    };
    for (const Row& row : rows) {
        QWidget tool(&mainWindow, Qt::Tool);
        tool.resize(250, 150);
        // Its own buttons go with it: they keep it from no place.
        auto* find = new QPushButton(QStringLiteral("Find"), &tool);
        find->setGeometry(170, 110, 70, 25);
        if (row.ownPlace) {
            setOwnPlace(tool, *row.ownPlace);
            // Its buttons lie below its title bar, where the other windows' places keep clear of
            // them; move() put them a title bar higher until the window manager framed the window.
            EXPECT_EQ(frameOnScreen(tool).topLeft(), *row.ownPlace) << row.what;
            EXPECT_EQ(controlOnScreen(*find).topLeft(), *row.ownPlace + QPoint(6 + 170, usualTitleBar + 110)) << row.what;
        }
        placeToolWindow(tool, row.stored);
        EXPECT_FALSE(shownSinceStart(tool)) << row.what;
        tool.show();
        EXPECT_TRUE(shownSinceStart(tool)) << row.what;
        if (row.stored) {
            EXPECT_EQ(tool.geometry() == *row.stored, row.kept) << row.what;
        }
        if (row.ownPlace) {
            // The client area stays where the usual frame put it, whatever frame it is given.
            EXPECT_EQ(tool.geometry().topLeft() == *row.ownPlace + QPoint(6, usualTitleBar), row.kept) << row.what;
        }
        const QRect frame = frameOnScreen(tool);
        EXPECT_FALSE(frame.intersects(menus)) << row.what;
        EXPECT_TRUE(availableArea(tool).contains(frame)) << row.what;
        if (!row.kept) {
            EXPECT_FALSE(frame.intersects(frameOnScreen(shown))) << row.what;
            for (const QRect& inSight : buttons)
                EXPECT_FALSE(frame.intersects(inSight)) << row.what;
        }
        tool.hide();
        EXPECT_TRUE(shownSinceStart(tool)) << row.what << ": shown once is enough";
    }
}

// A start places its tool windows one after the other, then shows them one after the other: a
// window whose stored place is refused (over the menu bar) takes a free place clear of the stored
// place the next window will show at. Before, the next window opened at its place over the first.
TEST(ToolWindowPlace, ARefusedStoredPlaceGivesWayToTheStoredPlacesOfTheWindowsShownAfterIt)
{
    QMainWindow mainWindow;
    mainWindow.menuBar()->addMenu(QStringLiteral("File"));
    mainWindow.setCentralWidget(new QWidget);
    mainWindow.setGeometry(100, 50, 300, 300);
    mainWindow.show();
    // The free place a window of that size takes while no other is there.
    QRect freePlace;
    {
        QWidget alone(&mainWindow, Qt::Tool);
        alone.resize(250, 150);
        placeBesideMainWindow(alone);
        freePlace = alone.geometry();
    }
    QWidget refused(&mainWindow, Qt::Tool), next(&mainWindow, Qt::Tool);
    placeToolWindow(refused, QRect(150, 60, 250, 150));
    placeToolWindow(next, freePlace);
    refused.show();
    next.show();
    EXPECT_EQ(next.geometry(), freePlace) << "a stored place that fits comes back";
    EXPECT_NE(refused.geometry().topLeft(), QPoint(150, 60)) << "a place over the menu bar does not";
    EXPECT_FALSE(frameOnScreen(refused).intersects(frameOnScreen(next)));
    EXPECT_FALSE(frameOnScreen(refused).intersects(menusOnScreen(mainWindow)));
}

// A main window that fills the screen keeps room at the top left of its page area, and a column of
// tool windows stands at its right: two tool windows opened there lie clear of that room, made
// lower (the second) and also narrower (the first, taller one) since the screen has no room for
// them whole. Before, they opened over the room, where the editor's new page was to go.
TEST(ToolWindowPlace, FirstPlacesLeaveTheRoomKeptForTheMainWindowsOwnWindows)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize half = screen.size() / 2;
    QMainWindow mainWindow;
    mainWindow.menuBar()->addMenu(QStringLiteral("File"));
    auto* pageArea = new QWidget;
    mainWindow.setCentralWidget(pageArea);
    mainWindow.setGeometry(screen.marginsRemoved(QMargins(6, 30, 6, 6)));
    keepRoomAtTopLeft(*pageArea, half);
    mainWindow.show();
    const QRect room(pageArea->mapToGlobal(QPoint(0, 0)), half);
    QWidget column(&mainWindow, Qt::Tool);
    column.resize(150, half.height());
    placeAtRight(column, screen.right());
    column.show();

    QWidget taller(&mainWindow, Qt::Tool), lower(&mainWindow, Qt::Tool);
    taller.resize(300, screen.height() * 7 / 10);
    lower.resize(300, half.height());
    const QSize tallerAsked = taller.size();
    for (QWidget* tool : {&taller, &lower}) {
        tool->setMinimumSize(100, 100);
        placeToolWindow(*tool, std::nullopt);
        tool->show();
        const QRect frame = frameOnScreen(*tool);
        EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y();
        EXPECT_FALSE(frame.intersects(menusOnScreen(mainWindow))) << frame.x() << "," << frame.y();
        EXPECT_FALSE(frame.intersects(room)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                             << frame.height();
    }
    EXPECT_LT(taller.width(), tallerAsked.width());
    EXPECT_LT(taller.height(), tallerAsked.height());
    EXPECT_EQ(lower.width(), 300);
    EXPECT_LT(lower.height(), half.height());
    EXPECT_FALSE(frameOnScreen(taller).intersects(frameOnScreen(lower)));
}

// Where the screen is too full, a window is made smaller to lie clear, never below what it shows:
// its layout's least size, where its names and boxes are whole. Before, only its minimum size held,
// and the character picker was made so narrow that its names were cut.
TEST(ToolWindowPlace, AWindowMadeSmallerToLieClearKeepsWhatItShowsWhole)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize half = screen.size() / 2;
    for (const bool named : {false, true}) {
        QMainWindow mainWindow;
        mainWindow.menuBar()->addMenu(QStringLiteral("File"));
        auto* pageArea = new QWidget;
        mainWindow.setCentralWidget(pageArea);
        mainWindow.setGeometry(screen.marginsRemoved(QMargins(6, 30, 6, 6)));
        keepRoomAtTopLeft(*pageArea, half);
        mainWindow.show();
        QWidget column(&mainWindow, Qt::Tool);
        column.resize(150, half.height());
        placeAtRight(column, screen.right());
        column.show();
        QWidget tool(&mainWindow, Qt::Tool);
        auto* layout = new QVBoxLayout(&tool);
        // A name 250 pixels wide, or nothing that needs room.
        auto* name = new QLabel;
        name->setMinimumWidth(named ? 250 : 0);
        layout->addWidget(name);
        tool.setMinimumSize(100, 100);
        tool.resize(300, screen.height() * 7 / 10);
        placeToolWindow(tool, std::nullopt);
        tool.show();
        EXPECT_LT(tool.height(), screen.height() * 7 / 10) << named;
        if (named) {
            EXPECT_GE(tool.width(), tool.minimumSizeHint().width());
        } else {
            EXPECT_LT(tool.width(), 250) << "where nothing needs the room, the window is made narrower";
        }
    }
}

// The column at the right: a window shown there and the place of one to come beside it. A first
// place keeps clear of the place to come where the whole column lies beside the room kept for the
// main window's own windows, and of that room; where the column reaches far into the room, the room
// is kept clear rather than the place to come; where no spot is clear of both, the window lies over
// the room, made as small as it can be. Before, the place to come was no window's to keep clear,
// and where no spot was clear of the room the window opened whole over the column.
TEST(ToolWindowPlace, FirstPlacesKeepClearOfTheColumnsPlacesToComeWhereTheScreenLeavesRoom)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct Row {
        const char* what;
        bool roomUnderColumn; // the room kept reaches under the column, else ends beside it
        bool full;            // the room and the column fill the screen
    } rows[] = {
        {"the column beside the room", false, false},
        {"the column reaching into the room", true, false},
        {"no spot clear of the room and the column", false, true},
    };
    for (const Row& row : rows) {
        QMainWindow mainWindow;
        mainWindow.menuBar()->addMenu(QStringLiteral("File"));
        auto* pageArea = new QWidget;
        mainWindow.setCentralWidget(pageArea);
        mainWindow.setGeometry(screen.marginsRemoved(QMargins(6, 30, 6, 6)));
        mainWindow.show();
        QWidget shown(&mainWindow, Qt::Tool), toCome(&mainWindow, Qt::Tool);
        for (QWidget* column : {&shown, &toCome})
            column->resize(150, row.full ? screen.height() - 100 : screen.height() * 6 / 10);
        placeAtRight(shown, screen.right());
        shown.show();
        placeAtRight(toCome, frameOnScreen(shown).left() - 1);
        const QRect place = frameOnScreen(toCome);
        const QRect area(pageArea->mapToGlobal(QPoint(0, 0)), pageArea->size());
        const QRect room(area.topLeft(), QSize((row.roomUnderColumn ? place.right() - 20 : place.left()) - area.left(),
                                               row.full ? area.height() : area.height() / 2));
        keepRoomAtTopLeft(*pageArea, room.size());

        QWidget tool(&mainWindow, Qt::Tool);
        tool.setMinimumSize(50, 50);
        tool.resize(150, 120);
        placeToolWindow(tool, std::nullopt);
        tool.show();
        const QRect frame = frameOnScreen(tool);
        EXPECT_TRUE(screen.contains(frame)) << row.what;
        EXPECT_FALSE(coversMuch(frame, frameOnScreen(shown))) << row.what;
        EXPECT_EQ(frame.intersects(room), row.full) << row.what;
        if (!row.roomUnderColumn) {
            EXPECT_FALSE(coversMuch(frame, place)) << row.what;
        }
        if (row.full) {
            EXPECT_LT(tool.width(), 150) << row.what;
            EXPECT_LT(tool.height(), 120) << row.what;
        } else {
            EXPECT_EQ(tool.size(), QSize(150, 120)) << row.what;
        }
    }
}

// Where the screen is nearly full, a window's first place leaves room for the tool windows still
// to come: an own place they could find no room beside is refused, and a free place goes where
// they all fit rather than by the main window. Where they cannot all fit whatever it does, or fit
// anyway, it takes its place as before, and so where the other is not shown in this run. Before,
// the window kept its own place or took the place by the main window, and the window to come opened
// over a third of it; a window whose command was hidden still took room from the others.
TEST(ToolWindowPlace, AFirstPlaceLeavesRoomForTheToolWindowsStillToCome)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int width = screen.width(), height = screen.height();
    const struct Row {
        const char* what;
        bool ownPlace;     // the first window has one, in the middle of the screen
        QSize toCome;      // the client area of the window still to come
        bool roomForBoth;  // both find places clear of each other
        bool asBefore;     // the first window takes the place it took with no thought for the other
        bool shows = true; // the other window is opened in this run
    } rows[] = {
        {"an own place that leaves no room: refused", true, {width * 55 / 100, height - 120}, true, false},
        {"an own place that leaves room: kept", true, {width / 4, height / 4}, true, true},
        {"an own place where nothing could leave room: kept", true, {width, height}, false, true},
        {"by the main window, no room left: placed for both", false, {width * 55 / 100, height - 120}, true, false},
        {"by the main window, room left: kept", false, {width / 4, height / 4}, true, true},
        {"an own place leaving no room for a window not shown: kept", true, {width * 55 / 100, height - 120}, true, true, false},
        {"by the main window, no room for a window not shown: kept", false, {width * 55 / 100, height - 120}, true, true, false},
    };
    for (const Row& row : rows) {
        QMainWindow mainWindow;
        mainWindow.menuBar()->addMenu(QStringLiteral("File"));
        mainWindow.setCentralWidget(new QWidget);
        mainWindow.setGeometry(QRect(screen.topLeft(), QSize(width * 4 / 10, height)).marginsRemoved(QMargins(6, 30, 6, 6)));
        mainWindow.show();
        QWidget first(&mainWindow, Qt::Tool), later(&mainWindow, Qt::Tool);
        first.setFixedSize(width / 2 - 12, height * 4 / 10);
        later.setFixedSize(row.toCome - QSize(12, 36));
        // The place the first window takes alone.
        QPoint alone;
        {
            QWidget only(&mainWindow, Qt::Tool);
            only.setFixedSize(first.size());
            if (row.ownPlace)
                setOwnPlace(only, screen.center() - QPoint(width / 4, height / 5));
            placeToolWindow(only, std::nullopt);
            only.show();
            alone = frameOnScreen(only).topLeft();
        }
        if (row.ownPlace)
            setOwnPlace(first, screen.center() - QPoint(width / 4, height / 5));
        placeToolWindow(first, std::nullopt);
        placeToolWindow(later, std::nullopt);
        if (!row.shows)
            notShownThisRun(later);
        first.show();
        EXPECT_EQ(frameOnScreen(first).topLeft() == alone, row.asBefore) << row.what;
        if (!row.shows)
            continue;
        later.show();
        EXPECT_EQ(coversMuch(frameOnScreen(first), frameOnScreen(later)), !row.roomForBoth)
            << row.what << ": " << frameOnScreen(first).x() << "," << frameOnScreen(first).y() << " and "
            << frameOnScreen(later).x() << "," << frameOnScreen(later).y();
    }
}

} // namespace

