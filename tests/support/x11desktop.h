#pragma once
// What the tests of real programs on a real X server (Xvfb, started by xvfb-run) use: xdotool
// for the keys, clicks and window searches a person would make, xwininfo for where a window is,
// screenshots of the whole screen, and a window manager (openbox) of the test's own, so that
// windows are placed, raised and given the focus as on a desktop.

#include "keptpictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace x11test {

// xdotool's output, trimmed; "" when it failed.
inline QString xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start("xdotool", arguments);
    tool.waitForFinished(30000);
    return tool.exitCode() == 0 ? QString::fromUtf8(tool.readAllStandardOutput()).trimmed() : QString();
}

// The first visible window whose title matches, waited for; "" when none came.
inline QString windowNamed(const QString& title, int waitMs = 60000)
{
    QString found;
    const auto shown = [&] {
        found = xdotool({"search", "--onlyvisible", "--name", title}).section('\n', 0, 0);
        return !found.isEmpty();
    };
    return QTest::qWaitFor(shown, waitMs) ? found : QString();
}

// The visible windows of the process (menus too: Qt names its process on every window).
inline QStringList windowsOf(qint64 process)
{
    return xdotool({"search", "--onlyvisible", "--pid", QString::number(process)}).split('\n', Qt::SkipEmptyParts);
}

// A visible window of the process other than those known (a question it asks, a menu opened),
// waited for; "" when none came.
inline QString newWindowOf(qint64 process, const QStringList& known, int waitMs)
{
    QString found;
    const auto shown = [&] {
        for (const QString& window : windowsOf(process))
            if (!known.contains(window))
                found = window;
        return !found.isEmpty();
    };
    return QTest::qWaitFor(shown, waitMs) ? found : QString();
}

inline QString otherWindowOf(qint64 process, const QString& mainWindow, int waitMs)
{
    return newWindowOf(process, {mainWindow}, waitMs);
}

