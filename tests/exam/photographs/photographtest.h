#pragma once
// What the photograph tests share: frames of one colour, JPEG files made by the picture
// module, and the files of a folder by name.

#include "filebytes.h"
#include "paths.h"
#include "picture.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace phototest {

inline QImage frame(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A head and shoulders before a background, for screenshots.
inline QImage portrait(int width, int height, QColor background)
{
    QImage scene = frame(width, height, background);
    QPainter painter(&scene);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 190, 150));
    painter.drawEllipse(QRectF(width * 0.375, height * 0.2, width * 0.25, height * 0.42));
    painter.setBrush(QColor(60, 70, 110));
    painter.drawRect(QRectF(width * 0.28, height * 0.66, width * 0.44, height * 0.34));
    return scene;
}

inline std::string jpegBytes(int width, int height, std::uint8_t red)
{
    picture::Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4, 200)};
    for (std::size_t p = 0; p < image.rgba.size(); p += 4)
        image.rgba[p] = red;
    return picture::encodeJpeg(image, 80).bytes;
}

inline std::vector<std::string> files(const std::string& folder)
{
    return paths::listFolder(folder, paths::Entries::Files);
}

} // namespace phototest
