#include "qtmediabackend.h"

#include "paths.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace media {
namespace {

class QtDevice final : public Device {
public:
    explicit QtDevice(const QString& file)
    {
        player.setAudioOutput(&output);
        player.setSource(QUrl::fromLocalFile(file));
    }

    Mode mode() const override
    {
        if (player.error() != QMediaPlayer::NoError)
            return Mode::Stopped;
        switch (player.playbackState()) {
        case QMediaPlayer::PlayingState: return Mode::Playing;
        case QMediaPlayer::PausedState: return Mode::Paused;
        case QMediaPlayer::StoppedState: return Mode::Stopped;
        }
        return Mode::Stopped;
    }

    Status play() override
    {
        if (player.error() != QMediaPlayer::NoError)
            return Status::CannotPlay;
        player.play();
        return Status::Ok;
    }

    Status stop() override
    {
        player.stop();
        return Status::Ok;
    }

    Status seek(std::uint32_t position) override
    {
        player.setPosition(position);
        return Status::Ok;
    }

private:
    // The output outlives the player that uses it.
    QAudioOutput output;
    QMediaPlayer player;
};

} // namespace

Opened QtMediaBackend::open(std::string_view path)
{
    const QFileInfo file(QString::fromStdString(paths::nativePath(path).string()));
    if (!file.isFile() || !file.isReadable())
        return {Status::FileNotFound, nullptr};
    return {Status::Ok, std::make_unique<QtDevice>(file.absoluteFilePath())};
}

} // namespace media
