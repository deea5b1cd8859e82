/*
 * Puts one event filter on a dialog and its controls, so that a closing key ends the dialog before
 * the focused control sees it.
 */
#include "okcancelkeys.h"

#include <QDialog>
#include <QKeyEvent>

namespace okcancelkeys {

namespace {

class KeyPreview final : public QObject {
public:
    // The dialog is the parent, so it deletes the filter with itself.
    explicit KeyPreview(QDialog& dialog) : QObject(&dialog), dialog(dialog) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            dialog.done(1);
            return true;
        }
        if (key->text() == QLatin1String("c") || key->text() == QLatin1String("C")) {
            dialog.done(2);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog& dialog;
};

} // namespace

void install(QDialog& dialog)
{
    auto* preview = new KeyPreview(dialog);
    dialog.installEventFilter(preview);
    // The search goes through nested children too; a control added after this is not watched.
    for (QWidget* control : dialog.findChildren<QWidget*>())
        control->installEventFilter(preview);
}

} // namespace okcancelkeys
