#pragma once
// The server client on the tests' fakes: the exam program's services, a recording exam window,
// the message dialog and the transmit strip, the server session it works on, and a test run
// without a window. The tests, fuzz targets and benchmarks of the client all build it so.

#include "recordingserverwindow.h"
#include "stripbar.h"
#include "tabextprogressbar.h"
#include "testmainwindow.h"
#include "testsessionprobe.h"
#include "tovcomms.h"
#include "tovdlg.h"
#include "tovtransmit.h"
#include "tzcolorbtn.h"

#include <QWidget>

struct ServerClient {
    TestMainWindow host;
    QWidget mainForm;
    TovDlg dialog{&mainForm};
    // Owned by the strip once laid into it.
    TABExtProgressBar& bar = *new TABExtProgressBar;
    TovTransmit strip{&mainForm, stripBar(bar)};
    RecordingServerWindow window;
    // The server session whose steps the connection window carries out.
    ServerSession session;
    TovComms comms{&mainForm, session, window, dialog, strip};
    // The test run whose attempt the records tell, set up through its state.
    QuietBankHost noBank;
    TestSession run{noBank};

    ExamState& runState() { return TestSessionProbe::state(run); }
    void saveResult(const std::string& status) { comms.SaveResult(status, run.attempt()); }
};
