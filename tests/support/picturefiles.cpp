#include "picturefiles.h"

#include "filebytes.h"
#include "paths.h"

#include <QDir>

#include <stdexcept>

PictureFiles::PictureFiles()
    : root_(folder.path().toStdString())
{
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder for the test's files");
}

std::string PictureFiles::path(const std::string& relative) const
{
    return root_ + "/" + relative;
}

picture::Image PictureFiles::filled(int width, int height, const QColor& colour, bool leftHalfClear)
{
    picture::Image image{width, height, {}};
    image.rgba.reserve(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool clear = leftHalfClear && x < width / 2;
            image.rgba.insert(image.rgba.end(), {std::uint8_t(colour.red()), std::uint8_t(colour.green()),
                                                 std::uint8_t(colour.blue()), std::uint8_t(clear ? 0 : 255)});
        }
    }
    return image;
}

std::string PictureFiles::writeBytes(const std::string& relative, const std::string& bytes) const
{
    const std::string full = path(relative);
    QDir().mkpath(QString::fromStdString(paths::folderOf(full)));
    if (!filebytes::write(full, bytes).ok)
        throw std::runtime_error("cannot write " + full);
    return full;
}

std::string PictureFiles::writeGif(const std::string& relative, const picture::Image& image) const
{
    const picture::Encoded encoded = picture::encodeGif(image);
    if (!encoded.ok)
        throw std::runtime_error(encoded.error);
    return writeBytes(relative, encoded.bytes);
}

std::string PictureFiles::writeJpeg(const std::string& relative, const picture::Image& image) const
{
    const picture::Encoded encoded = picture::encodeJpeg(image, 95);
    if (!encoded.ok)
        throw std::runtime_error(encoded.error);
    return writeBytes(relative, encoded.bytes);
}
