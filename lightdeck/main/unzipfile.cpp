// A zip package unpacked into its own folder; the author waits for the end and learns how it went.
#include "tmainform.h"

#include "archiveunpack.h"
#include "codepage.h"
#include "dialogcomponent.h"
#include "handovertexts.h"
#include "paths.h"
#include "textoperations.h"

#include <QApplication>

void TMainForm::UnZipFile()
{
    OpenZipDialog->initialDir = codepage::toQString(model.lastSetFolder);
    OpenZipDialog->fileName.clear();
    if (!OpenZipDialog->execute(this))
        return;
    const std::string archive = codepage::fromQString(OpenZipDialog->fileName);
    model.lastSetFolder = paths::folderOf(archive);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const platform::RunResult result = archiveunpack::unpack(archive);
    QApplication::restoreOverrideCursor();
    if (result.ok())
        showMessage(messageText(handovertexts::unpacked));
    else
        showMessage(messageText(handovertexts::notUnpacked) + crLf + archive + crLf + archiveunpack::failureReason(result));
}
