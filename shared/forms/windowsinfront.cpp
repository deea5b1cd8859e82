#include "windowsinfront.h"

#include "applicationfilter.h"
#include "onceonscreen.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace windowsinfront {
namespace {

class FrontOnShow final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = qobject_cast<QWidget*>(watched);
            // Once the window manager has mapped the window: a request before that is dropped, and a
            // busy window manager may map it long after the show, below the window that had the focus.
            if (window && window->isWindow() && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip)
                onceOnScreen(*window, [window] { bringForward(*window); });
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
