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
        QStringList list;
        for (const std::string& argument : arguments)
            list << QString::fromStdString(codepage::toUtf8(argument));
        return QProcess::startDetached(nativeText(program), list,
                                       workingFolder.empty() ? QString() : nativeText(workingFolder));
    }
};

Launcher* replacementLauncher = nullptr;

} // namespace

Launcher& launcher()
{
    static SystemLauncher system;
    return replacementLauncher ? *replacementLauncher : system;
}

void setLauncher(Launcher* replacement)
{
    replacementLauncher = replacement;
}

} // namespace platform
