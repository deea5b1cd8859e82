#pragma once
// What the inspector's edits let through as typed characters. A refused key never reaches the
// edit: free text takes anything but a double quote and a line break; whole numbers take digits
// and the minus sign (anywhere, any number of times); marks take those and one point. Keys that
// type nothing (Backspace, Tab, arrows, shortcuts) always pass.
// Pasted text is not filtered here: the page window cleans and checks every value it takes.

#include <QStringView>

namespace keyfilter {

enum class Filter { None, Free, Integer, Real };

// Whether the characters typed (a key event's text; empty for a key that types nothing, such as
// an arrow) may go into an edit that holds current.
bool accepts(Filter filter, QStringView typed, QStringView current);

} // namespace keyfilter
