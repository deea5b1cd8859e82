#pragma once
// The simple set editor's about box: the suite's about box with the program's splash picture
// (Logos/LightdeckSplash.jpg, else one drawn here), its version and copyright lines, and no
// progress bar. It is the splash while the program starts and the Help menu's About window.

#include <QPixmap>

class MainFormModel;
class QWidget;
class TAboutBox;

TAboutBox* makeAboutBox(QWidget* owner, const MainFormModel& model);

// The picture the first page shows when the program folder has none.
QPixmap drawnSplash();

// Shows the splash and paints it before anything else happens: the start that follows keeps the
// event loop from running, and a window the window system had not shown by then stayed a black
// frame until the start was over. Waits at most splashWaitMs for the window system.
inline constexpr int splashWaitMs = 2000;
void showSplash(QWidget& splash);
