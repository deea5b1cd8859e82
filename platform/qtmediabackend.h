#pragma once
// The real media backend: Qt Multimedia (sounds decoded by QAudioDecoder and played on the
// default sound device, movies by QMediaPlayer in a video widget). Loading and decoding run in
// the background; a file that turns out to be unplayable leaves its device stopped.

#include "mediabackend.h"

namespace media {

class QtMediaBackend final : public Backend {
public:
    Opened open(std::string_view path) override;
    OpenedVideo openVideo(std::string_view path, QWidget* parent) override;
};

} // namespace media
