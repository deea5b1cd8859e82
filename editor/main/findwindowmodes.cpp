// The find window in find or replace mode, Find next from the main window, and the paste command
// that serves the find window's two boxes before the page.
#include "tmainform.h"

#include "showontop.h"
#include "tmdichild.h"
#include "tovfind.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The find window's box that holds the focus, by name (an editable combo box's own edit counts
// as the box); nullptr for any other control.
QWidget* focusedFindWindowBox(const QWidget& window)
{
    for (QWidget* focused = window.focusWidget(); focused; focused = focused->parentWidget()) {
        if (focused->objectName() == QLatin1String("FindString") || focused->objectName() == QLatin1String("ReplaceTextCB"))
            return focused;
        if (!qobject_cast<QLineEdit*>(focused))
            return nullptr;
    }
    return nullptr;
}

} // namespace

void TMainForm::showFindWindow(bool replace)
{
    auto* window = qobject_cast<TovFind*>(forms.ovFind);
    if (!window)
        return;
    window->switchLayout(replace);
    showOnTop(*window);
    window->FindString->setFocus();
}

void TMainForm::findNext()
{
    auto* window = qobject_cast<TovFind*>(forms.ovFind);
    if (!window)
        return;
    showOnTop(*window);
    // While the active page plays, the window is disabled and has nothing to show.
    if (window->isEnabled())
        window->showNextHit();
}

void TMainForm::PasteMainCall()
{
    QWidget* window = forms.ovFind;
    if (window && QApplication::activeWindow() == window) {
        QWidget* box = focusedFindWindowBox(*window);
        const QString text = QGuiApplication::clipboard()->text();
        if (auto* list = qobject_cast<QComboBox*>(box))
            list->setCurrentText(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->setText(text);
        return;
    }
    if (TMDIChild* page = pages ? pages->activePage() : nullptr)
        page->pasteIntoPage();
}
