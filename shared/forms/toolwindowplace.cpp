#include "toolwindowplace.h"

#include "freespot.h"
#include "onscreen.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

const QWidget* mainWindowOf(const QWidget& window)
{
    return window.parentWidget() ? window.parentWidget()->window() : nullptr;
}

// The frames of the main window's tool windows that are shown, but for one.
std::vector<QRect> otherWindows(const QWidget* window, const QWidget& mainWindow)
{
    std::vector<QRect> frames;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && other->windowType() == Qt::Tool
            && mainWindowOf(*other) == &mainWindow)
            frames.push_back(frameOnScreen(*other));
    return frames;
}

void moveFrameTo(QWidget& window, QPoint frameTopLeft)
{
    const QMargins frame = frameMargins(window);
    // The client area is placed: Qt puts it where it is asked to, framed or not, shown or not.
    window.setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window.size()));
}

void placeOnFirstShow(QWidget& window)
{
    const QWidget* mainWindow = mainWindowOf(window);
    if (!mainWindow) {
        keepOnScreen(window);
        return;
    }
    const QRect frame = frameOnScreen(window);
    const bool ownPlaceFits = window.testAttribute(Qt::WA_Moved) && availableArea(window).contains(frame)
                              && !frame.intersects(menusOnScreen(*mainWindow));
    if (!ownPlaceFits)
        placeBesideMainWindow(window);
}

// Waits for the first showing of a window whose place is left to it; the show event comes before
// the window is on the screen, so it opens where it is put. A window the program has placed in the
// meantime stays where it was put.
class FirstShowPlacer final : public QObject {
public:
    static constexpr const char* name = "firstShowPlacer";

    explicit FirstShowPlacer(QWidget& window) : QObject(&window), placeWhenLeft(window.geometry())
    {
        setObjectName(QLatin1String(name));
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto* window = static_cast<QWidget*>(watched);
            window->removeEventFilter(this);
            deleteLater();
            if (window->geometry() == placeWhenLeft)
                placeOnFirstShow(*window);
        }
        return false;
    }

private:
    const QRect placeWhenLeft;
};

} // namespace

windowplace::Screen placesScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect whole = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect available = screen ? screen->availableGeometry() : whole;
    return {whole.width(), whole.height(), {available.x(), available.y(), available.width(), available.height()}};
}

std::optional<QRect> storedPlace(const QWidget& window, std::string_view stored, windowplace::Layout layout,
                                 windowplace::Rule rule, const windowplace::Rect& defaults)
{
    const QRect current = window.geometry();
    const std::optional<windowplace::Rect> place = windowplace::apply(
        stored, layout, rule, defaults, {current.x(), current.y(), current.width(), current.height()}, placesScreen());
    if (!place)
        return std::nullopt;
    return QRect(place->left, place->top, place->width, place->height);
}

void placeToolWindow(QWidget& window, const std::optional<QRect>& place)
{
    delete window.findChild<QObject*>(QLatin1String(FirstShowPlacer::name), Qt::FindDirectChildrenOnly);
    if (place)
        window.setGeometry(*place);
    else if (window.isVisible())
        placeOnFirstShow(window);
    else
        new FirstShowPlacer(window);
}

void placeBesideMainWindow(QWidget& window)
{
    const QWidget* mainWindow = mainWindowOf(window);
    if (!mainWindow) {
        keepOnScreen(window);
        return;
    }
    const QRect mainFrame = frameOnScreen(*mainWindow);
    const QRect menus = menusOnScreen(*mainWindow);
    const SpotRoom room{availableArea(*mainWindow), {menus}, otherWindows(&window, *mainWindow), {mainFrame}};
    // Among equal spots, the one by the main window's top right corner.
    const QPoint wanted(mainFrame.right() + 1, std::max(mainFrame.top(), menus.bottom() + 1));
    moveFrameTo(window, freeSpot(frameOnScreen(window).size(), room, wanted));
}

void moveClearOf(QWidget& window, const QRect& shown)
{
    const QRect frame = frameOnScreen(window);
    if (!frame.intersects(shown))
        return;
    const QWidget* mainWindow = mainWindowOf(window);
    SpotRoom room{availableArea(window), {shown}, {}, {}};
    if (mainWindow) {
        room.keepClear.push_back(menusOnScreen(*mainWindow));
        room.ratherClear = otherWindows(&window, *mainWindow);
    }
    moveFrameTo(window, freeSpot(frame.size(), room, frame.topLeft()));
}

std::vector<QRect> shownToolWindows(const QWidget& mainWindow)
{
    return otherWindows(nullptr, mainWindow);
}

void placeAtRight(QWidget& window, int right)
{
    const QRect area = availableArea(window);
    const QWidget* mainWindow = mainWindowOf(window);
    const int top = mainWindow ? std::max(area.top(), menusOnScreen(*mainWindow).bottom() + 1) : area.top();
    moveFrameTo(window, QPoint(right + 1 - frameOnScreen(window).width(), top));
    keepOnScreen(window);
}
