#include "tcpservertransport.h"

#include <QTcpSocket>

namespace {

// What the socket holds for one read event; the reply collector has its own limit.
constexpr qint64 socketReadBuffer = qint64{4} * 1024 * 1024;

} // namespace

TcpServerTransport::TcpServerTransport() : socket(new QTcpSocket(this))
{
    socket->setReadBufferSize(socketReadBuffer);
    connect(socket, &QTcpSocket::connected, this, [this] {
        established = true;
        if (events.connected)
            events.connected();
    });
    connect(socket, &QTcpSocket::readyRead, this, &TcpServerTransport::readChunk);
    connect(socket, &QTcpSocket::bytesWritten, this, [this] {
        if (events.writable)
            events.writable();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        established = false;
        if (!closing && events.disconnected)
            events.disconnected();
    });
    connect(socket, &QTcpSocket::errorOccurred, this, &TcpServerTransport::reportError);
}

TcpServerTransport::~TcpServerTransport()
{
    closing = true;
}

void TcpServerTransport::open(const std::string& hostName, int port)
{
    close();
    socket->connectToHost(QString::fromStdString(hostName), static_cast<quint16>(port));
}

bool TcpServerTransport::isOpen() const
{
    return socket->state() != QAbstractSocket::UnconnectedState;
}

std::size_t TcpServerTransport::send(std::string_view bytes)
{
    const qint64 taken = socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    return taken < 0 ? 0 : static_cast<std::size_t>(taken);
}

void TcpServerTransport::close()
{
    closing = true;
    socket->abort();
    closing = false;
    established = false;
}

void TcpServerTransport::readChunk()
{
    const QByteArray chunk = socket->readAll();
    if (events.received)
        events.received(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())));
}

void TcpServerTransport::reportError()
{
    // A connection the server closes is the disconnected event, not an error.
    if (closing || socket->error() == QAbstractSocket::RemoteHostClosedError || !events.failed)
        return;
    ErrorKind kind = ErrorKind::Connect;
    if (socket->error() == QAbstractSocket::HostNotFoundError)
        kind = ErrorKind::Lookup;
    else if (established)
        kind = socket->bytesToWrite() > 0 ? ErrorKind::Send : ErrorKind::Receive;
    events.failed(kind);
}
