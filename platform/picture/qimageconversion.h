#pragma once
// The widget edge of the picture module: our RGBA pictures to and from QImage.

#include "picture.h"

#include <QImage>

namespace picture {

QImage toQImage(const Image& image);

// The QImage's pixels as straight RGBA, row by row.
Image fromQImage(const QImage& image);

} // namespace picture
