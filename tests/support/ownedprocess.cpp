#include "ownedprocess.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace testenv {
namespace {

constexpr int askedToEndMs = 5000;

// The group's leader: on TERM (from endOwned, or because the test executable died) it ends the
// whole group, itself included. The program keeps the leader's standard input (a program run in
// the background would read /dev/null).
constexpr const char* groupLeader = "exec 3<&0; trap 'trap - TERM; kill 0' TERM; \"$@\" <&3 3<&- & wait $!";

} // namespace

void startOwned(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setChildProcessModifier([] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    process.start("/bin/sh", QStringList{"-c", groupLeader, "sh", program} + arguments);
}

void endOwned(QProcess& process)
{
    const qint64 leader = process.processId();
    if (leader <= 0 || process.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(-leader), SIGTERM);
    process.waitForFinished(askedToEndMs);
    // Whatever of the group has not ended by now (the group lives on while a member does).
    ::kill(static_cast<pid_t>(-leader), SIGKILL);
    process.waitForFinished(askedToEndMs);
}

} // namespace testenv
