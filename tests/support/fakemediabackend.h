#pragma once
// A media backend for tests: devices that change mode only when told, and a log of every
// command the devices received, in order ("open a.wav", "play", "stop", "seek 0", "close").

#include "mediabackend.h"

#include <map>
#include <string>
#include <vector>

class FakeMediaBackend final : public media::Backend {
public:
    // Installs itself as the media backend for its lifetime.
    FakeMediaBackend();
    ~FakeMediaBackend() override;

    media::Opened open(std::string_view path) override;

    // Opening path fails with status.
    void refuse(const std::string& path, media::Status status);
    // The device playing now reaches the end of its media and stops.
    void finishPlaying();

    std::vector<std::string> commands;

private:
    class Device;
    std::map<std::string, media::Status> refused;
    Device* current = nullptr; // the device opened last, while it is open
};
