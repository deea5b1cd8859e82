#pragma once
// Greyed text that stays readable: the main window greys what a set in a read-only folder cannot
// change, and the style's grey on its grey background can hardly be read. The disabled text
// colours are darkened until they stand out from their backgrounds as normal text must.

#include <QPalette>

namespace readabletext {

// The contrast that normal text needs against its background (WCAG 2: 4.5 to 1).
inline constexpr double leastContrast = 4.5;

// The contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b);

// palette with its disabled window text, text and button text each moved towards its active
// colour as far as it takes to reach leastContrast against the disabled window, base and button
// colour behind it.
QPalette withReadableDisabledText(QPalette palette);

} // namespace readabletext
