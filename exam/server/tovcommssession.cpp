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

constexpr int connectingSteps = 300;
constexpr int loggingOffSteps = 200;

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
    CallTimer->start();
    callSteps = 0;
    strip.UpdateProgress(0, connectingSteps);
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
    PingTimer->start();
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
    if (++callSteps < connectingSteps)
        return;
    CallTimer->stop();
    strip.HideStrip();
    showNote(NoteScope::connecting, mainWindow().messageText(commstexts::noAnswerInTime), TovDlg::modeOk);
}

void TovComms::startWarning()
{
    if (!warningShown && !WarningTimerG->isActive())
        WarningTimerG->start();
}

void TovComms::WarningCall()
{
    WarningTimerG->stop();
    CallTimer->stop();
    if (logOffMode == 0)
        strip.HideStrip();
    warningShown = true;
    int text = window.phase() == RunPhase::idle ? commstexts::notAnswering : commstexts::notAnsweringInTest;
    // The finished results have no reply: they stay in the cache for the next log-on.
    if (serverSession.takeFinishedUnconfirmed())
        text = commstexts::resultsKeptHere;
    dialog.showLanguageMessage(text, TovDlg::modeOk, TovDlg::defaultYes);
}

void TovComms::Pinger()
{
    if (awaitingReply)
        return;
    // A call still waiting for a connection is not replaced: the tick tries it again instead.
    if (callName.empty()) {
        callName = "pinger";
        callMethod = serverrequest::getMethod;
        callData.clear();
    }
    SendCall();
}

void TovComms::TimeOut()
{
    window.resetTest();
    LogOff(1);
    dialog.showLanguageMessage(commstexts::loggedOffIdle, TovDlg::modeOk, TovDlg::defaultYes);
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
    if (sessionActive && !lookup) {
        startWarning();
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
    logOffSteps = 0;
    DisconnectTimer->start();
    strip.UpdateProgress(0, loggingOffSteps);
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
    if (++logOffSteps < loggingOffSteps)
        return;
    DisconnectTimer->stop();
    strip.HideStrip();
    ResetConnection();
}
