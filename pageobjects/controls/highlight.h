#pragma once
// Rectangles that draw the eye: red shrinking onto a new or found object in the editor and onto
// the Start Test button in the exam program, blue growing from a locked object that refuses to
// move. They block the user-interface thread while they run; their pauses go through
// platform::sleepMs.

class QWidget;

// A red rectangle starting 30 pixels outside the given one closes in over 30 frames (10 ms each
// when animate), ending 1 pixel outside it, then blinks three times (40 ms waits when animate).
void highlightShrink(int left, int top, int width, int height, QWidget* parent, bool animate);

// highlightShrink over the bounds of control; nothing when control is null.
void highlightControl(QWidget* control, QWidget* parent, bool animate);

// A blue rectangle on exactly the given one blinks three times, then grows outward over 30 frames;
// the pauses are always made.
void highlightGrow(int left, int top, int width, int height, QWidget* parent);
