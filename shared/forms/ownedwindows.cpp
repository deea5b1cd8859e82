/*
 * A filter sees a top-level window's show event, waits through onceOnScreen, then goes through the
 * application's visible windows and names the shown one as owner of those that belong to it.
 */
#include "ownedwindows.h"

#include "applicationfilter.h"
#include "onceonscreen.h"
#include "x11owner.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ownedwindows {
namespace {

class OwnedNamedAgain final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            auto* owner = static_cast<QWidget*>(watched);
            onceOnScreen(*owner, [owner] { nameOwnedAgain(*owner); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void nameOwnedAgain(const QWidget& owner)
    {
        // The parent can be a widget inside the owner, so its window() is compared: a dialog whose
        // parent is a button of the main window counts too.
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window != &owner && window->isVisible() && window->parentWidget()
                && window->parentWidget()->window() == &owner)
                platform::x11NameOwnerAgain(window->winId(), owner.winId());
    }
};

} // namespace

void install()
{
    installApplicationFilter<OwnedNamedAgain>();
}

} // namespace ownedwindows
