#pragma once
// The engine's run script on a test list (runengine, every dialog answered with its proposal), in
// a process of its own whose configuration, runtime and data folders lie in a folder of the test.

#include "samplelist.h"
#include "testenvironment.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace webtest {

struct EngineRun {
    int status = -1;      // the exit status; -1 when it did not end by itself
    std::string printed;
};

// Runs runengine with these arguments, from the working folder given (the test's own when "").
inline EngineRun runEngineProgram(const QStringList& arguments, const std::string& userFolder,
                                  const std::string& workingFolder = "")
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"ORVANDEL_CONFIG_DIR", "XDG_RUNTIME_DIR", "XDG_DATA_HOME"})
        environment.insert(name, QString::fromStdString(userFolder + name));
    QProcess engine;
    engine.setProcessEnvironment(environment);
    engine.setWorkingDirectory(QString::fromStdString(workingFolder));
    engine.setProcessChannelMode(QProcess::MergedChannels);
    engine.start(QString::fromStdString(testenv::programFolder() + "../tools/runengine"), arguments);
    const bool ended = engine.waitForFinished(300000) && engine.exitStatus() == QProcess::NormalExit;
    return {ended ? engine.exitCode() : -1, engine.readAll().toStdString()};
}

// Runs the engine with the job options given ("--list", path or "--job", job text) into output,
// from the working folder given (the test's own when ""), expecting every job made whole; what it
// printed.
inline std::string runEngineJob(const QStringList& job, const std::string& output, const std::string& userFolder,
                                const std::string& workingFolder = "")
{
    std::filesystem::create_directories(std::filesystem::path(workingFolder) / output);
    const EngineRun run = runEngineProgram(job + QStringList{"--output", QString::fromStdString(output)}, userFolder,
                                           workingFolder);
    EXPECT_EQ(run.status, 0) << run.printed;
    return run.printed;
}

// Runs the engine on list into output; what it printed.
inline std::string runEngine(const std::string& list, const std::string& output, const std::string& userFolder)
{
    return runEngineJob({"--list", QString::fromStdString(list)}, output, userFolder);
}

} // namespace webtest
