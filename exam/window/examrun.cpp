/*
 * Gives the connection window the changeable server session that server() shows as const.
 */
#include "examrun.h"

#include "tovcomms.h"

TovComms* ExamRun::makeConnectionWindow(QWidget* mainForm, ServerClientWindow& window, TovDlg& dialog, TovTransmit& strip)
{
    return new TovComms(mainForm, serverSession, window, dialog, strip);
}
