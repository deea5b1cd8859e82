#include "dialogcomponent.h"

#include <QDir>
#include <QFileDialog>

namespace {

std::function<bool(DialogComponent&)>& executeHook()
{
    static std::function<bool(DialogComponent&)> hook;
    return hook;
}

} // namespace

DialogComponent::DialogComponent(Kind kind, const QString& name, QObject* parent)
    : QObject(parent), dialogKind(kind)
{
    setObjectName(name);
}

QStringList DialogComponent::nameFilters() const
{
    QStringList filters;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

bool DialogComponent::execute(QWidget* parent)
{
    if (executeHook())
        return executeHook()(*this);
    QFileDialog dialog(parent, title, initialDir);
    dialog.setAcceptMode(dialogKind == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(dialogKind == Kind::Save ? QFileDialog::AnyFile
                       : multiSelect           ? QFileDialog::ExistingFiles
                                               : QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters());
    dialog.setDefaultSuffix(defaultExt);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    if (!fileName.isEmpty())
        dialog.selectFile(QDir(initialDir).filePath(fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileNames = dialog.selectedFiles();
    fileName = fileNames.constFirst();
    return true;
}

void DialogComponent::setExecuteHook(std::function<bool(DialogComponent&)> hook)
{
    executeHook() = std::move(hook);
}
