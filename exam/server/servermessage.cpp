#include "servermessage.h"

#include "callscrambler.h"
#include "servercallconstants.h"
#include "tagtext.h"
#include "textoperations.h"


namespace servermessage {

namespace {

constexpr std::size_t shortestRest = 21;
// An end tag that begins within the first three characters ends the splitting.
constexpr std::size_t firstEndTagAt = 3;
constexpr std::string_view serverHeader = "Server: ";
constexpr std::string_view locationHeader = "Location: ";

std::string_view headerBlockOf(std::string_view message)
{
    const std::size_t end = message.find(headerEnd);
    return end == std::string_view::npos ? std::string_view() : message.substr(0, end);
}

std::string headerValue(std::string_view headers, std::string_view name)
{
    const std::size_t at = headers.find(name);
    if (at == std::string_view::npos)
        return {};
    const std::string_view value = headers.substr(at + name.size());
    return std::string(value.substr(0, value.find(crLf)));
}

bool holdsIdentity(std::string_view headers)
{
    for (std::size_t at = headers.find(serverHeader); at != std::string_view::npos;
         at = headers.find(serverHeader, at + 1)) {
        if (headers.substr(at + serverHeader.size()).starts_with(servercallconstants::identityText))
            return true;
    }
    return false;
}

} // namespace

std::vector<std::string_view> split(std::string_view reply)
{
    std::vector<std::string_view> messages;
    for (int taken = 0; taken < messageLimit; ++taken) {
        const std::size_t at = reply.find(endTag);
        if (at == std::string_view::npos || at < firstEndTagAt)
            break;
        messages.push_back(reply.substr(0, at + endTag.size()));
        reply.remove_prefix(at + endTag.size());
    }
    if (reply.size() >= shortestRest && reply.find("HTTP") != std::string_view::npos)
        messages.push_back(reply);
    return messages;
}

Message read(std::string_view message)
{
    Message read;
    const std::string_view headers = headerBlockOf(message);
    read.identified = holdsIdentity(headers);
    read.examEnabled = headers.find(servercallconstants::examEnabledLine) != std::string_view::npos;
    read.redirect = message.starts_with(redirectStatus);
    read.location = headerValue(headers, locationHeader);
    // The call data is decoded straight after the rest: a bank's worth is copied no more than needed.
    std::string_view callData;
    read.text = removeTag(message, "ovcalldata", callData);
    read.callDataBroken = !unpackCallDataOnto(callData, servercallconstants::receiveSelectors, read.text);
    return read;
}

} // namespace servermessage
