/*
 * Reads the file first and converts its image only after a successful read, so a failure hands on
 * status and error alone.
 */
#include "picturefile.h"

#include "picturefileread.h"
#include "qimageconversion.h"

PictureFileLoad loadPictureFile(QImage& picture, std::string_view fileName)
{
    PictureFileRead read = readPictureFile(fileName);
    if (read.status != PictureFileRead::Status::Loaded)
        return {read.status, std::move(read.error)};
    picture = picture::toQImage(read.image);
    return {PictureFileLoad::Status::Loaded, {}};
}
