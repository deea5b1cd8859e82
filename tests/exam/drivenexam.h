#pragma once
// The exam program as a process, offscreen, on per-user folders of its own, driven by the widget
// driver's steps (WIDGETDRIVER_FOLDER names the folder of its plugin): the folders made, the
// program started, and the driver's report read back.

#include "registry.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class DrivenExam {
public:
    // Makes config, runtime and data in base, for their owner alone, with the bank file type
    // registered, so that the program starts without asking about it.
    explicit DrivenExam(std::string base) : base(std::move(base))
    {
        for (const char* name : {"config", "runtime", "data"}) {
            QDir().mkpath(QString::fromStdString(folder(name)));
            QFile::setPermissions(QString::fromStdString(folder(name)), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        platform::Registry registry(folder("config") + "/registry.db");
        registry.setRoot(platform::RegistryRoot::ClassesRoot);
        if (registry.openKey(".ovb", true))
            registry.writeString("", "Orvandel.bank");
    }

    std::string folder(const std::string& name) const { return base + "/" + name; }
    std::string stepFile() const { return folder("steps.txt"); }
    // What the driver writes beside the step file once the steps are done or one gave up.
    QString reportFile() const { return QString::fromStdString(stepFile() + ".report"); }

    // A program of the suite started in this environment runs offscreen on these folders.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ORVANDEL_CONFIG_DIR", QString::fromStdString(folder("config")));
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(folder("runtime")));
        environment.insert("XDG_DATA_HOME", QString::fromStdString(folder("data")));
        return environment;
    }

    // The steps written and the program started with arguments in exam.
    void start(QProcess& exam, const std::vector<std::string>& steps, const QStringList& arguments = {}) const
    {
        std::ofstream file(stepFile());
        for (const std::string& step : steps)
            file << step << "\n";
        file.close();
        QProcessEnvironment environment = this->environment();
        environment.insert("QT_PLUGIN_PATH", QStringLiteral(WIDGETDRIVER_FOLDER));
        environment.insert("QT_QPA_GENERIC_PLUGINS", QString::fromStdString("widgetdriver:" + stepFile()));
        environment.insert("LSAN_OPTIONS", QString::fromStdString("suppressions=" + testenv::testsFolder() + "exam/lsan.supp"));
        exam.setProcessEnvironment(environment);
        exam.setProcessChannelMode(QProcess::ForwardedChannels);
        exam.start(QString::fromStdString(testenv::programFolder() + "OVX"), arguments);
    }

    // The driver's report: "done" or "gave up at: STEP", then what the windows show; "" when
    // there is none.
    std::string report() const
    {
        std::ifstream file(reportFile().toStdString());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::string base;
};
