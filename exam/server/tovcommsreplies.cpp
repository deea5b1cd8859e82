// The server client's side of the connection's events: replies collected, split, checked and
// dispatched, and the reply kinds that need nothing but a message.
#include "tovcomms.h"

#include "commstexts.h"
#include "mainwindowservices.h"
#include "serverclientwindow.h"
#include "serverrequest.h"
#include "tagtext.h"
#include "tovdlg.h"
#include "tovtransmit.h"
#include "typedentries.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

// A kind is shown with its text; a longer one is cut there.
constexpr std::size_t shownKindLength = 200;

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
    ReceiveMessageTimeoutG->start();
    // A start's answer on its way (a long test) is waited for as long as it keeps coming.
    if (startReplyTimer->isActive())
        startReplyTimer->start();
    // What one read brings past the most messages a reply is split into goes as one message more,
    // as the rest of such a reply does.
    int repliesTaken = 0;
    std::string rest;
    for (ReplyCollector::Outcome outcome = collector.add(chunk);; outcome = collector.next()) {
        showStripProgress(outcome.strip);
        if (outcome.completion == ReplyCollector::Completion::None)
            break;
        if (outcome.completion == ReplyCollector::Completion::EndTag && repliesTaken == servermessage::messageLimit)
            rest += outcome.reply;
        else if (takeReply(std::move(outcome)))
            ++repliesTaken;
        // The reply under way is whole, or the connection went with it: requests held for it go.
        writePending();
    }
    if (servermessage::restIsAMessage(rest))
        processMessages({std::move(rest)});
    // The reply timer runs from the last byte of a reply that is not yet whole.
    if (collector.underWay())
        ReceiveMessageTimeoutG->start();
}

bool TovComms::takeReply(ReplyCollector::Outcome outcome)
{
    switch (outcome.completion) {
    case ReplyCollector::Completion::None:
    case ReplyCollector::Completion::BodyPassed:
        return false;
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
        return false;
    case ReplyCollector::Completion::ForeignPeer:
        leaveForeignPeer();
        return false;
    case ReplyCollector::Completion::EndTag:
    case ReplyCollector::Completion::Redirect:
        ProcessReceived(std::move(outcome.reply));
        return true;
    }
    return false;
}

// Not the results server, however little of its text the reads brought: nothing it sent is acted
// on, and the connection, on which nothing more can be read, goes. While a test runs that is all,
// as for any reply without the server's identity (the next call connects again); else the
// session ends, and the candidate is told.
void TovComms::leaveForeignPeer()
{
    if (window.phase() != RunPhase::idle) {
        dropConnection();
        return;
    }
    strip.HideStrip();
    ResetConnection();
    dialog.showLanguageMessage(commstexts::notIdentified, TovDlg::modeOk, TovDlg::defaultYes);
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
    replyLost(partOfAReplyIn(), true);
}

// The connection is gone, and with it the reply awaited: what came of it never completes and is
// given back at once. A log-on or a start that waits for it ends, and the candidate hears so now,
// not when a wait runs out, and what happened: nothing came or part of it, and the connection
// closed or the reply stopped coming.
void TovComms::replyLost(bool partCame, bool closed)
{
    // A long reply's progress ends with it (a log-off steps the strip itself).
    if (partCame && logOffMode == 0)
        strip.HideStrip();
    const bool logOnLost = awaitingReply && serverSession.logOnUnderWay;
    const bool startLost = awaitingReply && startReplyTimer->isActive();
    ReceiveMessageTimeoutG->stop();
    connectionClosed();
    if (!logOnLost && !startLost)
        return;
    if (startLost)
        endStart(false);
    if (logOnLost) {
        CallTimer->stop();
        strip.HideStrip();
        serverSession.logOnUnderWay = false;
        if (serverSession.userId.empty())
            ResetConnection();
    }
    dialog.showLanguageMessage(ServerSession::unansweredNote(partCame, closed), TovDlg::modeOk, TovDlg::defaultYes);
}

