#pragma once
// How an answer field's tags look on its box, in the editor's preview and the exam program alike:
// FieldBorder (1 a single border, anything else none), FieldBackColour (white when not a colour),
// FieldFontColour (black when not a colour) and the field's font (kindFont); a multi-line box
// always shows its vertical scroll bar.

#include <string_view>

class QWidget;

// box is the field's QLineEdit or QPlainTextEdit.
void paintFieldLook(QWidget& box, std::string_view props);
