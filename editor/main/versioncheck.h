#pragma once
// The version check (the main window's socket component "VersionCheck"): once per start the
// editor asks the project's web server for the latest editor version, over TLS with the
// server's certificate and host checked. A version it has not announced before is remembered
// in "lastVersionChecked"; when it is not the editor's own, the author is asked whether to open
// the update page. Everything runs on socket events in the user-interface thread; failures of
// any kind stay silent.

#include "registry.h"

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QUrl>

#include <optional>
#include <string>

class QSslSocket;

class VersionCheck : public QObject {
    Q_OBJECT
public:
    // Where the check asks: the host and port of address ("https://host[:port]/"), whose page
    // "downloadupdater.html" is the update page; trusted, when not empty, replaces the system's
    // certificate authorities.
    struct Server {
        QUrl address;
        QList<QSslCertificate> trusted;
    };

    // The project's web server, or the one a test set; nothing while the project has no web
    // address (then no check is made).
    static std::optional<Server> server();
    static void setServerForTests(std::optional<Server> replacement);

    VersionCheck(std::string fileVersion, std::string lastVersionChecked, platform::Registry& registry,
                 QObject* owner);

    // Connects; the rest follows on the socket's events and ends with finished.
    void start(const Server& server);

    // The socket's handlers: the connection is ready (send the request), data arrived (gather
    // it), an error (silent: the check ends without a word; the server closing the connection
    // is the end of its reply, not an error).
    void VersionCheckWrite();
    void VersionCheckRead();
    void VersionCheckError(QAbstractSocket::SocketError error);

Q_SIGNALS:
    void finished();

private:
    void replyComplete();
    void announce(const std::string& latest);
    // Closes the connection for good; false when it was already closed.
    bool stop();

    std::string ownVersion;
    std::string lastAnnounced;
    platform::Registry& registry;
    QUrl address;
    QSslSocket* socket = nullptr;
    std::string reply;
    bool ended = false;
};
