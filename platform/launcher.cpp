#include "launcher.h"

#include "codepage.h"
#include "paths.h"

#include <QProcess>
#include <QStringList>

namespace platform {
namespace {

bool isLink(const std::string& text)
{
    const auto scheme = text.find("://");
    return scheme != std::string::npos && scheme > 0
        && text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+.-") >= scheme;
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

class SystemLauncher final : public Launcher {
public:
    bool openDocument(const std::string& pathOrLink) override
    {
        const QString target = isLink(pathOrLink) ? QString::fromStdString(codepage::toUtf8(pathOrLink))
                                                  : nativeText(pathOrLink);
        return QProcess::startDetached(QStringLiteral("xdg-open"), {target});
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
