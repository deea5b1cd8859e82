/*
 * Drives one media device made by the backend and asks for its mode before each stop, seek, play
 * or close. lastDeviceId outlives the device and tells checkMediaMode whether a file was ever
 * opened.
 */
#include "ovsound.h"

#include "reporter.h"

namespace {

// Identifiers are unique within the program, as the system's are.
std::uint32_t nextDeviceId()
{
    static std::uint32_t last = 0;
    return ++last;
}

} // namespace

ovSound::ovSound(bool reportErrors) : reportErrors(reportErrors) {}

ovSound::~ovSound()
{
    // Without this test, a player whose device is already closed would report a device-not-open
    // error here when reportErrors is set.
    if (device) {
        stopMedia();
        closeMedia();
    }
}

bool ovSound::reportMciError(media::Status status)
{
    if (status == media::Status::Ok)
        return true;
    if (reportErrors)
        platform::report("MCI Error: " + media::errorText(status));
    return false;
}

std::optional<media::Mode> ovSound::queryMode()
{
    if (!device) {
        reportMciError(media::Status::DeviceNotOpen);
        return std::nullopt;
    }
    return device->mode();
}

bool ovSound::checkMediaMode(int test)
{
    // Before the first successful open, mode stays empty and nothing is reported. Once a device
    // has been opened and closed, queryMode reports that it is not open, and mode is empty again.
    std::optional<media::Mode> mode;
    if (lastDeviceId != 0)
        mode = queryMode();
    const bool playing = mode == media::Mode::Playing;
    const bool stopped = mode == media::Mode::Stopped;
    switch (test) {
    case 1:
    case 2: return playing || stopped;
    case 3: return stopped || !mode;
    default: return false;
    }
}

void ovSound::openMedia(const std::string& fileName)
{
    closeMedia();
    media::Opened opened = media::backend().open(fileName);
    if (reportMciError(opened.status)) {
        device = std::move(opened.device);
        lastDeviceId = nextDeviceId();
    }
}

bool ovSound::closeMedia()
{
    if (!checkMediaMode(1))
        return false;
    device.reset();
    return true;
}

bool ovSound::stopMedia()
{
    // The first test admits playing and stopped, the second takes out stopped, so only a playing
    // device goes on to stop().
    if (!checkMediaMode(2) || checkMediaMode(3))
        return false;
    return reportMciError(device->stop());
}

bool ovSound::seekMedia(std::uint32_t position)
{
    if (!checkMediaMode(1))
        return false;
    return reportMciError(device->seek(position));
}

bool ovSound::playMedia()
{
    if (!checkMediaMode(1))
        return false;
    // Stopping and seeking to 0 first makes a sound that is already running start again. Their
    // results are ignored: the play command alone decides what is returned.
    stopMedia();
    seekMedia(0);
    return reportMciError(device->play());
}

void playSound(ovSound& player, const std::string& path)
{
    if (path == "0") {
        player.stopMedia();
        return;
    }
    player.openMedia(path);
    player.playMedia();
}
