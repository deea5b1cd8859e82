#pragma once
// A command-line tool run to its end, for tests that check our files with real readers
// (qpdf, pdftotext, pdfinfo, ...): its exit code and everything it wrote.

#include <QProcess>
#include <QStringList>

#include <string>

struct ToolRun {
    int exitCode = -1; // -1 when the tool did not start, crashed or took over a minute
    std::string output; // standard output and error together
};

inline ToolRun runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolRun result;
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.output = process.readAll().toStdString();
    return result;
}
