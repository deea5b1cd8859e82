#pragma once
// The engine as a program with nobody at the screen: the runengine tool of the build, on a
// program folder of the test's own. Its save dialog takes the proposed name in the output
// folder, questions are answered Yes, and programs it would start are printed. It shares the
// test's settings store and runtime folder through the environment.

#include "testenvironment.h"

#include <QProcess>

#include <string>

namespace enginetool {

struct Run {
    bool ended = false; // ended by itself with exit code 0
    int status = -1;    // the exit status; -1 when it did not end by itself
    std::string output; // what it printed
};

// Runs the job that waits in the settings store; with list, first leaves that test list there
// as the editor does.
inline Run run(const std::string& programFolder, const std::string& outputFolder, const std::string& list = "")
{
    QStringList arguments{"--program-folder", QString::fromStdString(programFolder), "--output",
                          QString::fromStdString(outputFolder)};
    if (!list.empty())
        arguments << "--list" << QString::fromStdString(list);
    QProcess engine;
    engine.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    engine.setProcessChannelMode(QProcess::MergedChannels);
    engine.start(QString::fromStdString(testenv::programFolder() + "../tools/runengine"), arguments);
    const bool finished = engine.waitForFinished(300000);
    Run run;
    if (finished && engine.exitStatus() == QProcess::NormalExit)
        run.status = engine.exitCode();
    run.ended = run.status == 0;
    run.output = engine.readAll().toStdString();
    return run;
}

} // namespace enginetool
