/*
 * Replaces the media backend with one whose devices play nothing: commands are logged and change a
 * mode, and the test plays the part of the media. The caller owns each opened device, while the
 * backend keeps a plain pointer to the latest sound and the latest movie, through which
 * finishPlaying(), deliverFrameSize(), failVideo() and setVideoPosition() reach them. Devices
 * refer back to the backend and its log, so it must outlive them.
 */
#include "fakemediabackend.h"

#include <QPointer>
#include <QWidget>

// Play, stop and seek as both fake devices record them.
template <typename Interface>
class RecordingTransport : public Interface {
public:
    explicit RecordingTransport(std::vector<std::string>& commands) : commands(commands) {}

    media::Mode mode() const override { return currentMode; }

    media::Status play() override
    {
        commands.push_back("play");
        currentMode = media::Mode::Playing;
        return media::Status::Ok;
    }

    media::Status stop() override
    {
        commands.push_back("stop");
        currentMode = media::Mode::Stopped;
        return media::Status::Ok;
    }

    // Only logged: neither the mode nor a movie's reported position changes.
    media::Status seek(std::uint32_t position) override
    {
        commands.push_back("seek " + std::to_string(position));
        return media::Status::Ok;
    }

    // Public so that finishPlaying() can stop a device without a "stop" entry, as media that ends
    // by itself would.
    media::Mode currentMode = media::Mode::Stopped;

private:
    // The backend's own list, shared by all its devices, so entries of several devices interleave
    // in the order of the calls.
    std::vector<std::string>& commands;
};

class FakeMediaBackend::Device final : public RecordingTransport<media::Device> {
public:
    explicit Device(FakeMediaBackend& backend)
        : RecordingTransport(backend.commands)
        , backend(backend)
    {
    }

    ~Device() override
    {
        backend.commands.push_back("close");
        // A newer device may have been opened before this one closes. The check keeps the pointer
        // to the newer one; without it, closing the old device would make the backend lose track
        // of it.
        if (backend.current == this)
            backend.current = nullptr;
    }

private:
    FakeMediaBackend& backend;
};

class FakeMediaBackend::VideoDevice final : public RecordingTransport<media::VideoDevice> {
public:
    VideoDevice(FakeMediaBackend& backend, QWidget* parent)
        : RecordingTransport(backend.commands)
        , backend(backend)
        , widget(new QWidget(parent))
    {
        // Without this a plain child widget paints no background of its own, and the grey set
        // below would not show.
        widget->setAutoFillBackground(true);
        QPalette colours = widget->palette();
        colours.setColor(QPalette::Window, QColor(60, 60, 60));
        widget->setPalette(colours);
        widget->hide();
    }

    ~VideoDevice() override
    {
        backend.commands.push_back("close");
        if (backend.currentVideo == this)
            backend.currentVideo = nullptr;
        // The parent may have deleted the widget first; the QPointer is then null and this does
        // nothing.
        delete widget;
    }

    QWidget* output() const override { return widget; }
    int frameWidth() const override { return width; }
    int frameHeight() const override { return height; }
    int playBarHeight() const override { return FakeMediaBackend::playBarHeight; }
    std::int64_t position() const override { return at; }
    std::int64_t length() const override { return total; }
    void onFrameSize(std::function<void()> known) override { frameSizeKnown = std::move(known); }
    void onFailure(std::function<void()> failed) override { playFailed = std::move(failed); }

    int width = 0;
    int height = 0;
    std::int64_t at = 0;
    std::int64_t total = 0;
    std::function<void()> frameSizeKnown;
    std::function<void()> playFailed;

private:
    FakeMediaBackend& backend;
    QPointer<QWidget> widget;
};

FakeMediaBackend::FakeMediaBackend()
{
    media::setBackend(this);
}

FakeMediaBackend::~FakeMediaBackend()
{
    media::setBackend(nullptr);
}

media::Opened FakeMediaBackend::open(std::string_view path)
{
    // Logged before the look-up, so a refused path appears in the log as well, with no "close" to
    // follow.
    commands.push_back("open " + std::string(path));
    if (const auto found = refused.find(std::string(path)); found != refused.end())
        return {found->second, nullptr};
    auto device = std::make_unique<Device>(*this);
    current = device.get();
    return {media::Status::Ok, std::move(device)};
}

void FakeMediaBackend::refuse(const std::string& path, media::Status status)
{
    // Holds for sounds and movies alike, matches the path exactly, and a second call for a path
    // replaces its status.
    refused[path] = status;
}

void FakeMediaBackend::finishPlaying()
{
    // A stopped device stays as it is. No callback is made, so the program learns of the end by
    // asking for mode().
    if (current && current->currentMode == media::Mode::Playing)
        current->currentMode = media::Mode::Stopped;
}

media::OpenedVideo FakeMediaBackend::openVideo(std::string_view path, QWidget* parent)
{
    commands.push_back("open video " + std::string(path));
    if (const auto found = refused.find(std::string(path)); found != refused.end())
        return {found->second, nullptr};
    auto device = std::make_unique<VideoDevice>(*this, parent);
    currentVideo = device.get();
    return {media::Status::Ok, std::move(device)};
}

void FakeMediaBackend::deliverFrameSize(int width, int height)
{
    if (!currentVideo)
        return;
    // Both sizes are stored before the callback, so a receiver that reads frameWidth() and
    // frameHeight() gets the new values.
    currentVideo->width = width;
    currentVideo->height = height;
    if (currentVideo->frameSizeKnown)
        currentVideo->frameSizeKnown();
}

void FakeMediaBackend::failVideo()
{
    // The mode is left alone: a movie that was playing still reports Playing when the receiver
    // runs.
    if (currentVideo && currentVideo->playFailed)
        currentVideo->playFailed();
}

void FakeMediaBackend::setVideoPosition(std::int64_t position, std::int64_t length)
{
    if (!currentVideo)
        return;
    // Takes effect silently; the program sees the new values the next time it asks.
    currentVideo->at = position;
    currentVideo->total = length;
}

QWidget* FakeMediaBackend::videoOutput() const
{
    return currentVideo ? currentVideo->output() : nullptr;
}
