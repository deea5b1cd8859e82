#pragma once
// The exam program's run: the test run the window shows and, beside it, the results server
// session. The window takes the test run's steps and reads the server session through a const
// view; the server session changes only through the steps of the connection window, which the
// run makes over it.

#include "serversession.h"
#include "testsession.h"

class QWidget;
class ServerClientWindow;
class TovComms;
class TovDlg;
class TovTransmit;

class ExamRun {
public:
    // host: where the bank's page notices and the progress of reading go.
    explicit ExamRun(BankReaderHost& host) : test(host) {}

    TestSession test;
    const ServerSession& server() const { return serverSession; }

    // The connection window over the server session, a child of mainForm (see TovComms).
    TovComms* makeConnectionWindow(QWidget* mainForm, ServerClientWindow& window, TovDlg& dialog, TovTransmit& strip);

private:
    // Tests set up a server session directly.
    friend struct ExamRunProbe;

    ServerSession serverSession;
};
