#pragma once
// Keeps a window the program places inside the screen: its frame (title bar and borders
// included) within the screen's available area, the part that panels and docks leave free.

class QWidget;

// Moves a top-level window into the available area of the screen it stands on, and makes it
// smaller when it is larger than that area (as far as its minimum size lets it). A window not yet
// shown has no frame yet: a usual title bar and border are allowed for.
void keepOnScreen(QWidget& window);
