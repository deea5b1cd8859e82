#include "serveraddress.h"

#include "textoperations.h"

#include <optional>

namespace serveraddress {

namespace {

constexpr int highestPort = 65535;

std::optional<int> portNumber(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    int port = 0;
    for (const char c : digits) {
        if (!isAsciiDigit(c))
            return std::nullopt;
        port = port * 10 + (c - '0');
        if (port > highestPort)
            return std::nullopt;
    }
    return port == 0 ? std::nullopt : std::optional<int>(port);
}

} // namespace

Address parse(std::string_view typed)
{
    std::string text(trimText(typed));
    if (text.find('/') == std::string::npos)
        text += '/';
    const std::size_t slash = text.find('/');
    const std::string_view hostPart = std::string_view(text).substr(0, slash);
    Address address;
    const std::size_t colon = hostPart.find(':');
    if (colon != std::string_view::npos && colon + 1 < hostPart.size())
        address.port = portNumber(hostPart.substr(colon + 1)).value_or(defaultPort);
    address.hostName = std::string(hostPart.substr(0, colon));
    address.firstPath = text.substr(slash);
    return address;
}

} // namespace serveraddress
