#pragma once
// The server client's connection over plain TCP (QTcpSocket): the results server speaks only its
// own protocol, in the clear.

#include "servertransport.h"

#include <QObject>

class QTcpSocket;

class TcpServerTransport final : public QObject, public ServerTransport {
    Q_OBJECT
public:
    TcpServerTransport();
    ~TcpServerTransport() override;

    void setEvents(Events events) override { this->events = std::move(events); }
    void open(const std::string& hostName, int port) override;
    bool isOpen() const override;
    std::size_t send(std::string_view bytes) override;
    void close() override;

private:
    void readChunk();
    void reportError();

    QTcpSocket* socket;
    Events events;
    bool closing = false;     // our own close: no events
    bool established = false; // connected since the last open
};
