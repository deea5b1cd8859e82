#pragma once
// Registered window messages between the programs of one user ("ovEditorAlreadyRunning",
// "ovExamAlreadyRunning", "ovLDAlreadyRunning"): the running program listens for a message
// name on a local socket in the private runtime folder; another program broadcasts the name
// and waits, as a sent message waits, until the listener has handled it. Only processes of the
// same user are heard: the folder is private and every caller's user id is checked.

#include <QObject>

#include <memory>
#include <string>
#include <string_view>

class QLocalServer;
class QLocalSocket;

namespace platform {

class MessageListener : public QObject {
    Q_OBJECT
public:
    // Listens for name (letters, digits, "_" and "-"). One process listens per name: a socket
    // left by a program that died is replaced, a live listener is not.
    explicit MessageListener(std::string_view name, QObject* parent = nullptr);
    ~MessageListener() override;

    bool listening() const;
    const std::string& error() const { return why; }

signals:
    // Emitted in the event loop for each broadcast; the broadcaster is released when the
    // connected handlers have returned.
    void received();

private:
    void accept();
    void readFrom(QLocalSocket* socket);

    std::string name;
    std::string why;
    std::unique_ptr<QLocalServer> server;
};

// Sends name to its listener and waits until the listener has handled it, at most timeoutMs.
// False when no program listens or it did not answer in time.
bool broadcastMessage(std::string_view name, int timeoutMs = 10000);

} // namespace platform
