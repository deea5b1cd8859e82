#include "messagebroadcast.h"

#include "folders.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char handled[] = "handled\n";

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

} // namespace

MessageListener::MessageListener(std::string_view messageName, QObject* parent)
    : QObject(parent), name(messageName), server(std::make_unique<QLocalServer>())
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
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!fromThisUser(*socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        readFrom(socket);
    }
}

void MessageListener::readFrom(QLocalSocket* socket)
{
    if (!socket->canReadLine())
        return;
    const QByteArray line = socket->readLine().trimmed();
    if (line.toStdString() != name) {
        socket->abort();
        return;
    }
    emit received();
    socket->write(handled);
    socket->flush();
    socket->disconnectFromServer();
}

bool broadcastMessage(std::string_view name, int timeoutMs)
{
    std::string error;
    const QString path = socketPath(name, error);
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(QByteArray::fromStdString(std::string(name) + "\n"));
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
        answer += socket.readAll();
    }
    return answer == handled;
}

} // namespace platform
