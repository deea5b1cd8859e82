#include "controlsinsight.h"

#include "tzcolorbtn.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace {

bool pressed(const QWidget& control)
{
    return qobject_cast<const QPushButton*>(&control) || qobject_cast<const QToolButton*>(&control)
           || qobject_cast<const TzColorBtn*>(&control);
}

// Whether the widget is a control a user presses or reads: a label only where it shows something.
bool control(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget)
           || qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget)
           || qobject_cast<const QMenuBar*>(&widget);
}

// Whether the control lies on a tool bar, in the scrolled content of a panel of the window, or in
// another control (the edit box of a drop-down).
bool inBarScrolledOrControl(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* above = widget.parentWidget(); above && above != &window; above = above->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(above) || qobject_cast<const QToolBar*>(above) || control(*above))
            return true;
    return false;
}

// The window's own controls of the kinds that are not hidden in it, on no tool bar and in no
// scrolled panel.
std::vector<const QWidget*> controlsOf(const QWidget& window, Controls kinds)
{
    std::vector<const QWidget*> controls;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if ((kinds == Controls::pressed ? pressed(*widget) : control(*widget)) && widget->window() == &window
            && widget->isVisibleTo(&window) && !inBarScrolledOrControl(*widget, window))
            controls.push_back(widget);
    return controls;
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
        if (const QRect place = QRect(control->mapTo(&window, QPoint(0, 0)), control->size()) & window.rect(); !place.isEmpty())
            places.push_back(place);
    return places;
}

QRect controlOnScreen(const QWidget& control)
{
    // Only the part its panels and its window leave in sight is seen.
    return control.visibleRegion().boundingRect().translated(control.mapToGlobal(QPoint(0, 0)));
}
