#include "tovcomms.h"

#include "commstexts.h"
#include "idletimeout.h"
#include "mainwindowservices.h"
#include "reporter.h"
#include "serveraddress.h"
#include "serverclientwindow.h"
#include "serverfolders.h"
#include "serverrequest.h"
#include "tcpservertransport.h"
#include "tovtransmit.h"
#include "tovdlg.h"
#include "tovverification.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

constexpr int replyTimeout = 30'000;
constexpr int callStep = 100;
constexpr int warningDelay = 30'000;
constexpr int logOffStep = 80;
constexpr int pingInterval = 120'000;
constexpr int approvalPoll = 3'000;
constexpr int startReplyWait = 30'000;

std::function<void(TovComms&)>& tovCommsModalHook()
{
    static std::function<void(TovComms&)> hook;
    return hook;
}

QTimer* namedTimer(QObject* owner, const char* name, int interval)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    return timer;
}

} // namespace

TovComms::TovComms(QWidget* mainForm, ServerSession& session, ServerClientWindow& window, TovDlg& dialog, TovTransmit& strip)
    : QDialog(mainForm),
      ReceiveMessageTimeoutG(namedTimer(this, "ReceiveMessageTimeoutG", replyTimeout)),
      CallTimer(namedTimer(this, "CallTimer", callStep)),
      WarningTimerG(namedTimer(this, "WarningTimerG", warningDelay)),
      DisconnectTimer(namedTimer(this, "DisconnectTimer", logOffStep)),
      PingTimer(namedTimer(this, "PingTimer", pingInterval)),
      TimeOutTimer(namedTimer(this, "TimeOutTimer", idletimeout::beforeLogOnMs)),
      serverSession(session),
      window(window),
      dialog(dialog),
      strip(strip)
{
    setObjectName(QStringLiteral("ovComms"));
    makeControls();
    ReceiveMessageTimeoutG->setSingleShot(true);
    connect(ReceiveMessageTimeoutG, &QTimer::timeout, this, &TovComms::ConnectionReadTimeOut);
    connect(CallTimer, &QTimer::timeout, this, &TovComms::CallTimerCall);
    connect(WarningTimerG, &QTimer::timeout, this, &TovComms::WarningCall);
    connect(DisconnectTimer, &QTimer::timeout, this, &TovComms::DisconnectTimerCall);
    connect(PingTimer, &QTimer::timeout, this, &TovComms::Pinger);
    connect(TimeOutTimer, &QTimer::timeout, this, &TovComms::TimeOut);
    ovVerification = new TovVerification(mainForm);
    approvalTimer = namedTimer(this, "approvalTimer", approvalPoll);
    approvalTimer->setSingleShot(true);
    connect(approvalTimer, &QTimer::timeout, this, &TovComms::ApprovalCall);
    startReplyTimer = namedTimer(this, "startReplyTimer", startReplyWait);
    startReplyTimer->setSingleShot(true);
    connect(startReplyTimer, &QTimer::timeout, this, &TovComms::StartTimeOut);
    setTransport(std::make_unique<TcpServerTransport>());
    addProtocolReplies();
    addSessionReplies();
    addResultReplies();
    addStartReplies();
    readRecentAddresses();
    const ServerFolders folders = makeServerFolders();
    serverSession.commonContentFolder = folders.commonContent;
    serverSession.userContentFolder = folders.userContent;
    serverSession.resultsFolder = folders.results;
    if (!folders.error.empty())
        platform::report(folders.error);
}

// Only the window's own state: the exam window may be gone already.
TovComms::~TovComms()
{
    FormDestroy();
}

void TovComms::setTransport(std::unique_ptr<ServerTransport> replacement)
{
    if (transport)
        transport->close();
    transport = std::move(replacement);
    transport->setEvents({
        [this] { ConnectionGWrite(); },
        [this] { writePending(); },
        [this](std::string_view chunk) { ConnectionGRead(chunk); },
        [this] { ConnectionGDisconnect(); },
        [this](ServerTransport::ErrorKind kind) { ConnectionGError(kind); },
    });
}

void TovComms::connectToAddress(const std::string& typedAddress)
{
    const serveraddress::Address address = serveraddress::parse(typedAddress);
    hostName = address.hostName;
    hostPort = address.port;
    callName = address.firstPath;
    callMethod = serverrequest::getMethod;
    callData.clear();
    sessionPath.clear();
    collector.reset();
    credentialsTaken = false;
    redirectsFollowed = 0;
    transport->open(hostName, hostPort);
}

