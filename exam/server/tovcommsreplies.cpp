// The server client's side of the connection's events: replies collected, split, checked and
// dispatched, and the reply kinds that need nothing but a message.
#include "tovcomms.h"

#include "codepage.h"
#include "commstexts.h"
#include "mainwindowservices.h"
#include "serverclientwindow.h"
#include "serverrequest.h"
#include "tagtext.h"
#include "textoperations.h"
#include "tovdlg.h"
#include "tovtransmit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// An unknown kind is shown with its text; a longer one is cut there.
constexpr std::size_t shownKindLength = 200;

std::string trimmedEntry(const QLineEdit& box)
{
    return std::string(trimText(codepage::fromQString(box.text())));
}

} // namespace

void TovComms::ConnectionGWrite()
{
    if (connected)
        return;
    connected = true;
    sessionActive = true;
    startIdleTimer();
    window.setConnectCaption(mainWindow().messageText(commstexts::logOffCaption));
    if (!callName.empty())
        SendCall();
}

void TovComms::ConnectionGRead(std::string_view chunk)
{
    ReplyCollector::Outcome outcome = collector.add(chunk);
    ReceiveMessageTimeoutG->start();
    // A start's answer on its way (a long test) is waited for as long as it keeps coming.
    if (startReplyTimer->isActive())
        startReplyTimer->start();
    showStripProgress(outcome.strip);
    switch (outcome.completion) {
    case ReplyCollector::Completion::None:
        return;
    case ReplyCollector::Completion::TooLarge:
        // Told for what it is; the call it answered is over, and so is the connection with the
        // rest of the reply on it. The message waits for the candidate once this read is over,
        // so that nothing of the reply is held meanwhile.
        ProcessReceived({});
        endStart(false);
        dropConnection();
        QTimer::singleShot(0, this, [this] {
            dialog.showLanguageMessage(commstexts::replyTooLarge, TovDlg::modeOk, TovDlg::defaultYes);
        });
        return;
    case ReplyCollector::Completion::EndTag:
    case ReplyCollector::Completion::Redirect:
        ProcessReceived(outcome.reply);
        return;
    case ReplyCollector::Completion::ForeignPeer:
        // Not the results server: its text is processed, then the session ends.
        ProcessReceived(outcome.reply);
        ResetConnection();
        return;
    }
}

void TovComms::showStripProgress(const ReplyCollector::Strip& progress)
{
    if (progress.start)
        strip.PlaceAndHide();
    if (progress.position)
        strip.UpdateProgress(*progress.position, progress.maximum.value_or(strip.MaxValue()));
    if (progress.start) {
        strip.SetCaption(mainWindow().messageText(commstexts::receiving) + " $p%");
        strip.PlaceAndShow();
    }
}

void TovComms::ConnectionGDisconnect()
{
    // The session goes on: the next call connects again to the same host and port.
    connected = false;
    unsent.clear();
    unsentFrom = 0;
    // Photographs and results posted on the closed connection get no answer there; they stay
    // cached.
    if (serverSession.connectionDropped())
        startWarning();
}

void TovComms::dropConnection()
{
    if (serverSession.userId.empty()) {
        ResetConnection();
        return;
    }
    transport->close();
    collector.clear();
    ConnectionGDisconnect();
}

void TovComms::ConnectionReadTimeOut()
{
    ProcessReceived(collector.takeAll());
}

void TovComms::ProcessReceived(const std::string& reply)
{
    awaitingReply = false;
    ReceiveMessageTimeoutG->stop();
    perform(serverSession.replyArrived());
    strip.HideStrip();
    for (const std::string_view message : servermessage::split(reply))
        HandleMessage(message);
    perform(serverSession.replyHandled(WarningTimerG->isActive()));
}

void TovComms::HandleMessage(std::string_view message)
{
    const servermessage::Message read = servermessage::read(message);
    if (!read.identified) {
        refuseUnidentified(commstexts::notIdentified);
        return;
    }
    if (!read.examEnabled) {
        refuseUnidentified(commstexts::notExamEnabled);
        return;
    }
    if (read.redirect) {
        followRedirect(read.location);
        return;
    }
    cConnectB->setEnabled(true);
    const std::string kind = getTag(read.text, "ovMessage");
    // Elements that cannot be read, or a log-on that names no user: nobody is logged on.
    if (read.callDataBroken || (kind == "contentlist" && getTag(read.text, "ovUserID").empty())) {
        refuseStart(read.callDataBroken ? commstexts::unreadableReply : commstexts::emptyReply);
        if (kind == "contentlist")
            ResetConnection();
        return;
    }
    if (std::string session = getTag(read.text, "newsession"); !session.empty())
        sessionPath = std::move(session);
    if (kind.empty())
        refuseStart(commstexts::emptyReply);
    else if (!replies.dispatch(kind, read))
        unknownKind(kind);
}

void TovComms::refuseUnidentified(int n)
{
    if (window.phase() != RunPhase::idle)
        return;
    dialog.showLanguageMessage(n, TovDlg::modeOk, TovDlg::defaultYes);
    ResetConnection();
}

// The first request's answer: the session's path, then the log-on with what was typed.
void TovComms::followRedirect(const std::string& location)
{
    if (window.phase() != RunPhase::idle)
        return;
    sessionPath = location;
    callName = "listcontent";
    callData.clear();
    callMethod = serverrequest::getMethod;
    takeTypedCredentials();
    cUsername->clear();
    cPassword->clear();
    StartCallProgress();
    SendCall();
    cCancelB->setText(QStringLiteral("Close"));
}

void TovComms::takeTypedCredentials()
{
    userName = trimmedEntry(*cUsername);
    password = trimmedEntry(*cPassword);
}

void TovComms::addProtocolReplies()
{
    replies.add("nobankfound", [this](const servermessage::Message&) { refuseStart(commstexts::noBankFound); });
    replies.add("pingreceived", [](const servermessage::Message&) {});
    replies.add("notrecognized", [this](const servermessage::Message&) { refuseStart(commstexts::notRecognized); });
}

void TovComms::refuseStart(int n)
{
    endStart(false);
    dialog.showLanguageMessage(n, TovDlg::modeOk, TovDlg::defaultYes);
}

void TovComms::unknownKind(const std::string& kind)
{
    endStart(false);
    dialog.showMessageBox(mainWindow().messageText(commstexts::unknownReply) + "\r\n\r\n" + kind.substr(0, shownKindLength),
                          TovDlg::modeOk, TovDlg::defaultYes);
}
