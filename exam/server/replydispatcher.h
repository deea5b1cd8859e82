#pragma once
// The reply kinds of the results server and their handlers, in the order they are tried: a kind
// is the exact, case-sensitive value of a message's "ovMessage" element. Each part of the server
// client adds the kinds it handles.

#include "servermessage.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ReplyDispatcher {
public:
    // A handler may take over what it needs of the message (the test file of a grant), and let
    // the rest go before it goes on.
    using Handler = std::function<void(servermessage::Message&)>;

    // A kind is added once; an empty kind is never dispatched (the message holds no kind).
    void add(std::string kind, Handler handler);
    // Runs the handler of the kind; false when no handler has that kind.
    bool dispatch(std::string_view kind, servermessage::Message& message) const;
    bool handles(std::string_view kind) const;

private:
    std::vector<std::pair<std::string, Handler>> handlers;
};
