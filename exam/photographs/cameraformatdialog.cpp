/*
 * Shows a list of formats and hands back the row picked. choose puts the dialog on the stack and
 * blocks in exec until it is accepted or rejected; a hook, if set, is queued beforehand and acts
 * on the open dialog from inside that wait.
 */
#include "cameraformatdialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

std::function<void(CameraFormatDialog&)>& formatDialogHook()
{
    static std::function<void(CameraFormatDialog&)> hook;
    return hook;
}

} // namespace

CameraFormatDialog::CameraFormatDialog(QWidget* parent, const std::vector<camera::Format>& formats, int current,
                                       const QString& title)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CameraFormatDialog"));
    setWindowTitle(title);
    Formats = new QListWidget(this);
    Formats->setObjectName(QStringLiteral("Formats"));
    for (const camera::Format& format : formats)
        Formats->addItem(QString::fromStdString(camera::describe(format)));
    Formats->setCurrentRow(current);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Formats, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Formats);
    column->addWidget(buttons);
}

std::optional<int> CameraFormatDialog::choose(QWidget* parent, const std::vector<camera::Format>& formats,
                                              int current, const QString& title)
{
    CameraFormatDialog dialog(parent, formats, current, title);
    // The timer can fire only once exec runs its event loop. With dialog as its context, the call
    // is dropped if the dialog goes first.
    if (formatDialogHook())
        QTimer::singleShot(0, &dialog, [&dialog] {
            // A copy, so the hook may call setModalHook without destroying the function that is
            // running.
            const auto hook = formatDialogHook();
            hook(dialog);
            // Otherwise exec would go on waiting for a user.
            if (dialog.isVisible())
                dialog.reject();
        });
    // An accepted dialog with no current row, as with an empty list, also gives nothing.
    if (dialog.exec() != Accepted || dialog.Formats->currentRow() < 0)
        return std::nullopt;
    return dialog.Formats->currentRow();
}

void CameraFormatDialog::setModalHook(std::function<void(CameraFormatDialog&)> hook)
{
    formatDialogHook() = std::move(hook);
}
