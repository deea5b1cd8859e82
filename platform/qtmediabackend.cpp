#include "qtmediabackend.h"

#include "paths.h"
#include "qtplayercommands.h"
#include "qtvideodevice.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QUrl>

#include <optional>

namespace media {
namespace {

class QtDevice final : public QtPlayerCommands<Device> {
public:
    explicit QtDevice(const QString& file)
    {
        player.setAudioOutput(&output);
        player.setSource(QUrl::fromLocalFile(file));
    }

    // The player lets go of the output before either is destroyed.
    ~QtDevice() override { player.setAudioOutput(nullptr); }

private:
    QAudioOutput output;
};

// The file at path as Qt names it, when it is a readable file.
std::optional<QString> readableFile(std::string_view path)
{
    const QFileInfo file(QString::fromStdString(paths::nativePath(path).string()));
    if (!file.isFile() || !file.isReadable())
        return std::nullopt;
    return file.absoluteFilePath();
}

} // namespace

Opened QtMediaBackend::open(std::string_view path)
{
    const auto file = readableFile(path);
    if (!file)
        return {Status::FileNotFound, nullptr};
    return {Status::Ok, std::make_unique<QtDevice>(*file)};
}

OpenedVideo QtMediaBackend::openVideo(std::string_view path, QWidget* parent)
{
    const auto file = readableFile(path);
    if (!file)
        return {Status::FileNotFound, nullptr};
    return {Status::Ok, std::make_unique<QtVideoDevice>(*file, parent)};
}

} // namespace media
