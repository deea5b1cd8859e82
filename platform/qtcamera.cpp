/*
 * Connects a Qt camera to a video sink and keeps just the newest frame the sink delivers. A timer
 * hands that frame to the preview widget at the caller's interval, while a grab converts it on
 * demand, so neither waits for the camera. The backend looks a camera up by its place in the
 * system's device list, builds it, and returns it only if no error has shown by then. The preview
 * widget is also the context of the signal connections, which ties them to its thread and its
 * lifetime.
 */
#include "qtcamera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

namespace camera {
namespace {

// Paints the frame it was given last, scaled to its own size; black before the first.
class PreviewWidget final : public QWidget {
public:
    // paintEvent covers the whole widget, so Qt need not clear the background before each frame.
    explicit PreviewWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    // update() only schedules a paint: frames given before the next paint replace each other and
    // the last one is shown.
    void showFrame(QImage frame)
    {
        picture = std::move(frame);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (picture.isNull())
            painter.fillRect(rect(), Qt::black);
        else
            painter.drawImage(rect(), picture);
    }

private:
    QImage picture;
};

Format formatOf(const QCameraFormat& format)
{
    QString pixels = QVideoFrameFormat::pixelFormatToString(format.pixelFormat());
    // Leaves the bare pixel name, as in NV12 for Format_NV12.
    pixels.remove(QStringLiteral("Format_"));
    return {format.resolution().width(), format.resolution().height(), format.minFrameRate(), format.maxFrameRate(),
            pixels.toStdString()};
}

// The format a connection starts with: the largest picture up to 640 × 480 that can come at
// about 15 frames a second (a photograph needs no more, and the form shows it twice side by
// side); else the smallest picture.
int startingFormat(const QList<QCameraFormat>& formats)
{
    constexpr float previewRate = 15;
    const auto area = [&](qsizetype i) { return formats[i].resolution().width() * formats[i].resolution().height(); };
    int best = -1;
    for (qsizetype i = 0; i < formats.size(); ++i) {
        const QSize size = formats[i].resolution();
        const bool fits = size.width() <= 640 && size.height() <= 480 && formats[i].maxFrameRate() >= previewRate;
        // Strictly larger, so the first of several formats with equal areas wins.
        if (fits && (best < 0 || area(i) > area(best)))
            best = static_cast<int>(i);
    }
    if (best >= 0)
        return best;
    for (qsizetype i = 0; i < formats.size(); ++i)
        if (best < 0 || area(i) < area(best))
            best = static_cast<int>(i);
    return best;
}

class QtCamera final : public Camera {
public:
    // The connections are made before the camera starts, so that early frames and errors are not
    // missed. They end with the preview widget, even when its parent destroys it first.
    QtCamera(const QCameraDevice& device, QWidget* parent)
        : input(device), cameraFormats(device.videoFormats()), previewWidget(new PreviewWidget(parent))
    {
        previewWidget->hide();
        session.setCamera(&input);
        session.setVideoSink(&sink);
        // Frames may arrive on the decoder's thread; the preview widget takes them in its own.
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, previewWidget,
                         [this](const QVideoFrame& frame) { newest = frame; });
        QObject::connect(&input, &QCamera::errorOccurred, previewWidget, [this] { failed = true; });
        QObject::connect(&refresh, &QTimer::timeout, previewWidget, [this] { previewWidget->showFrame(newest.toImage()); });
        // A camera that lists no formats gives -1, which setFormat refuses: formatIndex stays -1
        // and the camera runs with the format Qt gives it.
        setFormat(startingFormat(cameraFormats));
        input.start();
    }

    // The timer and the camera stop and the session lets go of both ends before the widget is
    // deleted. If the parent already destroyed the widget, the QPointer is null and the delete
    // does nothing.
    ~QtCamera() override
    {
        refresh.stop();
        input.stop();
        session.setVideoSink(nullptr);
        session.setCamera(nullptr);
        delete previewWidget;
    }

    // An error that was signalled counts for good, since failed is never cleared, even if
    // input.error() later reads NoError.
    bool usable() const { return !failed && input.error() == QCamera::NoError; }

    QWidget* preview() const override { return previewWidget; }

    void startPreview(int intervalMs) override { refresh.start(intervalMs); }

    void stopPreview() override { refresh.stop(); }

    int frameWidth() const override { return frameSize().width(); }
    int frameHeight() const override { return frameSize().height(); }

    std::vector<Format> formats() const override
    {
        std::vector<Format> all;
        for (const QCameraFormat& format : cameraFormats)
            all.push_back(formatOf(format));
        return all;
    }

    int currentFormat() const override { return formatIndex; }

    bool setFormat(int index) override
    {
        if (index < 0 || index >= cameraFormats.size())
            return false;
        input.setCameraFormat(cameraFormats[index]);
        formatIndex = index;
        // The kept frame has the old format's size; dropping it makes grabs empty until a frame
        // arrives after the change.
        newest = QVideoFrame();
        return true;
    }

    QImage grabFrame() override
    {
        // After an error the newest frame would be a stale picture, so an empty image is returned
        // instead.
        if (!usable())
            return {};
        return newest.toImage();
    }

private:
    // The chosen format tells the size before any frame has come; without one, the newest frame
    // tells it, and 0 × 0 stands for not known yet.
    QSize frameSize() const
    {
        if (formatIndex >= 0)
            return cameraFormats[formatIndex].resolution();
        return newest.isValid() ? newest.size() : QSize(0, 0);
    }

    QCamera input;
    QMediaCaptureSession session;
    QVideoSink sink;
    QList<QCameraFormat> cameraFormats;
    QPointer<PreviewWidget> previewWidget; // may go with its parent before the camera does
    QTimer refresh;
    QVideoFrame newest;
    int formatIndex = -1;
    bool failed = false;
};

} // namespace

std::vector<QString> QtCameraBackend::cameraNames()
{
    // Names keep the order of the device list, so a name's position is the index connect() takes,
    // as long as the list has not changed in between.
    std::vector<QString> names;
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (names.size() == static_cast<std::size_t>(maxCameras))
            break;
        names.push_back(device.description());
    }
    return names;
}

Connected QtCameraBackend::connect(int index, QWidget* parent)
{
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (index < 0 || index >= maxCameras || index >= devices.size())
        return {Status::NoCamera, nullptr};
    auto camera = std::make_unique<QtCamera>(devices[index], parent);
    // Catches errors raised up to now; the camera and its hidden widget are then destroyed on
    // return. A later error shows as empty grabs.
    if (!camera->usable())
        return {Status::CannotConnect, nullptr};
    return {Status::Ok, std::move(camera)};
}

} // namespace camera
