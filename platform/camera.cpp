#include "camera.h"

#include "qtcamera.h"

#include <cmath>

namespace camera {
namespace {

Backend* installed = nullptr;

} // namespace

std::string describe(const Format& format)
{
    std::string text = std::to_string(format.width) + " x " + std::to_string(format.height);
    if (format.maxFrameRate > 0)
        text += ", " + std::to_string(std::lround(format.maxFrameRate)) + " frames a second";
    if (!format.pixelFormat.empty())
        text += ", " + format.pixelFormat;
    return text;
}

Backend& backend()
{
    if (installed)
        return *installed;
    static QtCameraBackend qtBackend;
    return qtBackend;
}

void setBackend(Backend* replacement)
{
    installed = replacement;
}

} // namespace camera
