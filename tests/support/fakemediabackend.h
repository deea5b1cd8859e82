#pragma once
// A media backend for tests: devices that change mode only when told, and a log of every
// command the devices received, in order ("open a.wav", "play", "stop", "seek 0", "close";
// "open video a.avi" for a movie). A movie's output is a plain grey widget; its frame size, its
// failure and its position arrive when the test says so.

#include "mediabackend.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class FakeMediaBackend final : public media::Backend {
public:
    // Installs itself as the media backend for its lifetime.
    FakeMediaBackend();
    ~FakeMediaBackend() override;

    media::Opened open(std::string_view path) override;
    media::OpenedVideo openVideo(std::string_view path, QWidget* parent) override;

    // Opening path fails with status.
    void refuse(const std::string& path, media::Status status);
    // The device playing now reaches the end of its media and stops.
    void finishPlaying();

    // The movie opened last, while it is open: its frame size becomes known, it turns out
    // unplayable, or it reaches a position of its length.
    static constexpr int playBarHeight = 26;
    void deliverFrameSize(int width, int height);
    void failVideo();
    void setVideoPosition(std::int64_t position, std::int64_t length);
    // The output widget of the movie opened last; null when none is open.
    QWidget* videoOutput() const;

    std::vector<std::string> commands;

private:
    class Device;
    class VideoDevice;
    std::map<std::string, media::Status> refused;
    Device* current = nullptr; // the device opened last, while it is open
    VideoDevice* currentVideo = nullptr;
};
