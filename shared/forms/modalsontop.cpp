#include "modalsontop.h"

#include "applicationfilter.h"
#include "onceonscreen.h"
#include "ownedwindows.h"
#include "stackingorder.h"
#include "x11above.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace modalsontop {
namespace {

constexpr const char* keptAboveProperty = "keptAboveWhileModal";

bool staysOnTop(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

class OnTopWhenModal final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() || (event->type() != QEvent::Show && event->type() != QEvent::Hide))
            return QObject::eventFilter(watched, event);
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow())
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Show && window->isModal()) {
            // The show event comes before the window is mapped, with the state the window manager
            // stacks it by. A window that keeps its own stacking is left as it is.
            if (!staysOnTop(*window) && !window->windowFlags().testFlag(Qt::WindowStaysOnBottomHint)
                && platform::x11KeepAboveWhenMapped(window->winId(), true))
                window->setProperty(keptAboveProperty, true);
            modalShown(*window);
            // A window manager may keep the focus where the author last pressed, which the modal
            // window blocks: the keys would go nowhere.
            onceOnScreen(*window, [window] {
                if (window->isVisible())
                    window->activateWindow();
            });
        } else if (event->type() == QEvent::Hide) {
            if (window->property(keptAboveProperty).toBool()) {
                // A form shown modally once may be shown again without a modal question.
                platform::x11KeepAboveWhenMapped(window->winId(), false);
                window->setProperty(keptAboveProperty, QVariant());
            }
            modalHidden(*window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void modalShown(QWidget& modal)
    {
        forgetGone();
        if (modals.empty())
            lowerTheWindowsKeptAbove(modal);
        modals.emplace_back(&modal);
    }

    void modalHidden(QWidget& window)
    {
        const auto shown = std::find(modals.begin(), modals.end(), &window);
        if (shown == modals.end())
            return;
        modals.erase(shown);
        forgetGone();
        if (modals.empty())
            keepTheLoweredAbove();
    }

    void forgetGone()
    {
        modals.erase(std::remove(modals.begin(), modals.end(), nullptr), modals.end());
    }

    // The program's other windows on the screen that stay on top (its tool windows), for now not.
    void lowerTheWindowsKeptAbove(const QWidget& modal)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &modal && window->isVisible() && !window->isModal() && staysOnTop(*window))
                lowered.emplace_back(window);
        keepAbove(false);
    }

    void keepTheLoweredAbove()
    {
        keepAbove(true);
        lowered.clear();
    }

    // The lowered windows still shown kept above or not, from the bottom up, so that they keep the
    // order they have.
    void keepAbove(bool above) const
    {
        std::vector<QWidget*> shown;
        for (const QPointer<QWidget>& window : lowered)
            if (window && window->isVisible())
                shown.push_back(window);
        for (QWidget* window : inStackingOrder(shown))
            platform::x11KeepAboveNow(window->winId(), above);
    }

    std::vector<QPointer<QWidget>> modals;
    std::vector<QPointer<QWidget>> lowered;
};

} // namespace

void install()
{
    installApplicationFilter<OnTopWhenModal>();
    // A modal window is stacked with the windows the window manager knows as its owner's.
    ownedwindows::install();
}

} // namespace modalsontop
