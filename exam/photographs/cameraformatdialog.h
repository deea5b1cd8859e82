#pragma once
// The chooser of a camera's own formats: what a capture driver's video format dialog was to
// the photograph window. A list of the formats with the one in use selected, OK and Cancel.
//
// Every chooser is shown through one seam, setModalHook, so tests pick a format (or cancel)
// while it is on screen.

#include "camera.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QListWidget;

class CameraFormatDialog : public QDialog {
    Q_OBJECT
public:
    CameraFormatDialog(QWidget* parent, const std::vector<camera::Format>& formats, int current, const QString& title);

    // The index of the chosen format, nothing when the chooser was cancelled.
    static std::optional<int> choose(QWidget* parent, const std::vector<camera::Format>& formats, int current,
                                     const QString& title);

    // Called with the chooser once it is on screen; a hook that leaves it open has it cancelled.
    // An empty function removes the hook.
    static void setModalHook(std::function<void(CameraFormatDialog&)> hook);

    QListWidget* Formats;
};
