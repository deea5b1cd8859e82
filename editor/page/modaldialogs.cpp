/*
 * Runs modal dialogs through an object that can be replaced, with Qt's own dialogs as the default.
 * Folder and file names are converted to UTF-8 on the way to Qt and back on the way out.
 */
#include "modaldialogs.h"

#include "codepage.h"
#include "dialogcomponent.h"

#include <QDialog>
#include <QFileDialog>

namespace {

QString shown(const std::string& text)
{
    return QString::fromStdString(codepage::toUtf8(text));
}

std::string stored(const QString& text)
{
    return codepage::fromUtf8(text.toStdString());
}

QString filterOf(const DialogComponent& dialog)
{
    return dialog.nameFilters().join(QStringLiteral(";;"));
}

class QtModalDialogs final : public ModalDialogs {
public:
    std::string saveFileName(const DialogComponent& dialog, const std::string& folder) override
    {
        return stored(QFileDialog::getSaveFileName(nullptr, dialog.title, shown(folder), filterOf(dialog)));
    }

    std::vector<std::string> openFileNames(const DialogComponent& dialog, const std::string& folder) override
    {
        std::vector<std::string> files;
        // Cancelling gives an empty list, and so no files.
        for (const QString& file : QFileDialog::getOpenFileNames(nullptr, dialog.title, shown(folder), filterOf(dialog)))
            files.push_back(stored(file));
        return files;
    }

    int showModal(QDialog& form) override { return form.exec(); }
};

QtModalDialogs qtDialogs;
ModalDialogs* installed = nullptr;

} // namespace

ModalDialogs& modalDialogs()
{
    return installed ? *installed : qtDialogs;
}

// The pointer is kept without ownership: replacement must live as long as it is installed, and
// null brings Qt's dialogs back.
void setModalDialogs(ModalDialogs* replacement)
{
    installed = replacement;
}
