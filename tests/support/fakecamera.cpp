/*
 * Stands in for the camera library's backend: connect() hands out a Camera that writes what is
 * done to it into the backend's command list and reads its picture and formats from there. Each
 * Camera refers back to its FakeCamera, which must therefore outlive it.
 */
#include "fakecamera.h"

#include <QLabel>
#include <QPointer>

class FakeCamera::Camera final : public camera::Camera {
public:
    Camera(FakeCamera& backend, QWidget* parent) : backend(backend), label(new QLabel(parent))
    {
        label->setScaledContents(true);
        label->hide();
    }

    ~Camera() override
    {
        backend.commands.push_back("disconnect");
        // The label's parent may have deleted it already; the QPointer is then null and the delete
        // does nothing.
        delete label;
    }

    QWidget* preview() const override { return label; }
    // The interval is only logged: no timer runs, so a frame changed later shows up after the next
    // call.
    void startPreview(int intervalMs) override
    {
        backend.commands.push_back("preview " + std::to_string(intervalMs));
        label->setPixmap(QPixmap::fromImage(backend.frame));
    }
    void stopPreview() override { backend.commands.push_back("stop preview"); }
    int frameWidth() const override { return backend.formats.empty() ? 0 : backend.formats[index].width; }
    int frameHeight() const override { return backend.formats.empty() ? 0 : backend.formats[index].height; }
    std::vector<camera::Format> formats() const override { return backend.formats; }
    int currentFormat() const override { return backend.formats.empty() ? -1 : static_cast<int>(index); }

    bool setFormat(int chosen) override
    {
        // A refused choice leaves the current format and the log untouched. With the two default
        // formats, 1 selects 160 by 120 and 2 is refused.
        if (chosen < 0 || static_cast<std::size_t>(chosen) >= backend.formats.size())
            return false;
        backend.commands.push_back("format " + std::to_string(chosen));
        index = static_cast<std::size_t>(chosen);
        return true;
    }

    QImage grabFrame() override { return backend.frame; }

private:
    FakeCamera& backend;
    QPointer<QLabel> label;
    std::size_t index = 0;
};

FakeCamera::FakeCamera()
{
    camera::setBackend(this);
}

FakeCamera::~FakeCamera()
{
    camera::setBackend(nullptr);
}

camera::Connected FakeCamera::connect(int index, QWidget* parent)
{
    // Logged before the checks, so failed attempts are on record too.
    commands.push_back("connect " + std::to_string(index));
    if (index < 0 || static_cast<std::size_t>(index) >= names.size())
        return {camera::Status::NoCamera, nullptr};
    if (refuseConnection)
        return {camera::Status::CannotConnect, nullptr};
    return {camera::Status::Ok, std::make_unique<Camera>(*this, parent)};
}
