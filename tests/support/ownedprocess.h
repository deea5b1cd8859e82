#pragma once
// The helper programs a test starts (web servers, browsers and their drivers) run in a process
// group of their own behind a small shell that ends the whole group when it is told to end, so
// that ending a helper ends what it started in turn (php's workers, a driver's browser), and a
// helper ends with the test executable, however that ends.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testenv {

// Starts program with arguments in process, as above; the process's channels are the program's.
void startOwned(QProcess& process, const QString& program, const QStringList& arguments);

// Ends the group of a process started by startOwned: asked first, then, after a moment, killed.
void endOwned(QProcess& process);

} // namespace testenv
