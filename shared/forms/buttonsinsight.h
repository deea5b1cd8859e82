#pragma once
// The buttons a window shows that a user must be able to reach: what a tool window opening over it
// leaves in sight, and what the window tests check is not covered.

#include <QRect>

#include <vector>

class QAbstractButton;
class QWidget;

// The window's own buttons in sight (push, tool and colour buttons): shown, at least in part, not
// on a tool bar (the bars are kept clear as bars) and not in the scrolled content of one of its
// panels (work, which scrolls). The buttons of its tool windows are theirs.
std::vector<const QAbstractButton*> buttonsInSight(const QWidget& window);

// Where the buttons buttonsInSight gives will be once the window is shown, from its client area's
// top left: known as soon as its layout is, before the window is on the screen.
std::vector<QRect> buttonsLaidOut(const QWidget& window);

// The part of a button in sight, on the screen.
QRect buttonOnScreen(const QAbstractButton& button);