bool TovComms::partOfAReplyIn() const
{
    return collector.underWay();
}

void TovComms::connectionClosed()
{
    // The session goes on: the next call connects again to the same host and port. No answer
    // comes on the closed connection, so pings go on meanwhile.
    connected = false;
    awaitingReply = false;
    collector.reset();
    forgetRequests();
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
    connectionClosed();
}

void TovComms::ConnectionReadTimeOut()
{
    // Empty reads are no reply: whoever waits goes on waiting.
    if (!partOfAReplyIn())
        return;
    if (!collector.unfinished()) {
        ProcessReceived(collector.takeAll());
        writePending();
        return;
    }
    // The reply stopped coming part of the way. Its rest, should it come after all, would be read
    // as a reply of its own: the connection goes with it, and the next call connects again.
    transport->close();
    replyLost(true, false);
}

void TovComms::ProcessReceived(std::string reply)
{
    processMessages(servermessage::takeApart(std::move(reply)));
}

void TovComms::processMessages(std::vector<std::string> messages)
{
    // A request held while the reply came has not gone out: its answer is still awaited.
    awaitingReply = requestsUnsent();
    ReceiveMessageTimeoutG->stop();
    perform(serverSession.replyArrived());
    strip.HideStrip();
    for (std::string& message : messages)
        HandleMessage(std::move(message));
    perform(serverSession.replyHandled(WarningTimerG->isActive()));
}

void TovComms::HandleMessage(std::string message)
{
    handleMessage(servermessage::read(std::move(message)));
}

void TovComms::handleMessage(servermessage::Message read)
{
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
    redirectsFollowed = 0;
    cConnectB->setEnabled(true);
    const std::string kind = getTag(read.text, "ovMessage");
    const bool logOnAwaited = std::exchange(serverSession.logOnUnderWay, false);
    // Elements that cannot be read, or a log-on that names no user: nobody is logged on.
    const bool noUser = kind == "contentlist" && !ServerSession::namesUser(read.text);
    if (read.callDataBroken || noUser) {
        refuseStart(read.callDataBroken ? commstexts::unreadableReply : commstexts::noUserNamed);
        if (kind == "contentlist")
            ResetConnection();
        return;
    }
    if (std::string session = getTag(read.text, "newsession"); !session.empty())
        sessionPath = std::move(session);
    if (kind.empty())
        refuseStart(commstexts::emptyReply);
    else if (logOnAwaited && replies.handles(kind) && !ServerSession::answersLogOn(kind))
        tellKind(commstexts::logOnAnsweredOtherwise, kind);
    else if (!replies.dispatch(kind, read))
        tellKind(commstexts::unknownReply, kind);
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
    // A server that redirects without end is left, as web browsers leave one.
    if (++redirectsFollowed > redirectLimit) {
        ResetConnection();
        dialog.showLanguageMessage(commstexts::keepsRedirecting, TovDlg::modeOk, TovDlg::defaultYes);
        return;
    }
    sessionPath = location;
    callName = "listcontent";
    callData.clear();
    callMethod = serverrequest::getMethod;
    // What was typed goes with the first log-on since Connect, and again with every redirect after.
    if (!std::exchange(credentialsTaken, true)) {
        takeTypedCredentials();
        cUsername->clear();
        cPassword->clear();
    }
    StartCallProgress();
    SendCall();
    cCancelB->setText(QStringLiteral("Close"));
}

void TovComms::takeTypedCredentials()
{
    userName = typedentries::name(*cUsername);
    password = typedentries::entry(*cPassword);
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

void TovComms::tellKind(int n, const std::string& kind)
{
    endStart(false);
    dialog.showMessageBox(mainWindow().messageText(n) + "\r\n\r\n" + kind.substr(0, shownKindLength), TovDlg::modeOk,
                          TovDlg::defaultYes);
}
