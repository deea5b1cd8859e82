#pragma once
// The real camera: Qt Multimedia's video inputs (V4L2 devices through GStreamer). Frames arrive
// in a video sink; the preview widget paints the newest one at the preview rate, and a grab
// converts the newest one. A camera that reports an error delivers no frames from then on.

#include "camera.h"

namespace camera {

class QtCameraBackend final : public Backend {
public:
    std::vector<QString> cameraNames() override;
    Connected connect(int index, QWidget* parent) override;
};

} // namespace camera
