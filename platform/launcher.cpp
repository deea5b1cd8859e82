#include "launcher.h"

#include "codepage.h"
#include "paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

namespace platform {
namespace {

// xdg-open's exit code when no program opens the document (for a link: no browser).
constexpr int noMethodAvailable = 3;
// An opener that fails does so at once; one that ends later ran the program it started (a browser
// started without a desktop runs until it is closed), whose exit says nothing of the opening.
constexpr qint64 failureWindowMilliseconds = 20000;

OpenFailureHandler& failureHandler()
{
    static OpenFailureHandler handler;
    return handler;
}

// The openers watched for failures that have not ended yet.
int watchedOpeners = 0;

QString nativeText(const std::string& path)
{
    return QString::fromStdString(paths::nativePath(path).string());
}

QStringList argumentList(const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(codepage::toUtf8(argument));
    return list;
}

// Runs xdg-open for one document and tells the failure handler when it fails. Its output goes where
// the program's goes (no pipe the program it starts could stall on); it belongs to the application,
// so it is stopped, not the program it started, when the application ends first.
void watchOpener(const std::string& pathOrLink, const QString& target)
{
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer running;
    running.start();
    ++watchedOpeners;
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, pathOrLink, running](int exitCode, QProcess::ExitStatus status) {
                         --watchedOpeners;
                         opener->deleteLater();
                         if ((status == QProcess::NormalExit && exitCode == 0)
                             || running.elapsed() > failureWindowMilliseconds)
                             return;
                         reportOpenFailure(pathOrLink, status == QProcess::NormalExit && exitCode == noMethodAvailable
                                                           ? OpenFailure::NoProgram
                                                           : OpenFailure::ProgramFailed);
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, pathOrLink](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        --watchedOpeners;
        opener->deleteLater();
        reportOpenFailure(pathOrLink, OpenFailure::NoOpener);
    });
    opener->start(QStringLiteral("xdg-open"), {target});
}

class SystemLauncher final : public Launcher {
public:
    bool openDocument(const std::string& pathOrLink) override
    {
        const QString target = isLink(pathOrLink) ? QString::fromStdString(codepage::toUtf8(pathOrLink))
                                                  : nativeText(pathOrLink);
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
            reportOpenFailure(pathOrLink, OpenFailure::NoOpener);
            return false;
        }
        // Nobody to tell (or no event loop to hear the opener end): it runs on by itself.
        if (!failureHandler() || !QCoreApplication::instance())
            return QProcess::startDetached(QStringLiteral("xdg-open"), {target});
        watchOpener(pathOrLink, target);
        return true;
    }

    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder) override
    {
        return QProcess::startDetached(nativeText(program), argumentList(arguments),
                                       workingFolder.empty() ? QString() : nativeText(workingFolder));
    }

    RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& workingFolder) override
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (!workingFolder.empty())
            process.setWorkingDirectory(nativeText(workingFolder));
        process.start(nativeText(program), argumentList(arguments));
        if (!process.waitForStarted(-1))
            return {false, -1, process.errorString().toStdString()};
        process.waitForFinished(-1);
        if (process.exitStatus() != QProcess::NormalExit)
            return {true, -1, process.errorString().toStdString()};
        const std::string output = process.readAll().trimmed().toStdString();
        return {true, process.exitCode(), process.exitCode() == 0 ? std::string() : output};
    }
};

Launcher* replacementLauncher = nullptr;

} // namespace

bool isLink(const std::string& text)
{
    const auto scheme = text.find("://");
    return scheme != std::string::npos && scheme > 0
        && text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+.-") >= scheme;
}

void waitForOpeners(int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (watchedOpeners > 0 && waited.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

void setOpenFailureHandler(OpenFailureHandler handler)
{
    failureHandler() = std::move(handler);
}

void reportOpenFailure(const std::string& pathOrLink, OpenFailure failure)
{
    if (failureHandler())
        failureHandler()(pathOrLink, failure);
}

bool openNativeDocument(const std::string& nativeName)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromUtf8(nativeName)});
}

Launcher& systemLauncher()
{
    static SystemLauncher system;
    return system;
}

Launcher& launcher()
{
    return replacementLauncher ? *replacementLauncher : systemLauncher();
}

void setLauncher(Launcher* replacement)
{
    replacementLauncher = replacement;
}

} // namespace platform
