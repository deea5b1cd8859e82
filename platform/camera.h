#pragma once
// The video camera that stands in for the system's video capture drivers: a backend lists the
// cameras by name and connects one; a connected camera shows a live preview in a child widget,
// tells its frame size and its own formats, and hands over its newest frame while the preview
// goes on. The programs reach it through one seam, so tests run on a fake camera and the
// programs on Qt Multimedia, beside the media layer.

#include <QImage>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace camera {

// The most cameras offered for choice.
inline constexpr int maxCameras = 10;

// One of a camera's own formats.
struct Format {
    int width = 0;
    int height = 0;
    float minFrameRate = 0;
    float maxFrameRate = 0;
    std::string pixelFormat; // a short name of the pixel layout ("YUYV", "MJPEG", ...)
};

// "640 x 480, 30 frames a second, YUYV", for a chooser.
std::string describe(const Format& format);

// A connected camera. Disconnecting is destroying it; its preview goes with it.
class Camera {
public:
    virtual ~Camera() = default;
    // The live picture, a child of the widget given at connection, hidden until the caller
    // places and shows it.
    virtual QWidget* preview() const = 0;
    // Shows a new frame at most every intervalMs milliseconds; stopPreview keeps the last one.
    virtual void startPreview(int intervalMs) = 0;
    virtual void stopPreview() = 0;
    // The size of the frames in pixels; 0 × 0 while unknown.
    virtual int frameWidth() const = 0;
    virtual int frameHeight() const = 0;
    virtual std::vector<Format> formats() const = 0;
    // The index in formats() of the format in use, -1 when none of them is known to be.
    virtual int currentFormat() const = 0;
    // Switches to formats()[index]; false when the camera refuses it.
    virtual bool setFormat(int index) = 0;
    // The newest frame, taken without stopping the preview; a null image when none arrived
    // (the camera failed or delivers nothing).
    virtual QImage grabFrame() = 0;
};

enum class Status {
    Ok,
    NoCamera,      // no camera of that index
    CannotConnect, // the camera is there but cannot be used (busy, unplugged, refused)
};

struct Connected {
    Status status = Status::Ok;
    std::unique_ptr<Camera> camera; // set when status is Ok
};

class Backend {
public:
    virtual ~Backend() = default;
    // The cameras' names as the system gives them, in its order, at most maxCameras.
    virtual std::vector<QString> cameraNames() = 0;
    // Connects camera index (of cameraNames()), its preview made a child of parent.
    virtual Connected connect(int index, QWidget* parent) = 0;
};

// The backend in use: Qt Multimedia unless a test installed another.
Backend& backend();

// Makes backend() return replacement (not owned) until it is called with nullptr.
void setBackend(Backend* replacement);

} // namespace camera
