#pragma once
// Registered window messages between the programs of one user ("ovEditorAlreadyRunning",
// "ovExamAlreadyRunning", "ovLDAlreadyRunning"): the running program listens for a message
// name on a local socket in the private runtime folder; another program broadcasts the name
// and waits, as a sent message waits, until the listener has handled it, and learns whether the
// listener took what it was handed. Only processes of the same user are heard: the folder is
// private and every caller's user id is checked.
//
// The listener answers at once that it has the message and, once its handler has returned,
// whether the handler took it. The handler may ask the user first (a nested event loop): the
// broadcaster waits for as long as the listener's connection stays open.

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QLocalServer;
class QLocalSocket;

namespace platform {

class MessageListener : public QObject {
    Q_OBJECT
public:
    // Handles one broadcast in the event loop; true when it took what it was handed.
    using Handler = std::function<bool()>;

    // Listens for name (letters, digits, "_" and "-"). One process listens per name: a socket
    // left by a program that died is replaced, a live listener is not. The listener may be
    // destroyed while its handler runs (the program closing in a nested event loop).
    MessageListener(std::string_view name, Handler handler, QObject* parent = nullptr);
    ~MessageListener() override;

    bool listening() const;
    const std::string& error() const { return why; }

private:
    void accept();
    void takeLine(QLocalSocket* socket);
    void handle(QLocalSocket* socket);

    std::string name;
    std::string why;
    Handler handler;
    std::unique_ptr<QLocalServer> server;
};

enum class Broadcast {
    Taken,      // the listener handled the message and took it
    Declined,   // the listener handled the message and did not take it
    NoListener, // no program listens
    NoAnswer,   // a listener did not confirm in time, or ended before it had handled the message
};

// Sends name to its listener, waiting at most timeoutMs for it to confirm that it has the message;
// then waits, without a limit, until the listener has handled it. Nobody listening answers at once.
Broadcast broadcastMessage(std::string_view name, int timeoutMs = 10000);

} // namespace platform
