#pragma once
// The frame of a drop-down list (its box and arrow, without the text), drawn once for each look
// and kept. The style keeps such pictures itself, but keyed by the palette object, and every list
// given its colours holds a palette of its own: a page of a hundred menus had each frame drawn
// afresh at every paint.

#include <QPixmap>

class QStyleOptionComboBox;
class QWidget;

// The frame for option as list's style draws it, at the list's pixel ratio, with its top left
// corner at (0, 0).
QPixmap listFramePicture(const QStyleOptionComboBox& option, const QWidget& list);
