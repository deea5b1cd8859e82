#include "buttonsinsight.h"

#include "tzcolorbtn.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>
#include <QToolBar>
#include <QWidget>

namespace {

// Whether the button is one pressed to act (push, tool and colour buttons): the check boxes and
// radio buttons of a window may lie under another, where the screen is too small for all.
bool pressed(const QAbstractButton& button)
{
    return qobject_cast<const QPushButton*>(&button) || qobject_cast<const QToolButton*>(&button)
           || qobject_cast<const TzColorBtn*>(&button);
}

// Whether the button lies on a tool bar or in the scrolled content of a panel of the window.
bool inBarOrScrolled(const QWidget& button, const QWidget& window)
{
    for (const QWidget* above = button.parentWidget(); above && above != &window; above = above->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(above) || qobject_cast<const QToolBar*>(above))
            return true;
    return false;
}

// The window's own pressed buttons that are not hidden in it, on no tool bar and in no scrolled panel.
std::vector<const QAbstractButton*> buttonsOf(const QWidget& window)
{
    std::vector<const QAbstractButton*> buttons;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (pressed(*button) && button->window() == &window && button->isVisibleTo(&window)
            && !inBarOrScrolled(*button, window))
            buttons.push_back(button);
    return buttons;
}

} // namespace

std::vector<const QAbstractButton*> buttonsInSight(const QWidget& window)
{
    std::vector<const QAbstractButton*> buttons;
    if (!window.isVisible())
        return buttons;
    for (const QAbstractButton* button : buttonsOf(window))
        if (!buttonOnScreen(*button).isEmpty())
            buttons.push_back(button);
    return buttons;
}

std::vector<QRect> buttonsLaidOut(const QWidget& window)
{
    // A window not shown yet is laid out as showing it would.
    if (QLayout* layout = window.layout(); layout && !window.isVisible())
        layout->activate();
    std::vector<QRect> places;
    for (const QAbstractButton* button : buttonsOf(window))
        if (const QRect place = QRect(button->mapTo(&window, QPoint(0, 0)), button->size()) & window.rect(); !place.isEmpty())
            places.push_back(place);
    return places;
}

QRect buttonOnScreen(const QAbstractButton& button)
{
    // Only the part its panels and its window leave in sight is seen.
    return button.visibleRegion().boundingRect().translated(button.mapToGlobal(QPoint(0, 0)));
}
