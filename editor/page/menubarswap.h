#pragma once
// The main window's menu place: the active page window's own menu bar stands there while a page
// window is active, the main window's own bar otherwise. A page's bar goes back to its page,
// hidden, when another takes its place.

#include <QPointer>

class QMainWindow;
class QMenuBar;
class QWidget;

class MenuBarSwap {
public:
    // The bar window shows now is its own.
    explicit MenuBarSwap(QMainWindow& window);

    // bar (owned by owner) in the menu place; nullptr puts the window's own bar back.
    void show(QMenuBar* bar, QWidget* owner);

private:
    QMainWindow& window;
    QPointer<QMenuBar> own;
    QPointer<QMenuBar> shown;
    QPointer<QWidget> shownOwner;
};
