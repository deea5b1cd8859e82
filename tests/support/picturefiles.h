#pragma once
// Picture, sound and movie files for the page objects' tests, made in a temporary folder: pictures
// are written through the picture module, so the tests read what the programs read.

#include "picture.h"

#include <QColor>
#include <QTemporaryDir>

#include <string>

class PictureFiles {
public:
    PictureFiles();

    // The temporary folder, without a trailing "/".
    const std::string& root() const { return root_; }
    // root + "/" + relative.
    std::string path(const std::string& relative) const;

    // A width × height picture of one colour; its left half is transparent when leftHalfClear.
    static picture::Image filled(int width, int height, const QColor& colour, bool leftHalfClear = false);
    // The picture written at root/relative as a GIF or a JPEG (whatever the name's extension);
    // folders are made. Returns the full path.
    std::string writeGif(const std::string& relative, const picture::Image& image) const;
    std::string writeJpeg(const std::string& relative, const picture::Image& image) const;
    // An AVI file of frames JPEG pictures of width × height at 10 frames a second.
    static std::string mjpegMovie(int width, int height, int frames);
    // A file of the given bytes at root/relative.
    std::string writeBytes(const std::string& relative, const std::string& bytes) const;

private:
    QTemporaryDir folder;
    std::string root_;
};
