#pragma once
// Shows a window and keeps it above the program's other windows, without moving or resizing it.

class QWidget;

void showOnTop(QWidget& form);
