#include "servermessage.h"

#include "callscrambler.h"
#include "servercallconstants.h"
#include "tagtext.h"
#include "textoperations.h"

#include <cstring>

namespace servermessage {

namespace {

constexpr std::size_t shortestRest = 21;
// An end tag that begins within the first three characters ends the splitting.
constexpr std::size_t firstEndTagAt = 3;
constexpr std::string_view serverHeader = "Server: ";
constexpr std::string_view locationHeader = "Location: ";
constexpr std::string_view callDataOpen = "<ovcalldata>";
constexpr std::string_view callDataClose = "</ovcalldata>";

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

// Call data holds elements: nothing, or a text that begins (past blanks) with a start tag whose end
// tag follows. What the scrambler makes of anything else does not.
bool holdsElements(std::string_view data)
{
    data = trimText(data);
    if (data.empty())
        return true;
    const std::size_t nameEnd = data.find('>');
    if (!data.starts_with('<') || nameEnd == std::string_view::npos || nameEnd == 1)
        return false;
    const std::string_view name = data.substr(1, nameEnd - 1);
    if (name.find_first_of("</") != std::string_view::npos)
        return false;
    return findMarker(data, "</" + std::string(name) + ">", nameEnd) != std::string_view::npos;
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

Message read(std::string message)
{
    Message read;
    const std::string_view whole = message;
    const std::string_view headers = headerBlockOf(whole);
    read.identified = holdsIdentity(headers);
    read.examEnabled = headers.find(servercallconstants::examEnabledLine) != std::string_view::npos;
    read.redirect = whole.starts_with(redirectStatus);
    read.location = headerValue(headers, locationHeader);
    const std::size_t openAt = findMarker(whole, callDataOpen);
    const std::size_t closeAt = openAt == std::string_view::npos ? openAt : findMarker(whole, callDataClose, openAt);
    if (closeAt == std::string_view::npos) {
        read.text = std::move(message);
        return read;
    }
    const std::string_view callData = whole.substr(openAt + callDataOpen.size(), closeAt - openAt - callDataOpen.size());
    std::string data;
    read.callDataBroken = !unpackCallDataOnto(callData, servercallconstants::receiveSelectors, data) || !holdsElements(data);
    // The message without the element, its two sides trimmed and joined, then the call data: all
    // in the message's own room, which the scrambled data took before.
    const std::string_view before = trimText(whole.substr(0, openAt));
    const std::string_view after = trimText(whole.substr(closeAt + callDataClose.size()));
    std::memmove(message.data(), before.data(), before.size());
    std::memmove(message.data() + before.size(), after.data(), after.size());
    message.resize(before.size() + after.size());
    if (!read.callDataBroken)
        message += data;
    read.text = std::move(message);
    return read;
}

} // namespace servermessage
