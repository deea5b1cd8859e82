/*
 * Maps the device commands onto one QMediaPlayer, with a player error taking precedence in mode()
 * and play().
 */
#pragma once
// The device commands on a QMediaPlayer, for the video device of the Qt Multimedia backend.

#include "mediabackend.h"

#include <QMediaPlayer>

namespace media {

// Interface is the device interface to implement; it must declare these four commands as virtual.
template <typename Interface>
class QtPlayerCommands : public Interface {
public:
    Mode mode() const override
    {
        // Checked first, so that a failed player reads as stopped whatever its playback state
        // says.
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

protected:
    // Protected, so that the derived device can attach its outputs and set the source.
    QMediaPlayer player;
};

} // namespace media
