#pragma once
// The results server's address as the candidate types it: host[:port][/path], without a scheme.

#include <string>
#include <string_view>

namespace serveraddress {

inline constexpr int defaultPort = 80;

struct Address {
    std::string hostName;  // without the port
    int port = defaultPort;
    std::string firstPath; // from the first "/" on: the call of the first request
};

// The typed text trimmed, with "/" added when it has none. The host is what stands before the
// first "/" up to its first ":"; a ":" before the host part's last character brings a port, read
// as decimal digits after that ":" (80 when they are no port number from 1 to 65535).
Address parse(std::string_view typed);

} // namespace serveraddress
