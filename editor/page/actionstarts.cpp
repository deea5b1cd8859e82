/*
 * An application-wide event filter that calls start for a press or key aimed at the page or a
 * widget inside it, before the target handles the event.
 */
#include "actionstarts.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

ActionStarts::ActionStarts(QWidget& page, std::function<void()> start) : page(page), start(std::move(start))
{
    qApp->installEventFilter(this);
}

ActionStarts::~ActionStarts()
{
    qApp->removeEventFilter(this);
}

bool ActionStarts::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    // A key that is a shortcut (Ctrl+S, Ctrl+W) reaches the focused control as this alone.
    case QEvent::ShortcutOverride:
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget == &page || page.isAncestorOf(widget))
                start();
        }
        break;
    default: break;
    }
    // False passes the event on: the filter only observes and takes nothing from the controls.
    return false;
}
