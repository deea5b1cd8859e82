#include "versioncheck.h"

#include "launcher.h"
#include "messageboxes.h"
#include "projectaddress.h"
#include "suitekeys.h"
#include "versionreply.h"

#include <QSslConfiguration>
#include <QSslSocket>

namespace {

constexpr int httpsPort = 443;

std::optional<VersionCheck::Server>& serverForTests()
{
    static std::optional<VersionCheck::Server> replacement;
    return replacement;
}

} // namespace

std::optional<VersionCheck::Server> VersionCheck::server()
{
    if (serverForTests())
        return serverForTests();
    QUrl address(QString::fromUtf8(projectWebAddress.data(), static_cast<qsizetype>(projectWebAddress.size())));
    if (projectWebAddress.empty() || !address.isValid() || address.host().isEmpty())
        return std::nullopt;
    // The check and the update page always go over TLS, whatever scheme the address names.
    address.setScheme(QStringLiteral("https"));
    return Server{address, {}};
}

void VersionCheck::setServerForTests(std::optional<Server> replacement)
{
    serverForTests() = std::move(replacement);
}

VersionCheck::VersionCheck(std::string fileVersion, std::string lastVersionChecked, platform::Registry& store,
                           QObject* owner)
    : QObject(owner), ownVersion(std::move(fileVersion)), lastAnnounced(std::move(lastVersionChecked)), registry(store)
{
    setObjectName(QStringLiteral("VersionCheck"));
}

void VersionCheck::start(const Server& server)
{
    address = server.address;
    socket = new QSslSocket(this);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (!server.trusted.isEmpty())
        configuration.setCaCertificates(server.trusted);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket->setSslConfiguration(configuration);
    connect(socket, &QSslSocket::encrypted, this, &VersionCheck::VersionCheckWrite);
    connect(socket, &QSslSocket::readyRead, this, &VersionCheck::VersionCheckRead);
    connect(socket, &QSslSocket::errorOccurred, this, &VersionCheck::VersionCheckError);
    connect(socket, &QSslSocket::disconnected, this, &VersionCheck::replyComplete);
    socket->connectToHostEncrypted(address.host(), static_cast<quint16>(address.port(httpsPort)));
}

void VersionCheck::VersionCheckWrite()
{
    const int port = address.port(httpsPort);
    QString host = address.host(QUrl::FullyEncoded);
    if (port != httpsPort)
        host += QLatin1Char(':') + QString::number(port);
    const std::string request = versionreply::request(host.toStdString());
    socket->write(request.data(), static_cast<qint64>(request.size()));
}

void VersionCheck::VersionCheckRead()
{
    if (ended)
        return;
    const QByteArray arrived = socket->readAll();
    if (reply.size() + static_cast<std::size_t>(arrived.size()) > versionreply::mostReplyBytes) {
        if (stop())
            Q_EMIT finished();
        return;
    }
    reply.append(arrived.constData(), static_cast<std::size_t>(arrived.size()));
}

void VersionCheck::VersionCheckError(QAbstractSocket::SocketError error)
{
    if (error != QAbstractSocket::RemoteHostClosedError && stop())
        Q_EMIT finished();
}

void VersionCheck::replyComplete()
{
    VersionCheckRead();
    if (ended)
        return;
    const std::optional<std::string> latest = versionreply::latestVersion(reply);
    stop();
    if (latest)
        announce(*latest);
    Q_EMIT finished();
}

void VersionCheck::announce(const std::string& latest)
{
    if (latest == lastAnnounced)
        return;
    // A failing write loses only the memory of this announcement.
    if (registry.openKey(suitekeys::editor, true)) {
        registry.writeString("lastVersionChecked", latest);
        registry.closeKey();
    }
    if (latest == ownVersion)
        return;
    const int answer = messageBoxes().showMessageBox(versionreply::question(ownVersion, latest),
                                                     MessageBoxes::modeYesNo, 1);
    if (answer == MessageBoxes::resultYes)
        platform::launcher().openDocument(address.resolved(QUrl(QStringLiteral("downloadupdater.html"))).toString().toStdString());
}

bool VersionCheck::stop()
{
    if (ended)
        return false;
    ended = true;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    return true;
}
