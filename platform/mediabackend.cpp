/*
 * Hands out one backend for the whole process and turns status codes into message text.
 */
#include "mediabackend.h"

#include "qtmediabackend.h"

namespace media {
namespace {

Backend* installed = nullptr;

} // namespace

std::string errorText(Status status)
{
    switch (status) {
    case Status::Ok: return "The command completed successfully.";
    case Status::FileNotFound: return "The specified file was not found. Make sure the path and file name are correct.";
    case Status::CannotPlay: return "The file cannot be played. Its format may not be supported on this computer.";
    case Status::DeviceNotOpen: return "The device is not open.";
    }
    return "Unknown media error.";
}

Backend& backend()
{
    if (installed)
        return *installed;
    // Built on the first call that finds no replacement, so one installed beforehand keeps Qt's
    // from being constructed while it stays.
    static QtMediaBackend qtBackend;
    return qtBackend;
}

void setBackend(Backend* replacement)
{
    installed = replacement;
}

} // namespace media
