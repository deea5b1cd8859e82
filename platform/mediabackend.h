#pragma once
// The media layer that stands in for the system's media control interface: a backend opens a
// media file as a device, and the device plays, stops, seeks and tells its mode. The programs
// reach it through one seam, so tests run on a fake backend (CI has no sound device) and the
// programs on Qt Multimedia.
//
// Devices answer at once; what the real backend learns later (that a file cannot be decoded,
// that the media has ended) shows in the next mode query. A video device adds its picture,
// shown in a widget, and the movie's frame size, which also arrives later and is announced.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QWidget;

namespace media {

enum class Status {
    Ok,
    FileNotFound,    // no readable file at the path
    CannotPlay,      // the file was found but the backend cannot play it
    DeviceNotOpen,   // the command went to a device that has been closed
};

// The message for a failed command (plain English, like the system's own texts).
std::string errorText(Status status);

// A device that has opened its file and cannot play it (a format the backend does not know,
// no output) reports Stopped: nothing is playing, and nothing will.
enum class Mode { Stopped, Playing, Paused };

// One open media file. Closing the device is destroying it.
class Device {
public:
    virtual ~Device() = default;
    virtual Mode mode() const = 0;
    // Plays from the current position to the end, without notification.
    virtual Status play() = 0;
    virtual Status stop() = 0;
    // Moves to position, in milliseconds from the start.
    virtual Status seek(std::uint32_t position) = 0;
};

struct Opened {
    Status status = Status::Ok;
    std::unique_ptr<Device> device; // set when status is Ok
};

// An open movie. Its output widget shows the picture at the movie's own size with a play bar of
// playBarHeight() pixels below it; the device owns the widget.
class VideoDevice : public Device {
public:
    virtual QWidget* output() const = 0;
    // The movie's frame size in pixels; 0 × 0 until the backend knows it.
    virtual int frameWidth() const = 0;
    virtual int frameHeight() const = 0;
    virtual int playBarHeight() const = 0;
    // Milliseconds; 0 while unknown.
    virtual std::int64_t position() const = 0;
    virtual std::int64_t length() const = 0;
    // Called once when the frame size becomes known, and once when the movie turns out to be
    // unplayable. The device may not be destroyed from within these calls.
    virtual void onFrameSize(std::function<void()> known) = 0;
    virtual void onFailure(std::function<void()> failed) = 0;
};

struct OpenedVideo {
    Status status = Status::Ok;
    std::unique_ptr<VideoDevice> device; // set when status is Ok
};

class Backend {
public:
    virtual ~Backend() = default;
    // Opens the file at path (a stored path: code page text, "/" or "\" separators). The system
    // chooses how to play it by the file's contents and extension.
    virtual Opened open(std::string_view path) = 0;
    // Opens the movie at path with its output widget made a child of parent (hidden until the
    // caller places and shows it).
    virtual OpenedVideo openVideo(std::string_view path, QWidget* parent) = 0;
};

// The backend in use: Qt Multimedia unless a test installed another.
Backend& backend();

// Makes backend() return replacement (not owned) until it is called with nullptr.
void setBackend(Backend* replacement);

} // namespace media
