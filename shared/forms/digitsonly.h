#pragma once
// Number boxes: edit boxes that only the digit keys, Delete and Backspace change. Letters, signs
// and pasted text are refused whichever way they come: typed, pasted with a key or the context
// menu, dropped, pasted with the middle mouse button or sent by an input method. The box stays
// writable, so it shows its text cursor; it is read-only only while it handles such an event.

class QLineEdit;

// Makes box a number box for as long as it lives.
void acceptDigitsOnly(QLineEdit& box);
