#include "onscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The frame of a window manager's usual decoration: a title bar and thin borders.
constexpr QMargins usualFrame(6, 30, 6, 6);

QMargins frameOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    if (frame == client)
        return usualFrame;
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Where the left (or top) goes so that [start, start + size) lies within [low, high).
int inside(int start, int size, int low, int high)
{
    return std::max(low, std::min(start, high - size));
}

} // namespace

void keepOnScreen(QWidget& window)
{
    const QRect client = window.geometry();
    const QScreen* screen = QGuiApplication::screenAt(client.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry().marginsRemoved(frameOf(window));
    const int width = std::max(window.minimumWidth(), std::min(client.width(), room.width()));
    const int height = std::max(window.minimumHeight(), std::min(client.height(), room.height()));
    const QRect placed(inside(client.left(), width, room.left(), room.left() + room.width()),
                       inside(client.top(), height, room.top(), room.top() + room.height()), width, height);
    if (placed != client)
        window.setGeometry(placed);
}
