#include "modalsontop.h"

#include "applicationfilter.h"
#include "x11above.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace modalsontop {
namespace {

constexpr const char* keptAboveProperty = "keptAboveWhileModal";

class OnTopWhenModal final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() || (event->type() != QEvent::Show && event->type() != QEvent::Hide))
            return QObject::eventFilter(watched, event);
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow())
            return QObject::eventFilter(watched, event);
        const Qt::WindowFlags flags = window->windowFlags();
        // The show event comes before the window is mapped, with the state the window manager
        // stacks it by. A window that keeps its own stacking is left as it is.
        if (event->type() == QEvent::Show && window->isModal() && !flags.testFlag(Qt::WindowStaysOnTopHint)
            && !flags.testFlag(Qt::WindowStaysOnBottomHint)) {
            if (platform::x11KeepAboveWhenMapped(window->winId(), true))
                window->setProperty(keptAboveProperty, true);
        } else if (event->type() == QEvent::Hide && window->property(keptAboveProperty).toBool()) {
            // A form shown modally once may be shown again without a modal question.
            platform::x11KeepAboveWhenMapped(window->winId(), false);
            window->setProperty(keptAboveProperty, QVariant());
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void install()
{
    installApplicationFilter<OnTopWhenModal>();
}

} // namespace modalsontop
