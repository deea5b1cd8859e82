#pragma once
// The pictures of the photograph window, drawn here rather than shipped as files: the small
// logo stamped on every photograph and the placeholder shown before the first photograph.

#include <QImage>
#include <QSize>

// The 15 × 14 logo: an owl's face in dark blue on white, so that ANDed onto a photograph the
// white leaves the photograph as it is.
QImage photographLogo();

// A head-and-shoulders outline on a pale background, of the given size.
QImage photographPlaceholder(QSize size);
