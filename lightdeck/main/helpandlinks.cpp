// Help and the other things the Help menu opens: the help page of the window in front, the
// project's web pages, the tutorial; and the user's desktop folder.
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

void TMainForm::HelpExecute()
{
    const QWidget* active = QApplication::activeWindow();
    const std::string topic = helptopics::lightdeckTopicFor(active ? active->objectName().toStdString() : "");
    if (!helppages::open(topic))
        showMessage(messageText(handovertexts::fileNotFound));
}

std::string TMainForm::specialFolderPath(int kind) const
{
    if (kind != desktopFolderKind)
        return {};
    const std::string desktop =
        codepage::fromUtf8(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString());
    return desktop.size() > 1 && paths::isSeparator(desktop.back()) ? desktop.substr(0, desktop.size() - 1) : desktop;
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
