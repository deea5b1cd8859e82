#pragma once
// The stamp on a candidate's photograph: the logo in the top right corner, ANDed onto the
// picture, and the time in black on white in the bottom right corner.

#include <QImage>
#include <QString>

// The logo's place on a photograph of width w: from (w - 20, 5) to (w - 5, 19).
QRect logoPlace(int width);

// frame stamped with logo (its top left 15 × 14 pixels) and " " + when in Verdana at 8 points,
// the text's left at w - (its width + 5) and its top at h - 18.
QImage stampPhotograph(const QImage& frame, const QImage& logo, const QString& when);
