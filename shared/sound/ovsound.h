#pragma once
// The sound player of a windowed program: one media file at a time (the sounds of pages,
// pictures and buttons). Every operation asks the device for its mode afresh; nothing is cached.
// The page's finish timer waits for checkMediaMode(3).

#include "mediabackend.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ovSound {
public:
    // With reportErrors, a failed command reports its error text ("MCI Error: ...").
    explicit ovSound(bool reportErrors);
    ~ovSound();
    ovSound(const ovSound&) = delete;
    ovSound& operator=(const ovSound&) = delete;

    // Closes any open device, then opens fileName (a stored path). On failure the player is
    // left without a device and deviceId keeps its old value.
    void openMedia(const std::string& fileName);
    // Plays the open file from its start. False when no device is open or the command failed.
    bool playMedia();
    // Stops the device only while it plays; a stopped device receives nothing.
    bool stopMedia();
    bool closeMedia();
    // position in milliseconds.
    bool seekMedia(std::uint32_t position);
    // test 1: the device is open (playing or stopped); 2: playing or stopped; 3: stopped, or
    // no device answers at all, so a page waiting for its sound still finishes when the sound
    // could not be opened. Any other test: false.
    bool checkMediaMode(int test);
    // True for success; otherwise reports the error when reportErrors is set and gives false.
    bool reportMciError(media::Status status);

    // The device opened last; 0 when none was ever opened. Not cleared by closing.
    std::uint32_t deviceId() const { return lastDeviceId; }

    bool reportErrors;

private:
    std::optional<media::Mode> queryMode();

    std::unique_ptr<media::Device> device;
    std::uint32_t lastDeviceId = 0;
};

// "0" stops player; any other path is opened (closing the open device) and played from its
// start. A file that cannot be opened plays nothing.
void playSound(ovSound& player, const std::string& path);
