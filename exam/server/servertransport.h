#pragma once
// The connection to the results server as the server client sees it: one chunk of bytes per read
// event, connected-and-writable once per connection, disconnected, and the error kinds of the
// socket. The program uses a TCP socket; tests deliver chunks of their choosing.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class ServerTransport {
public:
    enum class ErrorKind { General, Send, Receive, Disconnect, Connect, Lookup, Accept };

    struct Events {
        std::function<void()> connected;                // connected and writable; once per connection
        std::function<void()> writable;                 // room for more bytes after a partial send
        std::function<void(std::string_view)> received; // one read event's bytes, possibly none
        std::function<void()> disconnected;             // closed by the server or the network
        std::function<void(ErrorKind)> failed;
    };

    virtual ~ServerTransport() = default;

    virtual void setEvents(Events events) = 0;
    // Starts connecting, ending a connection that is open.
    virtual void open(const std::string& hostName, int port) = 0;
    // Connecting or connected.
    virtual bool isOpen() const = 0;
    // Hands over bytes to send and returns how many it took; the rest waits for writable.
    virtual std::size_t send(std::string_view bytes) = 0;
    // Ends the connection at once; no event follows.
    virtual void close() = 0;
};
