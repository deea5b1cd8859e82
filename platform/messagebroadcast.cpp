#include "messagebroadcast.h"

#include "folders.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char receivedLine[] = "received\n";
constexpr char takenLine[] = "taken\n";
constexpr char declinedLine[] = "declined\n";

// The socket path of a message, or "" with the reason in error.
QString socketPath(std::string_view name, std::string& error)
{
    const auto path = runtimeObjectPath(name, ".message", error);
    return path ? QString::fromStdString(path->string()) : QString();
}

bool fromThisUser(const QLocalSocket& socket)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
        && peer.uid == ::getuid();
}

// The next line the peer sends, without its line end; "" when none came by the deadline or the
// connection ended first.
QByteArray lineFrom(QLocalSocket& socket, QDeadlineTimer deadline)
{
    while (!socket.canReadLine()) {
        if (socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0)
            return {};
        if (!socket.waitForReadyRead(deadline.isForever() ? -1 : static_cast<int>(deadline.remainingTime())))
            return socket.canReadLine() ? socket.readLine().trimmed() : QByteArray();
    }
    return socket.readLine().trimmed();
}

} // namespace

MessageListener::MessageListener(std::string_view messageName, Handler handle, QObject* parent)
    : QObject(parent), name(messageName), handler(std::move(handle)), server(std::make_unique<QLocalServer>())
{
    const QString path = socketPath(name, why);
    if (path.isEmpty())
        return;
    // No socket options: with them Qt renames its socket over an existing one, which would
    // take the name from a live listener. The private folder keeps other users out.
    connect(server.get(), &QLocalServer::newConnection, this, &MessageListener::accept);
    if (server->listen(path))
        return;
    // A socket file nobody answers on was left by a program that died.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (!probe.waitForConnected(1000)) {
        QLocalServer::removeServer(path);
        if (server->listen(path))
            return;
    }
    why = "Cannot listen for the message " + name + ": " + server->errorString().toStdString();
}

MessageListener::~MessageListener() = default;

bool MessageListener::listening() const
{
    return server->isListening();
}

void MessageListener::accept()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        if (!fromThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { takeLine(socket); });
        // Until its line has come; a socket being handled is freed by handle().
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        takeLine(socket);
    }
}

void MessageListener::takeLine(QLocalSocket* socket)
{
    if (!socket->canReadLine())
        return;
    const QByteArray line = socket->readLine().trimmed();
    disconnect(socket, nullptr, this, nullptr);
    disconnect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (line.toStdString() != name) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    socket->write(receivedLine);
    socket->flush();
    // Not from inside the socket's own signal: the handler may run a nested event loop.
    QTimer::singleShot(0, this, [this, socket = QPointer<QLocalSocket>(socket)] { handle(socket); });
}

void MessageListener::handle(QLocalSocket* socket)
{
    const QPointer<QLocalSocket> peer(socket);
    // A copy: the listener, and with it its handler, may be gone when the handler returns.
    const Handler handleMessage = handler;
    const bool taken = handleMessage ? handleMessage() : true;
    if (!peer)
        return;
    if (peer->state() == QLocalSocket::ConnectedState) {
        peer->write(taken ? takenLine : declinedLine);
        peer->flush();
        peer->disconnectFromServer();
    }
    peer->deleteLater();
}

Broadcast broadcastMessage(std::string_view name, int timeoutMs)
{
    std::string error;
    const QString path = socketPath(name, error);
    if (path.isEmpty())
        return Broadcast::NoListener;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return Broadcast::NoListener;
    socket.write(QByteArray::fromStdString(std::string(name) + "\n"));
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
        return Broadcast::NoAnswer;
    if (lineFrom(socket, deadline) != QByteArray(receivedLine).trimmed())
        return Broadcast::NoAnswer;
    const QByteArray verdict = lineFrom(socket, QDeadlineTimer(QDeadlineTimer::Forever));
    if (verdict == QByteArray(takenLine).trimmed())
        return Broadcast::Taken;
    if (verdict == QByteArray(declinedLine).trimmed())
        return Broadcast::Declined;
    return Broadcast::NoAnswer;
}

} // namespace platform
