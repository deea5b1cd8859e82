// Commands that hand work to programs outside the editor: the project's web pages in the
// browser, the tutorial, and unpacking a zip archive; and the message when a document or link
// could not be opened.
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

namespace {

// Language texts of the messages when a document or link is not opened.
constexpr int noProgramForFileText = 568;
constexpr int noBrowserText = 569;
constexpr int programFailedText = 570;
constexpr int noOpenerText = 571;
constexpr int noProjectAddressText = 572;
// Language texts of a zip package unpacked, or not.
constexpr int unpackedText = 513;
constexpr int notUnpackedText = 576;

// A link or a page of HTML: what a web browser opens.
bool isWebPage(const std::string& pathOrLink)
{
    const std::string extension = codepage::lowerCase(paths::extension(pathOrLink));
    return platform::isLink(pathOrLink) || extension == ".htm" || extension == ".html";
}

} // namespace

void TMainForm::openProjectLink(int n)
{
    const std::optional<std::string> link = projectlinks::linkTo(projectWebAddress, messageText(n));
    if (link)
        platform::launcher().openDocument(*link);
    else if (projectWebAddress.empty())
        messageBoxes().showMessageBox(messageText(noProjectAddressText), MessageBoxes::modeOk, 1);
    else
        showOpenFailure(messageText(n), platform::OpenFailure::ProgramFailed);
}

void TMainForm::showOpenFailure(const std::string& pathOrLink, platform::OpenFailure failure)
{
    int text = programFailedText;
    if (failure == platform::OpenFailure::NoOpener)
        text = noOpenerText;
    else if (failure == platform::OpenFailure::NoProgram)
        text = isWebPage(pathOrLink) ? noBrowserText : noProgramForFileText;
    messageBoxes().showMessageBox(messageText(text) + "\r\n" + pathOrLink, MessageBoxes::modeOk, 1);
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
    // The author waits for the end, so that the message tells how it went.
    const platform::RunResult result = archiveunpack::unpack(archive);
    if (result.ok())
        messageBoxes().showMessageBox(messageText(unpackedText), MessageBoxes::modeOk, 1);
    else
        messageBoxes().showMessageBox(messageText(notUnpackedText) + "\r\n" + archive + "\r\n" + archiveunpack::failureReason(result),
                                      MessageBoxes::modeOk, 1);
}
