/*
 * Collects captions by a depth-first walk over a tree of Qt objects. One object can match several
 * of the casts in walk(), and each match hands its texts to add(), which cleans them and appends
 * them to captions. The walk then goes on to the object's children, so captions end up in the
 * order met.
 */
#include "captionwalk.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

void CaptionWalk::walk(QObject& object)
{
    // A menu's or tool bar's action can be reached both through the widget showing it and through
    // its owner. The set makes the second meeting a no-op and ends any loop.
    if (!visited.insert(&object).second)
        return;
    if (!object.objectName().isEmpty())
        names.insert(object.objectName().toStdString());
    if (auto* action = qobject_cast<QAction*>(&object)) {
        add(*action, action->text());
        // An action's hint is its text until one is given.
        if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
            add(*action, action->toolTip());
    }
    if (auto* menu = qobject_cast<QMenu*>(&object))
        add(*menu, menu->title());
    if (auto* widget = qobject_cast<QWidget*>(&object)) {
        // An action shown by a widget may belong to another object, so the children alone could
        // miss it.
        for (QAction* action : widget->actions())
            walk(*action);
        if (widget->isWindow() || widget->property("vclKind").toString() == QLatin1String("tabsheet"))
            add(*widget, widget->windowTitle());
        add(*widget, widget->toolTip());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&object))
        add(*button, button->text());
    if (auto* label = qobject_cast<QLabel*>(&object))
        add(*label, label->text());
    if (auto* group = qobject_cast<QGroupBox*>(&object))
        add(*group, group->title());
    if (auto* combo = qobject_cast<QComboBox*>(&object))
        for (int i = 0; i < combo->count(); ++i)
            add(*combo, combo->itemText(i));
    if (auto* tabs = qobject_cast<QTabBar*>(&object))
        for (int i = 0; i < tabs->count(); ++i)
            add(*tabs, tabs->tabText(i));
    if (auto* tabs = qobject_cast<QTabWidget*>(&object))
        for (int i = 0; i < tabs->count(); ++i)
            add(*tabs, tabs->tabText(i));
    // A column without a header item gives null and is passed over.
    if (auto* grid = qobject_cast<QTableWidget*>(&object))
        for (int column = 0; column < grid->columnCount(); ++column)
            if (const QTableWidgetItem* header = grid->horizontalHeaderItem(column))
                add(*grid, header->text());
    for (QObject* child : object.children())
        walk(*child);
}

void CaptionWalk::add(const QObject& control, QString text)
{
    // "&File" is kept as "File". Text of blanks alone is dropped, but other text keeps its outer
    // spaces.
    text.remove(QLatin1Char('&'));
    if (!text.trimmed().isEmpty())
        captions.push_back({control.objectName().toStdString() + " (" + control.metaObject()->className() + ")",
                            text.toStdString()});
}
