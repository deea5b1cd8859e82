#pragma once
// A connection to the results server that a test drives: it connects when told, delivers the
// chunks it is given as read events in order, and takes what is sent a few bytes at a time, so
// that a request written in pieces must still arrive whole; each piece waits for room made by
// drain(), unless it is made to have room always, as a socket that buffers what it is given.

#include "servertransport.h"

#include <algorithm>
#include <string>

class ChunkTransport final : public ServerTransport {
public:
    explicit ChunkTransport(std::size_t bytesPerSend = 7, bool roomAlways = false)
        : bytesPerSend(bytesPerSend), roomAlways(roomAlways)
    {
    }

    void setEvents(Events given) override { events = std::move(given); }
    void open(const std::string& hostName, int port) override
    {
        ++opens;
        openedHost = hostName;
        openedPort = port;
        state = State::Connecting;
    }
    bool isOpen() const override { return state != State::Closed; }
    std::size_t send(std::string_view bytes) override
    {
        if (!room || state != State::Connected)
            return 0;
        const std::size_t taken = std::min(bytesPerSend, bytes.size());
        written.append(bytes.substr(0, taken));
        room = roomAlways;
        return taken;
    }
    void close() override { state = State::Closed; }

    // The connection opened is now connected and writable.
    void accept()
    {
        state = State::Connected;
        room = true;
        events.connected();
    }
    // Room for one more piece; false when nothing more was sent.
    bool drain()
    {
        const std::size_t before = written.size();
        room = true;
        events.writable();
        return written.size() > before;
    }
    // Everything sent so far taken, piece by piece.
    void drainAll()
    {
        while (drain()) {
        }
    }
    // Bytes the server sends; none arrive on a connection that is not open.
    void deliver(std::string_view chunk)
    {
        if (state == State::Connected)
            events.received(chunk);
    }
    void closeByServer()
    {
        state = State::Closed;
        events.disconnected();
    }

    std::string written;
    int opens = 0;
    std::string openedHost;
    int openedPort = 0;

private:
    enum class State { Closed, Connecting, Connected };
    std::size_t bytesPerSend;
    bool roomAlways;
    Events events;
    State state = State::Closed;
    bool room = true;
};
