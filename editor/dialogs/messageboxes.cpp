/*
 * Shows messages and questions through Qt message boxes, or through a replacement when one is set.
 * showMessageBox fetches the title and hands everything to the virtual show; the plain version
 * builds a box there and translates the clicked button into a result constant, while
 * DialogMessageBoxes forwards to its dialog.
 */
#include "messageboxes.h"

#include "codepage.h"
#include "tovdlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

class PlainMessageBoxes final : public MessageBoxes {
protected:
    int show(const std::string& title, const std::string& text, int mode, int defaultButton) override
    {
        const QString caption = QString::fromStdString(codepage::toUtf8(title));
        const QString message = QString::fromStdString(codepage::toUtf8(text));
        if (mode == modeNotice) {
            // A notice does not block and outlives this call, so it is created on the heap and
            // deletes itself when closed.
            auto* notice = new QMessageBox(QMessageBox::NoIcon, caption, message);
            notice->setAttribute(Qt::WA_DeleteOnClose);
            notice->setModal(false);
            notice->show();
            return 0;
        }
        QMessageBox box(QMessageBox::NoIcon, caption, message);
        using Button = QMessageBox::StandardButton;
        // The order matters: modeYesNo takes the first two rows, and defaultButton counts these
        // rows from 1.
        const std::pair<Button, int> buttons[] = {
            {Button::Yes, resultYes}, {Button::No, resultNo}, {Button::Cancel, resultCancel}};
        if (mode == modeYesNoCancel || mode == modeYesNo) {
            const int count = mode == modeYesNoCancel ? 3 : 2;
            for (int i = 0; i < count; ++i)
                box.addButton(buttons[i].first);
            // With modeYesNo, 2 makes No the default; 0 or 3 is out of range and leaves the choice
            // to Qt.
            if (defaultButton >= 1 && defaultButton <= count)
                box.setDefaultButton(buttons[defaultButton - 1].first);
        } else {
            box.addButton(Button::Ok);
        }
        const int clicked = box.exec();
        for (const auto& [button, result] : buttons)
            if (clicked == button)
                return result;
        return clicked == Button::Ok ? resultOk : resultCancel;
    }
};

MessageBoxes* replacementBoxes = nullptr;
// Becomes null by itself when the dialog is destroyed, so messageTitle then falls back to the
// application name.
QPointer<QWidget> messageDialog;

} // namespace

int MessageBoxes::showMessageBox(const std::string& text, int mode, int defaultButton)
{
    return show(messageTitle(), text, mode, defaultButton);
}

int DialogMessageBoxes::show(const std::string&, const std::string& text, int mode, int defaultButton)
{
    return dialog.showMessageBox(text, mode, defaultButton);
}

MessageBoxes& messageBoxes()
{
    static PlainMessageBoxes plain;
    return replacementBoxes ? *replacementBoxes : plain;
}

void setMessageBoxes(MessageBoxes* replacement)
{
    replacementBoxes = replacement;
}

std::string messageTitle()
{
    const QString caption = messageDialog ? messageDialog->windowTitle() : QString();
    return codepage::fromQString(caption.isEmpty() ? QApplication::applicationName() : caption);
}

void setMessageDialog(QWidget* dialog)
{
    messageDialog = dialog;
}
