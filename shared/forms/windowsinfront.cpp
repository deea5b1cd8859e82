#include "windowsinfront.h"

#include "applicationfilter.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace windowsinfront {
namespace {

constexpr const char* awaitedProperty = "comesToTheFrontWhenExposed";

class FrontOnShow final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = qobject_cast<QWidget*>(watched);
            if (window && window->isWindow() && window->windowType() != Qt::Popup
                && window->windowType() != Qt::ToolTip)
                window->setProperty(awaitedProperty, true);
        } else if (event->type() == QEvent::Expose) {
            // Once the window manager has mapped the window: a request before that is dropped, and
            // a busy window manager may map it long after the show, below the window that had the
            // focus.
            auto* surface = qobject_cast<QWindow*>(watched);
            QWidget* window = surface && surface->isExposed() ? QWidget::find(surface->winId()) : nullptr;
            if (window && window->property(awaitedProperty).toBool()) {
                window->setProperty(awaitedProperty, false);
                QTimer::singleShot(0, window, [window] { bringForward(*window); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void bringForward(QWidget& window)
    {
        if (!window.isVisible())
            return;
        window.raise();
        if (qobject_cast<QDialog*>(&window))
            window.activateWindow();
    }
};

} // namespace

void install()
{
    installApplicationFilter<FrontOnShow>();
}

} // namespace windowsinfront
