/*
 * Runs a step through a zero timer, either straight away or after an event filter on the window's
 * surface sees it exposed.
 */
#include "onceonscreen.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// Waits for the first expose of the window's surface, then goes.
class ExposeWatch final : public QObject {
public:
    ExposeWatch(QWidget& window, QWindow& surface, std::function<void()> step) : QObject(&window), step(std::move(step))
    {
        surface.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            // A further expose before the deferred delete would otherwise post the step again,
            // already moved from.
            watched->removeEventFilter(this);
            // The parent is the window: as the timer's context, it drops the step if destroyed
            // first.
            QTimer::singleShot(0, parent(), std::move(step));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> step;
};

} // namespace

void onceOnScreen(QWidget& window, std::function<void()> step)
{
    window.winId(); // the surface, made as showing makes it
    QWindow* surface = window.windowHandle();
    if (!surface || surface->isExposed())
        QTimer::singleShot(0, &window, std::move(step));
    else
        new ExposeWatch(window, *surface, std::move(step));
}