void TovComms::SendCall()
{
    if (callName.empty())
        return;
    if (!connected) {
        if (!transport->isOpen())
            transport->open(hostName, hostPort);
        return;
    }
    const std::string data = callData + serverrequest::credentialElements(userName, password);
    queuedRequests.push_back(serverrequest::requestBytes({callMethod, sessionPath, callName, hostName, data}));
    awaitingReply = true;
    callName.clear();
    callData.clear();
    callMethod = serverrequest::getMethod;
    writePending();
}

// A request is written whole: what the connection does not take at once goes when it has room.
// None starts while a reply is under way: its answer would come behind the rest of that reply, and
// that rest would be read as the answer's start.
void TovComms::writePending()
{
    while (true) {
        if (writtenUpTo == writing.size()) {
            if (queuedRequests.empty() || collector.underWay())
                return;
            writing = std::move(queuedRequests.front());
            queuedRequests.pop_front();
            writtenUpTo = 0;
        }
        const std::size_t taken = transport->send(std::string_view(writing).substr(writtenUpTo));
        if (taken == 0)
            return;
        writtenUpTo += taken;
    }
}

void TovComms::forgetRequests()
{
    writing.clear();
    writtenUpTo = 0;
    queuedRequests.clear();
}

bool TovComms::requestsUnsent() const
{
    return writtenUpTo < writing.size() || !queuedRequests.empty();
}

void TovComms::ResetConnection()
{
    const int endingLogOff = logOffMode;
    ++sessionsEnded;
    closeSessionWindows();
    closeNotes(NoteScope::connecting);
    transport->close();
    forgetRequests();
    cConnectB->setText(QStringLiteral("Connect"));
    cCancelB->setText(QStringLiteral("Cancel"));
    cConnectB->setEnabled(true);
    cCancelB->setEnabled(true);
    connected = false;
    sessionActive = false;
    TimeOutTimer->stop();
    awaitingReply = false;
    callName.clear();
    callData.clear();
    callMethod = serverrequest::getMethod;
    ReceiveMessageTimeoutG->stop();
    collector.reset();
    sessionPath.clear();
    logOffMode = 0;
    hostName.clear();
    hostPort = serveraddress::defaultPort;
    PingTimer->stop();
    // Nothing of the ended session may still warn or give up on its behalf, and the next one
    // starts with the idle time-out before a log-on.
    CallTimer->stop();
    WarningTimerG->stop();
    approvalTimer->stop();
    startReplyTimer->stop();
    TimeOutTimer->setInterval(idletimeout::beforeLogOnMs);
    // A later connection, perhaps to another address, must not carry this candidate's log-on.
    userName.clear();
    password.clear();
    credentialsTaken = false;
    redirectsFollowed = 0;
    perform(serverSession.end());

    window.freeServerPage();
    window.setConnectCaption(mainWindow().messageText(commstexts::connectCaption));
    window.showCommand(ServerClientWindow::Command::ContentsMI, false);
    for (const auto button : {ServerClientWindow::Command::OpenBankButton, ServerClientWindow::Command::ConnectToServerButton}) {
        window.showCommand(button, true);
        window.enableCommand(button, true);
    }
    window.removeServerMenus();
    for (const auto item : {ServerClientWindow::Command::SaveResults1, ServerClientWindow::Command::FileOpenItem,
                            ServerClientWindow::Command::Reopen}) {
        window.showCommand(item, true);
        window.enableCommand(item, true);
    }
    window.setCaption(mainWindow().messageText(commstexts::programCaption));

    // Whatever ended the session also ends a log-off under way.
    if (endingLogOff != 0) {
        DisconnectTimer->stop();
        strip.HideStrip();
        emit loggedOff(endingLogOff);
    }
}

int TovComms::showNote(NoteScope scope, const std::string& text, int mode)
{
    if (dialog.isBusy())
        return 0; // the message on screen turns this one away
    (scope == NoteScope::connecting ? connectingNote : startNote) = dialog.nextMessage();
    return dialog.showMessageBox(text, mode, TovDlg::defaultYes);
}

void TovComms::closeNotes(NoteScope scope)
{
    dialog.closeMessage(std::exchange(scope == NoteScope::connecting ? connectingNote : startNote, 0));
}

void TovComms::closeSessionWindows()
{
    if (ovVerification->isVisible())
        ovVerification->reject();
    closeNotes(NoteScope::start);
}

void TovComms::showLogOn()
{
    cUsername->clear();
    cPassword->clear();
    if (tovCommsModalHook())
        QTimer::singleShot(0, this, [this] {
            const auto hook = tovCommsModalHook(); // the hook may replace itself
            hook(*this);
            if (isVisible())
                reject();
        });
    exec();
}

void TovComms::setModalHook(std::function<void(TovComms&)> hook)
{
    tovCommsModalHook() = std::move(hook);
}
