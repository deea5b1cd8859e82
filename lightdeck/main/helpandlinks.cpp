// Help and the other things the Help menu opens: the help page of the window in front, the
// project's web pages, the tutorial; and the user's folders.
#include "tmainform.h"

#include "codepage.h"
#include "handovertexts.h"
#include "helppages.h"
#include "helptopics.h"
#include "launcher.h"
#include "paths.h"
#include "programfolder.h"
#include "projectlinks.h"

#include <QApplication>
#include <QStandardPaths>

#include <filesystem>

void TMainForm::HelpExecute()
{
    const QWidget* active = QApplication::activeWindow();
    const std::string topic = helptopics::lightdeckTopicFor(active ? active->objectName().toStdString() : "");
    if (!helppages::open(topic))
        showMessage(messageText(handovertexts::fileNotFound));
}

namespace {

// A folder of the user's, without a trailing separator.
std::string userLocation(QStandardPaths::StandardLocation location)
{
    const std::string folder = codepage::fromUtf8(QStandardPaths::writableLocation(location).toStdString());
    return folder.size() > 1 && paths::isSeparator(folder.back()) ? folder.substr(0, folder.size() - 1) : folder;
}

bool existsAsFolder(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(paths::nativePath(path), error);
}

} // namespace

std::string TMainForm::specialFolderPath(int kind) const
{
    return kind == desktopFolderKind ? userLocation(QStandardPaths::DesktopLocation) : std::string();
}

std::string TMainForm::proposedFolder(const std::string& remembered) const
{
    // Many desktops have no desktop folder: a name proposed there could not be saved.
    for (const std::string& folder : {remembered, specialFolderPath(desktopFolderKind),
                                      userLocation(QStandardPaths::DocumentsLocation)})
        if (existsAsFolder(folder))
            return folder;
    return userLocation(QStandardPaths::HomeLocation);
}

void TMainForm::openProjectLink(int n)
{
    if (const std::optional<std::string> link = projectlinks::linkTo(projectAddress, messageText(n)))
        platform::launcher().openDocument(*link);
}

void TMainForm::startTutorial()
{
    platform::launcher().startProgram(paths::join(platform::programFolder(), "Tutor"), {}, platform::programFolder());
}
