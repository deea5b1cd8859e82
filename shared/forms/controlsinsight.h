#pragma once
// The controls a window shows that a user must be able to reach and read: what a tool window
// opening over it leaves in sight, and what the window tests check is not covered.

#include <QRect>

#include <vector>

class QWidget;

enum class Controls {
    pressed,  // push, tool and colour buttons beside the scrolled content of the window's panels (its
              // work, which may lie under another window)
    reached,  // those and the rows of the lists beside the scrolled content (the set editor's tree of
              // pages): what a main window keeps in sight
    fixed,    // every button (check boxes and radio buttons too), drop-down, edit box, label and menu
              // bar beside what scroll areas show
    scrolled, // what the window's scroll areas show: the controls in their scrolled content, the rows
              // of its lists and its text boxes
    all,      // fixed and scrolled: all a tool window shows
};

// The window's own controls of those kinds in sight: shown, at least in part (of a scroll area's
// content, the part its viewport shows; of a list, its rows that show something), not on a tool bar
// and not inside another control. The controls of its tool windows are theirs.
std::vector<const QWidget*> controlsInSight(const QWidget& window, Controls kinds = Controls::all);

// Where the controls of those kinds controlsInSight gives will be once the window is shown, from its
// client area's top left: known as soon as its layout is, before the window is on the screen.
std::vector<QRect> controlsLaidOut(const QWidget& window, Controls kinds = Controls::all);

// The part of a control in sight, on the screen: of a list, the part its rows fill.
QRect controlOnScreen(const QWidget& control);
