#include "messageboxes.h"

#include "codepage.h"
#include "tovdlg.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class PlainMessageBoxes final : public MessageBoxes {
public:
    int showMessageBox(const std::string& text, int mode, int defaultButton) override
    {
        const QString message = QString::fromStdString(codepage::toUtf8(text));
        if (mode == modeNotice) {
            auto* notice = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationName(), message);
            notice->setAttribute(Qt::WA_DeleteOnClose);
            notice->setModal(false);
            notice->show();
            return 0;
        }
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), message);
        using Button = QMessageBox::StandardButton;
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
        return clicked == Button::Ok ? resultOk : resultCancel;
    }
};

MessageBoxes* replacementBoxes = nullptr;

} // namespace

int DialogMessageBoxes::showMessageBox(const std::string& text, int mode, int defaultButton)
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
