#pragma once
// Keeps a window the program places inside the screen: its frame (title bar and borders
// included) within the screen's available area, the part that panels and docks leave free. Before
// the window manager has framed a window, a usual frame is allowed for, as large as common window
// managers draw theirs, so that a place made for it also fits the real frame.

#include <QMargins>
#include <QRect>

class QWidget;

// The frame round the window: the window manager's once it has framed the window, else a usual one.
QMargins frameMargins(const QWidget& window);

// Where the window's frame stands on the screen, or will stand once shown (a window that is to be
// maximised takes the available area).
QRect frameOnScreen(const QWidget& window);

// The available area of the screen the window stands on.
QRect availableArea(const QWidget& window);

// The band of the screen the main window's menu bar and the tool bars along its top take, the same
// before the window manager has framed a main window the program placed (by its client area, with
// setGeometry) as after. Before the window manager has framed a main window it places itself
// (maximised, or never moved), the band from the top of its frame down to below them, wherever its
// title bar ends, for a title bar of titleBar pixels. Empty for a window without a menu bar.
constexpr int usualTitleBar = 30;
QRect menusOnScreen(const QWidget& mainWindow, int titleBar = usualTitleBar);

// Moves a top-level window into the available area of the screen it stands on, and makes it
// smaller when it is larger than that area (as far as its minimum size lets it).
void keepOnScreen(QWidget& window);
