#pragma once
// Loading a picture file into the picture of an image control.

#include <QImage>

#include <string>
#include <string_view>

struct PictureFileLoad {
    enum class Status {
        Loaded,
        Skipped,    // missing file, first bytes that do not fit the extension, or not a picture extension
        Undecodable // the file passed the checks but is damaged or of a kind we do not read
    };
    Status status = Status::Skipped;
    std::string error; // why an undecodable file failed, for the message
};

// Loads a .bmp, .gif, .png, .jpg or .jpeg file (extension in any case) into picture. picture
// keeps what it held unless the result is Loaded.
PictureFileLoad loadPictureFile(QImage& picture, std::string_view fileName);
