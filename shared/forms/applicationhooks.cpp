/*
 * Changes behaviour application-wide through a proxy style that answers one hint itself and an
 * event filter that lives as long as its object.
 */
#include "applicationhooks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>

namespace {

class HintPauseStyle final : public QProxyStyle {
public:
    explicit HintPauseStyle(int milliseconds) : pause(milliseconds) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return pause;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    int pause;
};

} // namespace

void setHintPause(int milliseconds)
{
    // The application takes ownership of the style and deletes it when another is set.
    QApplication::setStyle(new HintPauseStyle(milliseconds));
}

ApplicationKeyHook::ApplicationKeyHook(std::function<bool(const QKeyEvent&)> handler) : handle(std::move(handler))
{
    qApp->installEventFilter(this);
}

ApplicationKeyHook::~ApplicationKeyHook()
{
    qApp->removeEventFilter(this);
}

bool ApplicationKeyHook::eventFilter(QObject* watched, QEvent* event)
{
    // A press that a widget ignores is sent on to its parent and passes here again, so handle may
    // see one press several times.
    if (event->type() == QEvent::KeyPress && handle(*static_cast<QKeyEvent*>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}
