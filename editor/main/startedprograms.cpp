// Commands that hand work to programs outside the editor: the project's web pages in the
// browser, the tutorial, and unpacking a zip archive.
#include "tmainform.h"

#include "archiveunpack.h"
#include "codepage.h"
#include "dialogcomponent.h"
#include "launcher.h"
#include "messageboxes.h"
#include "paths.h"
#include "projectaddress.h"
#include "programfolder.h"
#include "projectlinks.h"

void TMainForm::openProjectLink(int n)
{
    if (const std::optional<std::string> link = projectlinks::linkTo(projectWebAddress, messageText(n)))
        platform::launcher().openDocument(*link);
}

void TMainForm::startTutorial()
{
    platform::launcher().startProgram(paths::join(platform::programFolder(), "Tutor"), {}, platform::programFolder());
}

void TMainForm::unzipArchive()
{
    auto* dialog = findChild<DialogComponent*>(QStringLiteral("OpenZipDialog"));
    dialog->initialDir = QString::fromStdString(codepage::toUtf8(lastFolders.page));
    dialog->fileName.clear();
    if (!dialog->execute(this))
        return;
    const std::string archive = codepage::fromUtf8(dialog->fileName.toStdString());
    lastFolders.page = paths::folderOf(archive);
    // The unpacking runs on while the author goes on; a missing unzip program does nothing.
    if (archiveunpack::startUnpacking(archive))
        messageBoxes().showMessageBox(messageText(513), MessageBoxes::modeOk, 1);
}
