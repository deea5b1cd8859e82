#include "windowsinfront.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace windowsinfront {
namespace {

class FrontOnShow final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = qobject_cast<QWidget*>(watched);
            if (window && window->isWindow() && window->windowType() != Qt::Popup
                && window->windowType() != Qt::ToolTip)
                // After the show has reached the window system: a request before the window is
                // mapped is dropped.
                QTimer::singleShot(0, window, [window] { bringForward(*window); });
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
    static QPointer<FrontOnShow> installed; // goes with the application
    if (installed || !qApp)
        return;
    installed = new FrontOnShow;
    installed->setParent(qApp);
    qApp->installEventFilter(installed);
}

} // namespace windowsinfront
