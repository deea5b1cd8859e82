#pragma once
// A step of a window's showing that waits for the window to be on the screen: until the window
// manager has mapped it, a request for the focus is dropped, and a question asked shows alone on an
// empty screen, the window coming only after the answer.

#include <functional>

class QWidget;

// Runs step from the event loop once the window's surface is exposed (at once, from the event loop,
// when it is already); never once the window is gone.
void onceOnScreen(QWidget& window, std::function<void()> step);
