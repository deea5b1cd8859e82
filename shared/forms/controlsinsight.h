#pragma once
// The controls a window shows that a user must be able to reach and read: what a tool window
// opening over it leaves in sight, and what the window tests check is not covered.

#include <QRect>

#include <vector>

class QWidget;

enum class Controls {
    pressed, // push, tool and colour buttons: what a main window keeps in sight beside its work
    all,     // every button (check boxes and radio buttons too), drop-down and edit box, label and menu bar
};

// The window's own controls of those kinds in sight: shown, at least in part, not on a tool bar (the
// bars are kept clear as bars) and not in the scrolled content of one of its panels (work, which
// scrolls and may lie under another window). The controls of its tool windows are theirs.
std::vector<const QWidget*> controlsInSight(const QWidget& window, Controls kinds = Controls::all);

// Where the controls of those kinds controlsInSight gives will be once the window is shown, from its
// client area's top left: known as soon as its layout is, before the window is on the screen.
std::vector<QRect> controlsLaidOut(const QWidget& window, Controls kinds = Controls::all);

// The part of a control in sight, on the screen.
QRect controlOnScreen(const QWidget& control);
