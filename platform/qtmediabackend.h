#pragma once
// The real media backend: Qt Multimedia (QMediaPlayer with an audio output on the default
// sound device, and a video widget for movies). Loading and decoding run in the background; a
// file that turns out to be unplayable leaves its device stopped.

#include "mediabackend.h"

namespace media {

class QtMediaBackend final : public Backend {
public:
    Opened open(std::string_view path) override;
    OpenedVideo openVideo(std::string_view path, QWidget* parent) override;
};

} // namespace media