// Whether the process shows no window but mainWindow (its splash has closed, its question gone),
// waited for.
inline bool aloneOnScreen(qint64 process, const QString& mainWindow, int waitMs = 30000)
{
    return QTest::qWaitFor([&] { return windowsOf(process) == QStringList{mainWindow}; }, waitMs);
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// Where a window's client area is on the screen (xwininfo's absolute place: xdotool counts a
// window manager's frame twice).
inline Geometry geometryOf(const QString& window)
{
    QProcess info;
    info.start("xwininfo", {"-id", window});
    info.waitForFinished(30000);
    const QString shown = QString::fromUtf8(info.readAllStandardOutput());
    const auto value = [&shown](const char* name) {
        for (const QString& line : shown.split('\n'))
            if (line.trimmed().startsWith(QLatin1String(name) + ":"))
                return line.section(':', 1).trimmed().toInt();
        return 0;
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")};
}

// xwininfo's report on a window ("-root" for the root); "" when it failed.
inline QString windowInfo(const QStringList& arguments)
{
    QProcess info;
    info.start("xwininfo", arguments);
    info.waitForFinished(30000);
    return info.exitCode() == 0 ? QString::fromUtf8(info.readAllStandardOutput()) : QString();
}

// The value after "name:" on a line of an xwininfo report.
inline QString infoValue(const QString& report, const QString& name)
{
    for (const QString& line : report.split('\n'))
        if (line.trimmed().startsWith(name + ":"))
            return line.section(':', 1).trimmed();
    return {};
}

// The window's top-level ancestor, a child of the root: with a window manager, the frame around it.
inline QString frameOf(const QString& window)
{
    QString current = window;
    for (int depth = 0; depth < 20; ++depth) {
        const QString tree = windowInfo({"-tree", "-id", current});
        const QString root = infoValue(tree, "Root window id").section(' ', 0, 0);
        const QString parent = infoValue(tree, "Parent window id").section(' ', 0, 0);
        if (parent.isEmpty() || parent == root)
            return current;
        current = parent;
    }
    return {};
}

// Where the window of an xwininfo report lies on the screen, its border included.
inline QRect placeIn(const QString& info)
{
    const int border = infoValue(info, "Border width").toInt();
    return QRect(infoValue(info, "Absolute upper-left X").toInt() - border,
                 infoValue(info, "Absolute upper-left Y").toInt() - border,
                 infoValue(info, "Width").toInt() + 2 * border, infoValue(info, "Height").toInt() + 2 * border);
}

// The top-level windows (the root's children) that are mapped, top-most first as xwininfo lists
// them, each with where it lies: one stacking read once, for checks of many windows against it.
using TopLevels = std::vector<std::pair<QString, QRect>>;
inline TopLevels shownTopLevels()
{
    TopLevels shown;
    for (const QString& line : windowInfo({"-root", "-children"}).split('\n')) {
        const QString child = line.trimmed().section(' ', 0, 0);
        if (!child.startsWith("0x"))
            continue;
        const QString info = windowInfo({"-id", child});
        if (infoValue(info, "Map State") == "IsViewable")
            shown.emplace_back(child, placeIn(info));
    }
    return shown;
}

// The top-level windows of shown stacked over any part of the window's frame, each with where it
// lies; nothing when the frame is not among them.
inline std::optional<TopLevels> framesOver(const QString& window, const TopLevels& shown)
{
    const QString frame = frameOf(window);
    TopLevels over;
    for (const auto& [id, place] : shown) {
        if (id.toULongLong(nullptr, 0) == frame.toULongLong(nullptr, 0)) {
            std::erase_if(over, [&place](const auto& above) { return !above.second.intersects(place); });
            return over;
        }
        over.emplace_back(id, place);
    }
    return std::nullopt;
}

inline std::optional<TopLevels> framesOver(const QString& window)
{
    return framesOver(window, shownTopLevels());
}

// The same, each as "id place", for a failure's message.
inline QStringList windowsOver(const QString& window)
{
    const auto over = framesOver(window);
    if (!over)
        return {"(the frame " + frameOf(window) + " is not among the top-level windows)"};
    QStringList described;
    for (const auto& [id, place] : *over)
        described << id + " " + QString("%1x%2+%3+%4").arg(place.width()).arg(place.height()).arg(place.x()).arg(place.y());
    return described;
}

// Where the frame the window manager has put round a shown window lies on the screen, once it has
// put one there and the X server has the window where Qt last put it (Qt may move it again once it
// learns the frame's size); empty when none came.
inline QRect frameOnceShown(const QWidget& window, int waitMs = 30000)
{
    const QString client = QString::number(window.winId());
    QString frame;
    const auto framed = [&] {
        frame = frameOf(client);
        return !frame.isEmpty() && frame.toULongLong(nullptr, 0) != window.winId()
            && placeIn(windowInfo({"-id", client})).topLeft() == window.geometry().topLeft();
    };
    return QTest::qWaitFor(framed, waitMs) ? placeIn(windowInfo({"-id", frame})) : QRect();
}

// A place as "left,top widthxheight", for a failure's message.
inline std::string described(const QRect& place)
{
    return std::to_string(place.x()) + "," + std::to_string(place.y()) + " " + std::to_string(place.width()) + "x"
           + std::to_string(place.height());
}

inline QImage screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Keeps a screenshot for a person to look at, where keptpictures.h keeps pictures.
inline void keep(const QImage& picture, const char* name)
{
    keepPicture(picture, QString::fromUtf8(name));
}

// The screen once nothing on it has changed for quietMs: what was shown last is painted, an
// animation has ended. After waitMs of changes, the last screen (and a failure).
inline QImage settledScreen(int quietMs = 300, int waitMs = 30000)
{
    QImage last = screen();
    QElapsedTimer unchanged;
    unchanged.start();
    const auto settled = [&] {
        QImage now = screen();
        if (now != last) {
            last = std::move(now);
            unchanged.restart();
        }
        return unchanged.elapsed() >= quietMs;
    };
    EXPECT_TRUE(QTest::qWaitFor(settled, waitMs)) << "the screen settles";
    return last;
}

// Keeps the whole screen once what was shown last is painted, named with the screen's size.
inline void keepScreen(const char* name)
{
    const QImage settled = settledScreen();
    const QSize size = QGuiApplication::primaryScreen()->size();
    keep(settled, QString("%1-%2x%3.png").arg(name).arg(size.width()).arg(size.height()).toUtf8().constData());
}

// A frameless window of one colour at a place of the screen, left alone by any window manager,
// waited for until it shows: something known for a test to find on the screen.
inline bool showColourPatch(QWidget& window, const char* colour, const QRect& where)
{
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    window.setStyleSheet(QStringLiteral("background: ") + QLatin1String(colour));
    window.setGeometry(where);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Waits until the screen differs from before.
inline QImage changedFrom(const QImage& before, int waitMs = 30000)
{
    QImage now;
    const auto changed = [&] {
        now = screen();
        return now != before;
    };
    EXPECT_TRUE(QTest::qWaitFor(changed, waitMs)) << "the screen changes";
    return now;
}

// The windows the window manager manages, from the bottom of the stacking order to the top.
inline std::vector<WId> stackingOrder()
{
    QProcess property;
    property.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    property.waitForFinished(10000);
    std::vector<WId> windows;
    const QRegularExpression id("0x[0-9a-fA-F]+");
    for (auto match = id.globalMatch(QString::fromUtf8(property.readAllStandardOutput()).section('#', 1)); match.hasNext();)
        windows.push_back(match.next().captured().toULongLong(nullptr, 16));
    return windows;
}

// The position of the window in the stacking order (0 at the bottom); -1 when not managed.
inline int stackPosition(WId window)
{
    const std::vector<WId> order = stackingOrder();
    const auto at = std::find(order.begin(), order.end(), window);
    return at == order.end() ? -1 : static_cast<int>(at - order.begin());
}

inline QString titleOf(WId window)
{
    QProcess property;
    property.start("xprop", {"-id", QString::number(window), "_NET_WM_NAME"});
    property.waitForFinished(10000);
    return QString::fromUtf8(property.readAllStandardOutput()).section('"', 1, -2);
}

// The titles of the managed windows from the bottom to the top, for a failure's message.
inline std::string stackedTitles()
{
    QStringList titles;
    for (WId window : stackingOrder())
        titles << titleOf(window);
    return titles.join(" < ").toStdString();
}

// The window the window manager gave the focus last (its _NET_ACTIVE_WINDOW).
inline WId activeWindow()
{
    QProcess property;
    property.start("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
    property.waitForFinished(10000);
    return QString::fromUtf8(property.readAllStandardOutput()).section('#', 1).trimmed().section(',', 0, 0).toULongLong(nullptr, 16);
}

// Drags the window by its title bar, pressed in its middle, with the mouse as a person does, until
// that point of the title bar is at to; waited for until the window manager has moved the frame.
inline bool dragTitleBar(const QWidget& window, QPoint to)
{
    const QRect frame = frameOnceShown(window);
    if (frame.isEmpty())
        return false;
    const QPoint grip(frame.center().x(), (frame.top() + window.geometry().top()) / 2);
    const auto moveTo = [](QPoint at) { xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())}); };
    moveTo(grip);
    xdotool({"mousedown", "1"});
    constexpr int steps = 8;
    for (int step = 1; step <= steps; ++step)
        moveTo(grip + (to - grip) * step / steps);
    xdotool({"mouseup", "1"});
    const QPoint corner = frame.topLeft() + to - grip;
    return QTest::qWaitFor([&] { return frameOnceShown(window, 0).topLeft() == corner; }, 10000);
}

// openbox on the test's display while the object lives.
class WindowManager {
public:
    WindowManager()
    {
        process.start("openbox", {"--sm-disable"});
        const auto managing = [] {
            QProcess property;
            property.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
            property.waitForFinished(10000);
            return property.readAllStandardOutput().contains("window id");
        };
        running = process.waitForStarted(10000) && QTest::qWaitFor(managing, 20000);
    }
    ~WindowManager()
    {
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(10000);
        }
        // The root keeps naming the check window of a manager that is gone, and the next manager
        // would count as managing before it does.
        QProcess::execute("xprop", {"-root", "-remove", "_NET_SUPPORTING_WM_CHECK"});
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool isRunning() const { return running; }

private:
    QProcess process;
    bool running = false;
};

} // namespace x11test
