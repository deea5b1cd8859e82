// The server session: connecting and logging on, the replies to a log-on, the timers that keep a
// session, warn about it and end it, the connection's errors, and the log-off.
#include "tovcomms.h"

#include "codepage.h"
#include "commstexts.h"
#include "idletimeout.h"
#include "mainwindowservices.h"
#include "serverclientwindow.h"
#include "serverrequest.h"
#include "tagtext.h"
#include "textoperations.h"
#include "tovdlg.h"
#include "tovtransmit.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

using Command = ServerClientWindow::Command;

} // namespace

void TovComms::ConnectionCall()
{
    for (const Command item : {Command::SaveResults1, Command::FileOpenItem, Command::Reopen})
        window.enableCommand(item, false);
    cConnectB->setEnabled(false);
    if (connected || transport->isOpen()) {
        // Logging on again on the open connection, under its session.
        callName = "listcontent";
        callData.clear();
        callMethod = serverrequest::getMethod;
        takeTypedCredentials();
        credentialsTaken = true;
        redirectsFollowed = 0;
        StartCallProgress();
        SendCall();
        return;
    }
    // The credentials typed go out with the log-on that follows the server's redirect.
    const std::string address(trimText(codepage::fromQString(cAddressF->currentText())));
    putAddressOnTop(address);
    StartCallProgress();
    connectToAddress(address);
}

void TovComms::StartCallProgress()
{
    perform(serverSession.beginConnecting());
    strip.UpdateProgress(0, ServerSession::stepsWhileConnecting);
    strip.SetCaptionFromTable(commstexts::contactingServer);
    strip.PlaceAndShow();
}

// --- The replies to a log-on ---

void TovComms::addSessionReplies()
{
    replies.add("contentlist", [this](const servermessage::Message& message) { logOnAccepted(message.text); });
    replies.add("usernamerejected", [this](const servermessage::Message& message) { logOnRefused(message.text); });
    replies.add("usernamerejectedonrelogon", [this](const servermessage::Message&) {
        dialog.showLanguageMessage(commstexts::logOnRefusedAgain, TovDlg::modeOk, TovDlg::defaultYes);
        // The reset leaves Connect to make a new connection and log on there.
        ResetConnection();
    });
    replies.add("logoffapproved", [this](const servermessage::Message&) {
        DisconnectTimer->stop();
        strip.HideStrip();
        ResetConnection();
    });
}

void TovComms::logOnAccepted(const std::string& text)
{
    ServerSession::Step pending = serverSession.logOn(text);
    window.setCaption(mainWindow().messageText(commstexts::programCaption) + " - " + serverSession.userDisplayName);
    TimeOutTimer->stop();
    TimeOutTimer->setInterval(idletimeout::intervalMs(serverSession.serviceSettings));
    startIdleTimer();
    // A no-answer message of the log-on is stale once the log-on came.
    closeNotes(NoteScope::connecting);
    perform(std::move(pending));
    window.removeServerMenus();
    window.buildServerMenus(getTag(text, "ovContentRecordList"));
    cConnectB->setEnabled(false);
    accept();
}

// The connection stays, and the window with it: Logon sends the credentials typed next.
void TovComms::logOnRefused(const std::string& text)
{
    userName.clear();
    password.clear();
    window.removeServerMenus();
    window.buildServerMenus(getTag(text, "ovContentRecordList"));
    dialog.showLanguageMessage(commstexts::logOnRefused, TovDlg::modeOk, TovDlg::defaultYes);
    cConnectB->setText(QStringLiteral("Logon"));
}

// --- Timers ---

void TovComms::startIdleTimer()
{
    if (TimeOutTimer->interval() > 0)
        TimeOutTimer->start();
}

void TovComms::restartTimeOut()
{
    if (!TimeOutTimer->isActive())
        return;
    TimeOutTimer->stop();
    TimeOutTimer->start();
}

void TovComms::CallTimerCall()
{
    strip.StepIt();
    ServerSession::Step step = serverSession.connectingTick(partOfAReplyIn());
    // The no-answer message belongs to the connection under way: a log-on that comes closes it.
    const int note = std::exchange(step.note, 0);
    perform(std::move(step));
    if (note == 0)
        return;
    strip.HideStrip();
    showNote(NoteScope::connecting, mainWindow().messageText(note), TovDlg::modeOk);
    // A log-on that did not come while the note was open is given up, so that the window is
    // ready for another try, as after a connection that failed.
    if (serverSession.userId.empty())
        ResetConnection();
    else
        cConnectB->setEnabled(true);
}

void TovComms::startWarning()
{
    perform(serverSession.warnLater(WarningTimerG->isActive()));
}

void TovComms::WarningCall()
{
    if (logOffMode == 0)
        strip.HideStrip();
    perform(serverSession.warningTick(window.phase() != RunPhase::idle));
}

void TovComms::Pinger()
{
    perform(serverSession.pingTick(awaitingReply, !callName.empty()));
}

void TovComms::TimeOut()
{
    perform(serverSession.idleTick());
}

// --- Errors of the connection ---

void TovComms::ConnectionGError(ServerTransport::ErrorKind kind)
{
    switch (kind) {
    case ServerTransport::ErrorKind::General:
    case ServerTransport::ErrorKind::Accept:
        return;
    case ServerTransport::ErrorKind::Send:
    case ServerTransport::ErrorKind::Receive:
    case ServerTransport::ErrorKind::Disconnect:
        startWarning();
        return;
    case ServerTransport::ErrorKind::Connect:
        connectFailed(false);
        return;
    case ServerTransport::ErrorKind::Lookup:
        connectFailed(true);
        return;
    }
}

void TovComms::connectFailed(bool lookup)
{
    CallTimer->stop();
    if (logOffMode == 0)
        strip.HideStrip();
    // A logged-on candidate's calls wait for the server to come back; a start the candidate waits
    // for, like a log-on, is told at once.
    if (sessionActive && !lookup && !serverSession.userId.empty()) {
        if (!startReplyTimer->isActive()) {
            startWarning();
            return;
        }
        endStart(false);
        dialog.showLanguageMessage(commstexts::unreachable, TovDlg::modeOk, TovDlg::defaultYes);
        return;
    }
    ResetConnection();
    dialog.showLanguageMessage(commstexts::unreachable, TovDlg::modeOk, TovDlg::defaultYes);
}

// --- Log-off ---

void TovComms::LogOff(int mode)
{
    if (logOffMode != 0)
        return;
    // What the logged-on candidate had open ends with the log-on.
    closeSessionWindows();
    endStart(false);
    window.freeServerPage();
    window.removeServerMenus();
    for (const Command button : {Command::OpenBankButton, Command::ConnectToServerButton}) {
        window.showCommand(button, false);
        window.enableCommand(button, false);
    }
    window.resetTest();
    logOffMode = mode;
    perform(serverSession.beginLoggingOff());
    strip.UpdateProgress(0, ServerSession::stepsWhileLoggingOff);
    strip.SetCaptionFromTable(commstexts::contactingServer);
    strip.PlaceAndShow();
    callName = "logoff";
    callMethod = serverrequest::getMethod;
    callData.clear();
    SendCall();
    TimeOutTimer->stop();
    WarningTimerG->stop();
    PingTimer->stop();
    CallTimer->stop();
}

void TovComms::DisconnectTimerCall()
{
    strip.StepIt();
    ServerSession::Step step = serverSession.loggingOffTick();
    if (step.endSession)
        strip.HideStrip();
    perform(std::move(step));
}
