#include "onscreen.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// The frame of a window manager's usual decoration: a title bar and thin borders.
constexpr QMargins usualFrame(6, usualTitleBar, 6, 6);

// Qt learns the frame from the window manager once the window is on the screen, and keeps it. Its
// title bar moves the client area from the frame's corner; the sizes are not compared, since Qt
// gives a window that has never been framed a frame a pixel smaller than its client area.
bool framed(const QWidget& window)
{
    return window.frameGeometry().topLeft() != window.geometry().topLeft();
}

bool toBeMaximised(const QWidget& window)
{
    return window.windowState().testFlag(Qt::WindowMaximized) && !framed(window);
}

// The height a bar is laid out at: its own, not its row's. A bar of the row shown or hidden leaves
// the others as high as the row was until the layout runs again.
int laidOutHeight(const QWidget& bar)
{
    return bar.hasHeightForWidth() ? bar.heightForWidth(bar.width()) : bar.sizeHint().height();
}

// Where the left (or top) goes so that [start, start + size) lies within [low, high).
int inside(int start, int size, int low, int high)
{
    return std::max(low, std::min(start, high - size));
}

} // namespace

QMargins frameMargins(const QWidget& window)
{
    if (!framed(window))
        return usualFrame;
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QRect frameOnScreen(const QWidget& window)
{
    if (toBeMaximised(window))
        return availableArea(window);
    return window.geometry().marginsAdded(frameMargins(window));
}

QRect availableArea(const QWidget& window)
{
    const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect menusOnScreen(const QWidget& mainWindow, int titleBar)
{
    const auto* main = qobject_cast<const QMainWindow*>(&mainWindow);
    const QWidget* menuBar = main ? main->menuWidget() : nullptr;
    if (!menuBar)
        return {};
    std::vector<const QWidget*> bars{menuBar};
    for (const QToolBar* tools : main->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        if (!tools->isHidden() && main->toolBarArea(const_cast<QToolBar*>(tools)) == Qt::TopToolBarArea)
            bars.push_back(tools);
    if (framed(mainWindow)) {
        QRect band;
        for (const QWidget* bar : bars)
            band |= QRect(bar->mapToGlobal(QPoint(0, 0)), QSize(bar->width(), laidOutHeight(*bar)));
        return band;
    }
    // Once the window is shown its bars are laid out where they will stand; before that, as if each
    // took a row of its own.
    int below = 0, stacked = 0;
    for (const QWidget* bar : bars) {
        below = std::max(below, bar->geometry().top() + laidOutHeight(*bar));
        stacked += bar->sizeHint().height();
    }
    const int barsHeight = mainWindow.isVisible() ? below : stacked;
    // The client area of a window the program has placed stays where it was put, the frame round
    // it: its bars stand where they will once it is framed. A window the window manager places
    // (one to be maximised, or never moved) starts with its title bar.
    if (!toBeMaximised(mainWindow) && mainWindow.testAttribute(Qt::WA_Moved)) {
        const QRect client = mainWindow.geometry();
        return {client.left(), client.top(), client.width(), barsHeight};
    }
    const QRect frame = toBeMaximised(mainWindow) ? availableArea(mainWindow) : mainWindow.geometry();
    return {frame.left(), frame.top(), frame.width(), titleBar + barsHeight};
}

void keepOnScreen(QWidget& window)
{
    const QRect client = window.geometry();
    const QRect room = availableArea(window).marginsRemoved(frameMargins(window));
    const int width = std::max(window.minimumWidth(), std::min(client.width(), room.width()));
    const int height = std::max(window.minimumHeight(), std::min(client.height(), room.height()));
    const QRect placed(inside(client.left(), width, room.left(), room.left() + room.width()),
                       inside(client.top(), height, room.top(), room.top() + room.height()), width, height);
    if (placed != client)
        window.setGeometry(placed);
}
