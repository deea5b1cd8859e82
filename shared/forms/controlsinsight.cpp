#include "controlsinsight.h"

#include "tzcolorbtn.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

namespace {

bool pressed(const QWidget& control)
{
    return qobject_cast<const QPushButton*>(&control) || qobject_cast<const QToolButton*>(&control)
           || qobject_cast<const TzColorBtn*>(&control);
}

// Whether the widget is a box that scrolls what it shows itself: a list, a tree, a table, a text box.
bool scrollingBox(const QWidget& widget)
{
    return qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QTextEdit*>(&widget)
           || qobject_cast<const QPlainTextEdit*>(&widget);
}

// Whether the widget is a control a user presses or reads: a label only where it shows something.
bool control(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget)
           || qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget)
           || qobject_cast<const QMenuBar*>(&widget) || scrollingBox(widget);
}

// Whether the widget is a control of the kinds, where it lies in the scrolled content of a panel
// of the window or not.
bool ofKinds(const QWidget& widget, Controls kinds, bool scrolledContent)
{
    switch (kinds) {
    case Controls::pressed:
        return pressed(widget) && !scrolledContent;
    case Controls::reached:
        return (pressed(widget) || qobject_cast<const QAbstractItemView*>(&widget)) && !scrolledContent;
    case Controls::fixed:
        return control(widget) && !scrollingBox(widget) && !scrolledContent;
    case Controls::scrolled:
        return control(widget) && (scrollingBox(widget) || scrolledContent);
    case Controls::all:
        break;
    }
    return control(widget);
}

// Whether the control lies on a tool bar (the bars are kept clear as bars) or in another control
// (the edit box of a drop-down, a list's cell editor).
bool onBarOrInControl(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* above = widget.parentWidget(); above && above != &window; above = above->parentWidget())
        if (qobject_cast<const QToolBar*>(above) || control(*above))
            return true;
    return false;
}

bool inScrolledContent(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* above = widget.parentWidget(); above && above != &window; above = above->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(above))
            return true;
    return false;
}

// The window's own controls of the kinds that are not hidden in it.
std::vector<const QWidget*> controlsOf(const QWidget& window, Controls kinds)
{
    std::vector<const QWidget*> controls;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (widget->window() == &window && widget->isVisibleTo(&window) && !onBarOrInControl(*widget, window)
            && ofKinds(*widget, kinds, inScrolledContent(*widget, window)))
            controls.push_back(widget);
    return controls;
}

// Whether a row of a list, a tree or a table shows something in one of its cells (a grid keeps
// empty rows to type in, which another window may cover as any empty part of a window).
bool showsSomething(const QModelIndex& row)
{
    const QAbstractItemModel& model = *row.model();
    for (int column = 0; column < model.columnCount(row.parent()); ++column) {
        const QModelIndex cell = row.siblingAtColumn(column);
        if (!model.data(cell, Qt::DisplayRole).toString().isEmpty() || model.data(cell, Qt::DecorationRole).isValid())
            return true;
    }
    return false;
}

// The rows that show something in a list's or a tree's viewport, across its width, from its top
// left: none for an empty list.
QRect rowsShown(const QAbstractItemView& view)
{
    const QWidget& viewport = *view.viewport();
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    QRect rows;
    for (QModelIndex row = view.indexAt(QPoint(0, 0)); row.isValid();
         row = tree ? tree->indexBelow(row) : row.siblingAtRow(row.row() + 1)) {
        const QRect place = view.visualRect(row);
        if (place.top() >= viewport.height())
            break;
        if (showsSomething(row))
            rows |= QRect(0, place.top(), viewport.width(), place.height());
    }
    return (rows & viewport.rect()).translated(viewport.pos());
}

// What the control shows, from its top left: a list its rows, any other control the whole of it.
QRect shownPart(const QWidget& control)
{
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&control))
        return rowsShown(*view);
    return control.rect();
}

// The part of the control its panels leave in sight (a scroll area shows its content in its
// viewport), from the window's top left.
QRect partLaidOut(const QWidget& control, const QWidget& window)
{
    const QPoint corner = control.mapTo(&window, QPoint(0, 0));
    QRect part = shownPart(control).translated(corner);
    for (const QWidget* above = control.parentWidget(); above && above != &window; above = above->parentWidget())
        part &= QRect(above->mapTo(&window, QPoint(0, 0)), above->size());
    return part & window.rect();
}

} // namespace

std::vector<const QWidget*> controlsInSight(const QWidget& window, Controls kinds)
{
    std::vector<const QWidget*> controls;
    if (!window.isVisible())
        return controls;
    for (const QWidget* control : controlsOf(window, kinds))
        if (!controlOnScreen(*control).isEmpty())
            controls.push_back(control);
    return controls;
}

std::vector<QRect> controlsLaidOut(const QWidget& window, Controls kinds)
{
    // A window not shown yet is laid out as showing it would.
    if (QLayout* layout = window.layout(); layout && !window.isVisible())
        layout->activate();
    std::vector<QRect> places;
    for (const QWidget* control : controlsOf(window, kinds))
        if (const QRect place = partLaidOut(*control, window); !place.isEmpty())
            places.push_back(place);
    return places;
}

QRect controlOnScreen(const QWidget& control)
{
    // Only the part its panels and its window leave in sight is seen.
    return (control.visibleRegion().boundingRect() & shownPart(control)).translated(control.mapToGlobal(QPoint(0, 0)));
}
