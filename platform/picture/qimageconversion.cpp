/*
 * Copies pictures row by row between the module's tightly packed RGBA bytes and a QImage, whose
 * rows are found through its scan lines.
 */
#include "qimageconversion.h"

#include <cstring>

namespace picture {

// The caller must supply width × height × 4 bytes in rgba; the copy reads that many unchecked.
QImage toQImage(const Image& image)
{
    QImage result(image.width, image.height, QImage::Format_RGBA8888);
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(result.scanLine(y), image.rgba.data() + std::size_t(y) * rowBytes, rowBytes);
    return result;
}

Image fromQImage(const QImage& image)
{
    // Converting first gives four bytes a pixel whatever the source format, so rowBytes holds for
    // each row.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    Image result{rgba.width(), rgba.height(), {}};
    const std::size_t rowBytes = std::size_t(rgba.width()) * 4;
    result.rgba.resize(rowBytes * std::size_t(rgba.height()));
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(result.rgba.data() + std::size_t(y) * rowBytes, rgba.constScanLine(y), rowBytes);
    return result;
}

} // namespace picture
