/*
 * Shows the program's messages and password prompts through a replaceable interface. Callers go
 * through messageBoxes(), which returns the installed replacement or else a plain Qt version. Both
 * implementations here share passwordDialog, and text is converted between the program's code page
 * and UTF-8 at the Qt border.
 */
#include "messageboxes.h"

#include "codepage.h"
#include "tovdlg.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

std::optional<std::string> passwordDialog(const std::string& prompt)
{
    bool entered = false;
    const QString typed = QInputDialog::getText(nullptr, QApplication::applicationName(),
                                                QString::fromStdString(codepage::toUtf8(prompt)), QLineEdit::Password,
                                                QString(), &entered);
    // Cancel gives nullopt, while an empty entry confirmed with OK gives an empty string, so
    // callers can tell them apart.
    if (!entered)
        return std::nullopt;
    return codepage::fromUtf8(typed.toStdString());
}

class PlainMessageBoxes final : public MessageBoxes {
public:
    int showMessageBox(const std::string& text, int mode, int defaultButton) override
    {
        const QString message = QString::fromStdString(codepage::toUtf8(text));
        if (mode == modeNotice) {
            // The notice does not block: it lives on the heap, deletes itself when closed, and the
            // caller gets 0 at once.
            auto* notice = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationName(), message);
            notice->setAttribute(Qt::WA_DeleteOnClose);
            notice->setModal(false);
            notice->show();
            return 0;
        }
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), message);
        using Button = QMessageBox::StandardButton;
        // The order matters: yes/no takes the first two entries, and defaultButton counts from 1,
        // so 2 means No. A number out of range sets no default.
        const std::pair<Button, int> buttons[] = {
            {Button::Yes, resultYes}, {Button::No, resultNo}, {Button::Cancel, resultCancel}};
        if (mode == modeYesNoCancel || mode == modeYesNo) {
            const int count = mode == modeYesNoCancel ? 3 : 2;
            for (int i = 0; i < count; ++i)
                box.addButton(buttons[i].first);
            if (defaultButton >= 1 && defaultButton <= count)
                box.setDefaultButton(buttons[defaultButton - 1].first);
        } else {
            box.addButton(Button::Ok);
        }
        const int clicked = box.exec();
        for (const auto& [button, result] : buttons)
            if (clicked == button)
                return result;
        // Any outcome other than the listed buttons and OK counts as cancel.
        return clicked == Button::Ok ? resultOk : resultCancel;
    }

    std::optional<std::string> askPassword(const std::string& prompt) override { return passwordDialog(prompt); }
};

MessageBoxes* replacementBoxes = nullptr;

} // namespace

int DialogMessageBoxes::showMessageBox(const std::string& text, int mode, int defaultButton)
{
    return dialog.showMessageBox(text, mode, defaultButton);
}

std::optional<std::string> DialogMessageBoxes::askPassword(const std::string& prompt)
{
    return passwordDialog(prompt);
}

MessageBoxes& messageBoxes()
{
    static PlainMessageBoxes plain;
    return replacementBoxes ? *replacementBoxes : plain;
}

// Only the pointer is stored, so the replacement must outlive its use; nullptr brings the plain
// boxes back.
void setMessageBoxes(MessageBoxes* replacement)
{
    replacementBoxes = replacement;
}
