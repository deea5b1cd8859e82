#include "ownshortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace {

// Whether the action stands in the window: on one of its widgets, or in a menu that does.
bool placedIn(const QAction& action, const QWidget& window, int depth = 0)
{
    for (QObject* place : action.associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(place)) {
            if (depth < 8 && placedIn(*menu->menuAction(), window, depth + 1))
                return true;
        } else if (auto* widget = qobject_cast<QWidget*>(place); widget && widget->window() == &window) {
            return true;
        }
    }
    return false;
}

// The window's own enabled action whose shortcut is the key; nullptr when none is.
QAction* ownActionFor(const QWidget& window, const QKeyEvent& key)
{
    const QKeySequence pressed(key.keyCombination());
    for (QAction* action : window.findChildren<QAction*>())
        if (action->isEnabled() && action->isVisible() && action->shortcuts().contains(pressed)
            && placedIn(*action, window))
            return action;
    return nullptr;
}

// Sees the key events that the window's focused control left unanswered, as they pass up to the
// window: the override first (accepted, the shortcuts of no window are asked), then the press.
class OwnShortcuts final : public QObject {
public:
    explicit OwnShortcuts(QWidget& window) : QObject(&window), window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
            return false;
        QAction* action = ownActionFor(window, *static_cast<QKeyEvent*>(event));
        if (!action)
            return false;
        event->accept();
        if (event->type() == QEvent::KeyPress)
            action->trigger();
        return true;
    }

private:
    QWidget& window;
};

} // namespace

void giveOwnShortcutsPrecedence(QWidget& toolWindow)
{
    toolWindow.installEventFilter(new OwnShortcuts(toolWindow));
}
