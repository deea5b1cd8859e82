#pragma once
// Shows a window in front of the program's other windows, without moving or resizing it. It is
// not kept above other programs' windows, nor above the program's own dialogs: a tool window
// that a main window owns stays above that window because the window manager keeps an owned
// window above its owner.

class QWidget;

void showOnTop(QWidget& form);
