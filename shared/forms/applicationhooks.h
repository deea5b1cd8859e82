#pragma once
// What a windowed program sets over all its windows: the pause before a hint wakes, and a look at
// every key press before the window in front sees it (keys such as F1 that act everywhere).

#include <QObject>

#include <functional>

class QKeyEvent;

// The application's style becomes one whose hints wake after the given pause.
void setHintPause(int milliseconds);

// Offers every key press of the application to handle first while it lives; a press handle takes
// (returns true for) goes no further.
class ApplicationKeyHook final : public QObject {
public:
    explicit ApplicationKeyHook(std::function<bool(const QKeyEvent&)> handle);
    ~ApplicationKeyHook() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QKeyEvent&)> handle;
};
