#include "launcher.h"

#include "clock.h"
#include "codepage.h"
#include "paths.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

// xdg-open's exit code when no program opens the document (for a link: no browser).
constexpr int noMethodAvailable = 3;
// An opener that fails does so within seconds (a browser that cannot start may take five to say
// so); one that ends later ran the program it started (a browser started without a desktop runs
// until it is closed), whose exit says nothing of the opening.
constexpr std::int64_t failureWindowMilliseconds = 20000;

OpenFailureHandler& failureHandler()
{
    static OpenFailureHandler handler;
    return handler;
}

// An opener watched for failures that has not ended yet, and when it started (platform clock).
struct WatchedOpener {
    QPointer<QProcess> process;
    std::int64_t startedAt = 0;
};

std::vector<WatchedOpener>& watchedOpeners()
{
    static std::vector<WatchedOpener> openers;
    return openers;
}

// Openers still running when their program's end came: they have started what they open, which
// goes on after the program. Kept, never destroyed, as destroying one would stop it; the list
// itself outlives the program's static objects, so the openers stay held to the very end.
std::vector<QProcess*>& releasedOpeners()
{
    static auto* openers = new std::vector<QProcess*>;
    return *openers;
}

void forgetOpener(QProcess* opener)
{
    std::erase_if(watchedOpeners(), [opener](const WatchedOpener& watched) { return watched.process == opener; });
    opener->deleteLater();
}

bool withinFailureWindow(std::int64_t startedAt)
{
    return clock().elapsedMs() - startedAt <= failureWindowMilliseconds;
}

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
    const std::int64_t startedAt = clock().elapsedMs();
    watchedOpeners().push_back({opener, startedAt});
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, pathOrLink, startedAt](int exitCode, QProcess::ExitStatus status) {
                         forgetOpener(opener);
                         if ((status == QProcess::NormalExit && exitCode == 0) || !withinFailureWindow(startedAt))
                             return;
                         reportOpenFailure(pathOrLink, status == QProcess::NormalExit && exitCode == noMethodAvailable
                                                           ? OpenFailure::NoProgram
                                                           : OpenFailure::ProgramFailed);
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, pathOrLink](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        forgetOpener(opener);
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

void waitForOpeners()
{
    const auto awaited = [] {
        return std::any_of(watchedOpeners().begin(), watchedOpeners().end(),
                           [](const WatchedOpener& watched) { return withinFailureWindow(watched.startedAt); });
    };
    while (awaited()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    for (const WatchedOpener& watched : watchedOpeners()) {
        if (!watched.process)
            continue;
        watched.process->disconnect();
        watched.process->setParent(nullptr);
        releasedOpeners().push_back(watched.process);
    }
    watchedOpeners().clear();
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
