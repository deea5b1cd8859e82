/*
 * Exchanges the bar in the main window's menu place while keeping the replaced one alive; the
 * QPointers turn null when a bar or its page is destroyed meanwhile.
 */
#include "menubarswap.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

MenuBarSwap::MenuBarSwap(QMainWindow& mainWindow)
    : window(mainWindow), own(qobject_cast<QMenuBar*>(mainWindow.menuWidget())), shown(own)
{
}

void MenuBarSwap::show(QMenuBar* bar, QWidget* owner)
{
    QMenuBar* wanted = bar ? bar : own.data();
    if (wanted == shown)
        return;
    // The window would delete the bar it replaces: the layout lets it go first.
    window.layout()->setMenuBar(nullptr);
    if (shown) {
        shown->hide();
        if (shown != own) {
            // With its page gone nothing else would delete the bar.
            if (shownOwner)
                shown->setParent(shownOwner);
            else
                shown->deleteLater();
        }
    }
    shown = wanted;
    shownOwner = bar ? owner : nullptr;
    if (wanted) {
        window.setMenuWidget(wanted);
        wanted->show();
    }
}
