#pragma once
// The background pictures of the shared forms, drawn here rather than shipped as files: a white
// face that fades to a pale grey-blue, with a quiet band behind the controls at the bottom.

#include <QPixmap>

// The message dialog's picture; band is the height of the button row at the bottom.
QPixmap messageDialogPicture(QSize size, int band);

// The progress window's picture, white under the bar's track so the bar keeps its own colour.
QPixmap progressWindowPicture(QSize size, QRect track);
