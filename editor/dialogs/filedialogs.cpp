/*
 * Asks the user for files through Qt's file dialogs, or through a replacement when one is set.
 * Callers reach the dialogs by fileDialogs(), which picks the implementation at each call, and
 * openOneFile builds on it to ask for a single file and keep track of the folder. Paths and names
 * are converted between the code page and QString on the way in and out.
 */
#include "filedialogs.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "paths.h"

#include <QApplication>
#include <QFileDialog>

namespace {

class PlainFileDialogs final : public FileDialogs {
public:
    std::vector<std::string> openFiles(const Request& request, bool several) override
    {
        QFileDialog dialog;
        prepare(dialog, request);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        std::vector<std::string> chosen;
        if (dialog.exec() == QDialog::Accepted)
            for (const QString& file : dialog.selectedFiles())
                chosen.push_back(codepage::fromQString(file));
        return chosen;
    }

    std::string saveFile(const Request& request) override
    {
        QFileDialog dialog;
        prepare(dialog, request);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return codepage::fromQString(dialog.selectedFiles().first());
    }

private:
    static void prepare(QFileDialog& dialog, const Request& request)
    {
        // The window flags are passed along because setParent without them would clear them and
        // embed the dialog in the active window as a child widget.
        dialog.setParent(QApplication::activeWindow(), dialog.windowFlags());
        dialog.setWindowTitle(request.dialog.title);
        dialog.setDirectory(codepage::toQString(request.folder));
        if (const QStringList filters = request.dialog.nameFilters(); !filters.isEmpty())
            dialog.setNameFilters(filters);
        if (!request.fileName.empty())
            dialog.selectFile(codepage::toQString(request.fileName));
    }
};

// Not owned: nothing here deletes it, so it must stay alive while it is set. Null selects the Qt
// dialogs again.
FileDialogs* replacementDialogs = nullptr;

} // namespace

FileDialogs& fileDialogs()
{
    static PlainFileDialogs plain;
    return replacementDialogs ? *replacementDialogs : plain;
}

void setFileDialogs(FileDialogs* replacement)
{
    replacementDialogs = replacement;
}

std::optional<std::string> openOneFile(const DialogComponent& dialog, std::string& folder)
{
    // The temporary request refers to dialog but copies folder, and it lives until openFiles
    // returns.
    const std::vector<std::string> chosen = fileDialogs().openFiles({dialog, folder, ""}, false);
    if (chosen.empty())
        return std::nullopt;
    folder = paths::withTrailingSeparator(paths::folderOf(chosen.front()));
    return chosen.front();
}
