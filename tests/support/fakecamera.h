#pragma once
// A camera backend for tests (CI has no camera): the cameras it names, a connection that
// succeeds or is refused, and frames that are the test's picture or nothing. Its preview is a
// label showing that picture. It records which cameras were connected and what the preview did.

#include "camera.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

class FakeCamera final : public camera::Backend {
public:
    // Installs itself as the camera backend for its lifetime.
    FakeCamera();
    ~FakeCamera() override;

    std::vector<QString> cameraNames() override { return names; }
    camera::Connected connect(int index, QWidget* parent) override;

    std::vector<QString> names{QStringLiteral("Fake camera")};
    std::vector<camera::Format> formats{{320, 240, 5, 30, "YUYV"}, {160, 120, 5, 30, "YUYV"}};
    bool refuseConnection = false;
    // What a grab gives: a null image delivers nothing.
    QImage frame;

    // "connect 0", "preview 66", "stop preview", "format 1", "disconnect", in order.
    std::vector<std::string> commands;

private:
    class Camera;
};
