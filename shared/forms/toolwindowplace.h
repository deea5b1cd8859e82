#pragma once
// Where a program's tool windows open. The first time a window is shown, it keeps the place stored
// for it, or else its own place, when that place is on the screen and clear of the main window's
// menus (its own place also clear of the main window's buttons, of the tool windows shown and their
// controls, and leaving room for the tool windows still to come); otherwise it goes beside the main
// window. A window that shows a found text moves off it. The main window of a tool window is the
// window that owns it.

#include "windowplace.h"

#include <QRect>

#include <optional>
#include <string_view>
#include <vector>

class QWidget;

// The screen stored places are measured by: the primary screen, and its available area.
windowplace::Screen placesScreen();

// The client area a stored place text gives the window (windowplace::apply from where the window
// stands), or nothing when the text leaves its place unset.
std::optional<QRect> storedPlace(const QWidget& window, std::string_view stored, windowplace::Layout layout,
                                 windowplace::Rule rule, const windowplace::Rect& defaults);

// The window at place (its client area), or at its own place without one; checked as said above
// when it is first shown.
void placeToolWindow(QWidget& window, const std::optional<QRect>& place);

// Nothing opens the window in this run (its command is hidden): the other windows' first places
// neither keep clear of the place it waits at nor leave room for it. Shown all the same, it is
// placed as any other.
void notShownThisRun(QWidget& window);

// Whether the window was shown since placeToolWindow placed it at the start: only then has it a
// place worth storing (the place of a window never shown is the one it was given).
bool shownSinceStart(const QWidget& window);

// The window's frame beside its main window where the screen leaves room, else over the main window
// as little as can be: never over the main window's menus, then over as few as can be of the
// buttons in sight (controlsinsight.h) of its other tool windows and of its own, then over little of
// its other tool windows on the screen (and as little as can be of their other controls, then of
// what their scroll areas show, which only its own place keeps clear, not the plan), the column
// at the right (placeAtRight) and the places of the column's windows to come among them where the
// column lies beside the room kept for its own windows (keepRoomAtTopLeft), and clear of that room.
// Where no spot is so clear, it lies over the room kept, made as small as it can be; else over the
// column rather than the other windows. A window that can be made smaller is made as little smaller
// as it takes to lie clear so, never smaller than what it shows (its minimum size hint). Where the
// screen is nearly full, it takes the first such place that leaves room for the first places of the
// tool windows still to come (firstplaceplan.h), else, before it covers the column or the other
// windows, the place kept for it in the plan an earlier window's place left, while that place is
// still clear, else its place in a plan made for it and them together.
void placeBesideMainWindow(QWidget& window);

// The tool windows' first places leave room for a window of size at the top left of area, a part of
// their main window where its own windows open (an editor's page area).
void keepRoomAtTopLeft(QWidget& area, QSize window);

// The window's frame moved, as little as it can be, off shown (screen coordinates) and off the main
// window's menu bar, then off the buttons in sight, the other tool windows and their controls as
// placeBesideMainWindow keeps off them. Nothing moves when the frame does not cover shown.
void moveClearOf(QWidget& window, const QRect& shown);

// The window's own place: its frame's top left corner at corner (screen coordinates). Set so, not
// with move(), whose corner Qt takes for the client area's until the window manager has framed the
// window, and where the window's buttons are believed to be.
void setOwnPlace(QWidget& window, QPoint corner);

// The main window's tool windows that are shown, and their frames.
std::vector<QWidget*> toolWindowsShown(const QWidget& mainWindow);
std::vector<QRect> shownToolWindows(const QWidget& mainWindow);

// The window's frame with its right edge at right (screen coordinates) and its top below the main
// window's menu bar, kept on the screen: a column of tool windows at the right of the screen.
void placeAtRight(QWidget& window, int right);
