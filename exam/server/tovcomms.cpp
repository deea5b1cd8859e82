#include "tovcomms.h"

#include "mainwindowservices.h"
#include "serveraddress.h"
#include "serverclientwindow.h"
#include "serverrequest.h"
#include "tcpservertransport.h"
#include "tovtransmit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int replyTimeout = 30'000;
constexpr int callStep = 100;
constexpr int warningDelay = 30'000;
constexpr int firstIdleTimeout = 900'000;
constexpr int callSteps = 300;
constexpr int programCaption = 10;
constexpr int connectCaption = 112;
constexpr int contactingServer = 169;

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

TovComms::TovComms(QWidget* mainForm, ServerClientWindow& window, TovDlg& dialog, TovTransmit& strip)
    : QDialog(mainForm),
      ReceiveMessageTimeoutG(namedTimer(this, "ReceiveMessageTimeoutG", replyTimeout)),
      CallTimer(namedTimer(this, "CallTimer", callStep)),
      WarningTimerG(namedTimer(this, "WarningTimerG", warningDelay)),
      TimeOutTimer(namedTimer(this, "TimeOutTimer", firstIdleTimeout)),
      window(window),
      dialog(dialog),
      strip(strip)
{
    setObjectName(QStringLiteral("ovComms"));
    makeControls();
    ReceiveMessageTimeoutG->setSingleShot(true);
    connect(ReceiveMessageTimeoutG, &QTimer::timeout, this, &TovComms::ConnectionReadTimeOut);
    setTransport(std::make_unique<TcpServerTransport>());
    addProtocolReplies();
}

TovComms::~TovComms() = default;

// The controls by name; the connection window's layout comes with the session.
void TovComms::makeControls()
{
    const auto named = [](auto* control, const char* name) {
        control->setObjectName(QString::fromLatin1(name));
        return control;
    };
    cAddressF = named(new QComboBox(this), "cAddressF");
    cAddressF->setEditable(true);
    cUsername = named(new QLineEdit(this), "cUsername");
    cPassword = named(new QLineEdit(this), "cPassword");
    cPassword->setEchoMode(QLineEdit::Password);
    cCancelB = named(new QPushButton(QStringLiteral("Cancel"), this), "cCancelB");
    cConnectB = named(new QPushButton(QStringLiteral("Connect"), this), "cConnectB");
    auto* grid = new QGridLayout(this);
    grid->addWidget(cAddressF, 0, 0, 1, 2);
    grid->addWidget(cUsername, 1, 0, 1, 2);
    grid->addWidget(cPassword, 2, 0, 1, 2);
    grid->addWidget(cCancelB, 3, 0);
    grid->addWidget(cConnectB, 3, 1);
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
    collector.clear();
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
    unsent += serverrequest::requestBytes({callMethod, sessionPath, callName, hostName, data});
    awaitingReply = true;
    callName.clear();
    callData.clear();
    callMethod = serverrequest::getMethod;
    collector.clear();
    writePending();
}

// A request is written whole: what the connection does not take at once goes when it has room.
void TovComms::writePending()
{
    while (unsentFrom < unsent.size()) {
        const std::size_t taken = transport->send(std::string_view(unsent).substr(unsentFrom));
        if (taken == 0)
            return;
        unsentFrom += taken;
    }
    unsent.clear();
    unsentFrom = 0;
}

void TovComms::StartCallProgress()
{
    CallTimer->start();
    strip.UpdateProgress(0, callSteps);
    strip.SetCaptionFromTable(contactingServer);
    strip.PlaceAndShow();
}

void TovComms::ResetConnection()
{
    transport->close();
    unsent.clear();
    unsentFrom = 0;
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
    collector.clear();
    userType = -1;
    userData.clear();
    serviceSettings.clear();
    sessionPath.clear();
    hostName.clear();
    hostPort = serveraddress::defaultPort;
    warningShown = false;
    // A later connection, perhaps to another address, must not carry this candidate's log-on.
    userName.clear();
    password.clear();

    window.freeServerPage();
    window.setConnectCaption(mainWindow().messageText(connectCaption));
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
    window.setCaption(mainWindow().messageText(programCaption));
}

void TovComms::restartTimeOut()
{
    if (!TimeOutTimer->isActive())
        return;
    TimeOutTimer->stop();
    TimeOutTimer->start();
}

void TovComms::LogOff(int mode)
{
    sessionActive = false;
    TimeOutTimer->stop();
    emit loggedOff(mode);
}

void TovComms::showLogOn()
{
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
