#pragma once
// Reading a picture file as every program shows one: a .bmp, .gif, .png, .jpg or .jpeg file
// (extension in any case) whose first bytes fit its extension, decoded whatever format its bytes
// are. No Qt here; shared/qtgui's loadPictureFile turns the picture into the image a control shows.

#include "picture.h"

#include <string>
#include <string_view>

struct PictureFileRead {
    enum class Status {
        Loaded,
        Skipped,    // missing file, first bytes that do not fit the extension, or not a picture extension
        Undecodable // the file passed the checks but is damaged or of a kind we do not read
    };
    Status status = Status::Skipped;
    std::string error; // why an undecodable file failed, for the message
    picture::Image image;
};

PictureFileRead readPictureFile(std::string_view fileName);
