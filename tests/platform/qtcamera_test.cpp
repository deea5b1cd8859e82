// The real camera backend. Most machines that run the tests have no camera: then only the
// refusals are checked and the live preview is skipped with its reason. With a V4L2 device
// (a webcam, or v4l2loopback fed by GStreamer's videotestsrc) the preview and a grab are
// checked for real.
#include "qtcamera.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(QtCamera, AskingForACameraThatIsNotThereGivesNoCamera)
{
    QWidget parent;
    camera::QtCameraBackend backend;
    const std::vector<QString> names = backend.cameraNames();
    EXPECT_LE(names.size(), static_cast<std::size_t>(camera::maxCameras));
    for (const int index : {-1, static_cast<int>(names.size()), camera::maxCameras}) {
        const camera::Connected connected = backend.connect(index, &parent);
        EXPECT_EQ(connected.status, camera::Status::NoCamera) << index;
        EXPECT_EQ(connected.camera, nullptr);
    }
}

TEST(QtCamera, AV4l2CameraShowsALivePreviewAndGivesAFrame)
{
    camera::QtCameraBackend backend;
    if (backend.cameraNames().empty())
        GTEST_SKIP() << "no video input on this machine: a V4L2 device (a webcam, or v4l2loopback with a "
                        "test source) is needed to check the live preview";
    QWidget parent;
    parent.resize(640, 480);
    camera::Connected connected = backend.connect(0, &parent);
    if (connected.status == camera::Status::CannotConnect)
        GTEST_SKIP() << "the first camera is there but cannot be used (busy or without a picture)";
    ASSERT_EQ(connected.status, camera::Status::Ok);
    camera::Camera& device = *connected.camera;
    EXPECT_EQ(device.preview()->parentWidget(), &parent);
    device.preview()->setGeometry(0, 0, 320, 240);
    device.preview()->show();
    parent.show();
    device.startPreview(66);
    QImage frame;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(frame = device.grabFrame()).isNull(); }, 10000)) << "a frame arrives";
    if (!frame.isNull() && device.frameWidth() > 0) {
        EXPECT_EQ(frame.size(), QSize(device.frameWidth(), device.frameHeight()));
    }
    device.stopPreview();
    connected.camera.reset();
    EXPECT_TRUE(parent.findChildren<QWidget*>().isEmpty()) << "the preview goes with the camera";
}

} // namespace
