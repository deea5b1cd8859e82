#pragma once

class QWidget;

// Shows the form and keeps its window above the others, without moving or resizing it.
void showOnTop(QWidget& form);
