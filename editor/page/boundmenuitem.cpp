#include "boundmenuitem.h"

#include <QAction>
#include <QMenu>

QAction* addBoundItem(QMenu* menu, const char* name, QAction* action)
{
    auto* item = new QAction(QString::fromLatin1(name), menu);
    item->setObjectName(QString::fromLatin1(name));
    item->setProperty(boundActionProperty, QVariant::fromValue(static_cast<QObject*>(action)));
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
    // The shortcut shows after a tab, as the menu shows an own shortcut, but stays the action's.
    // Anything else that sets the item's caption (a language line) is put back at once.
    const auto follow = [item, action] {
        QString caption = action->text();
        if (!action->shortcut().isEmpty())
            caption += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
        if (item->text() != caption)
            item->setText(caption);
        if (item->isEnabled() != action->isEnabled())
            item->setEnabled(action->isEnabled());
        if (item->isVisible() != action->isVisible())
            item->setVisible(action->isVisible());
        if (item->isCheckable() != action->isCheckable())
            item->setCheckable(action->isCheckable());
        if (item->isChecked() != action->isChecked())
            item->setChecked(action->isChecked());
    };
    QObject::connect(action, &QAction::changed, item, follow);
    QObject::connect(action, &QAction::toggled, item, follow);
    QObject::connect(item, &QAction::changed, item, follow);
    follow();
    menu->addAction(item);
    return item;
}
