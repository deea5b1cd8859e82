#pragma once
// Loading a picture file into the picture of an image control.

#include "picturefileread.h"

#include <QImage>

#include <string>
#include <string_view>

struct PictureFileLoad {
    using Status = PictureFileRead::Status;
    Status status = Status::Skipped;
    std::string error; // why an undecodable file failed, for the message
};

// Loads the picture file as readPictureFile reads it into picture, which keeps what it held
// unless the result is Loaded.
PictureFileLoad loadPictureFile(QImage& picture, std::string_view fileName);
