/*
 * Opens sounds and movies by path: both ways check first that the path is a readable file and then
 * build the device that loads it.
 */
#include "qtmediabackend.h"

#include "paths.h"
#include "qtsounddevice.h"
#include "qtvideodevice.h"

#include <QFileInfo>

#include <optional>

namespace media {
namespace {

// The file at path as Qt names it, when it is a readable file.
std::optional<QString> readableFile(std::string_view path)
{
    const QFileInfo file(QString::fromStdString(paths::nativePath(path).string()));
    if (!file.isFile() || !file.isReadable())
        return std::nullopt;
    // Absolute, so the name does not depend on the working directory once the device holds it.
    return file.absoluteFilePath();
}

} // namespace

Opened QtMediaBackend::open(std::string_view path)
{
    const auto file = readableFile(path);
    if (!file)
        return {Status::FileNotFound, nullptr};
    // Ok means only that the file can be read; whether it can be decoded shows later, in the
    // device.
    return {Status::Ok, std::make_unique<QtSoundDevice>(*file)};
}

OpenedVideo QtMediaBackend::openVideo(std::string_view path, QWidget* parent)
{
    const auto file = readableFile(path);
    if (!file)
        return {Status::FileNotFound, nullptr};
    return {Status::Ok, std::make_unique<QtVideoDevice>(*file, parent)};
}

} // namespace media
