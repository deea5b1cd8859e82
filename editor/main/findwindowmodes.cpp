// The find window in find or replace mode, and the paste command that serves the find window's
// two boxes before the page.
#include "tmainform.h"

#include "codepage.h"
#include "showontop.h"
#include "tmdichild.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The replace controls make room for themselves by moving these down.
const char* const findWindowMovedControls[] = {"MatchCase",  "SearchWhich", "SearchExtent",
                                               "FindButton", "WholeWords",  "SearchWhichLabel"};
const char* const findWindowReplaceControls[] = {"ReplaceLabel", "ReplaceTextCB", "ReplaceButton", "ReplaceAllB"};
constexpr int replaceRowHeight = 20;

QWidget* findWindowControl(const QWidget& window, const char* name)
{
    return window.findChild<QWidget*>(QString::fromLatin1(name));
}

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
    QWidget* window = forms.ovFind;
    if (!window)
        return;
    const QWidget* label = findWindowControl(*window, "ReplaceLabel");
    const bool replacing = label && !label->isHidden();
    if (replacing != replace) {
        const int by = replace ? replaceRowHeight : -replaceRowHeight;
        for (const char* name : findWindowMovedControls)
            if (QWidget* control = findWindowControl(*window, name))
                control->move(control->x(), control->y() + by);
        window->resize(window->width(), window->height() + by);
        window->setWindowTitle(QString::fromStdString(codepage::toUtf8(messageText(replace ? 425 : 424))));
    }
    for (const char* name : findWindowReplaceControls)
        if (QWidget* control = findWindowControl(*window, name))
            control->setVisible(replace);
    showOnTop(*window);
    if (QWidget* box = findWindowControl(*window, "FindString"))
        box->setFocus();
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
