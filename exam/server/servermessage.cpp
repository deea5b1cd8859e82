#include "servermessage.h"

#include "callscrambler.h"
#include "servercallconstants.h"
#include "tagtext.h"
#include "textoperations.h"

#include <algorithm>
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
    // Mostly the element's end tag ends the data: a long test is not searched through for it.
    const std::string endTag = "</" + std::string(name) + ">";
    return data.ends_with(endTag) || findMarker(data, endTag, nameEnd) != std::string_view::npos;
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

// The elements after the call data are moved through a buffer of their own when they are no more
// than this: the call data then moves once, by one memory move, where swapping it with them in
// place went byte by byte. Longer ones (a reply of a server's own making) are swapped in place, so
// that a message never costs much more than itself.
constexpr std::size_t mostAfterCallDataBuffered = std::size_t{1} << 20;

// The message laid out again in its own room, which the scrambled data took: the two sides of the
// call data element trimmed and joined, then its value, still base64. Where the value now begins.
std::size_t joinAroundCallData(std::string& message, std::size_t openAt, std::size_t closeAt)
{
    const std::string_view whole = message;
    const std::string_view before = trimText(whole.substr(0, openAt));
    const std::string_view after = trimText(whole.substr(closeAt + callDataClose.size()));
    const std::size_t beforeFrom = static_cast<std::size_t>(before.data() - whole.data());
    const std::size_t afterFrom = static_cast<std::size_t>(after.data() - whole.data());
    const std::size_t dataFrom = openAt + callDataOpen.size();
    const std::size_t dataLength = closeAt - dataFrom;
    const std::size_t beforeLength = before.size();
    const std::size_t afterLength = after.size();
    // Each part moves towards the front, over bytes already moved or passed over.
    char* const room = message.data();
    std::memmove(room, room + beforeFrom, beforeLength);
    char* const joined = room + beforeLength;
    if (afterLength <= mostAfterCallDataBuffered) {
        const std::string afterCopy(room + afterFrom, afterLength);
        std::memmove(joined + afterLength, room + dataFrom, dataLength);
        std::memcpy(joined, afterCopy.data(), afterLength);
    } else {
        std::memmove(joined, room + dataFrom, dataLength);
        std::memmove(joined + dataLength, room + afterFrom, afterLength);
        std::rotate(joined, joined + dataLength, joined + dataLength + afterLength);
    }
    message.resize(beforeLength + afterLength + dataLength);
    return beforeLength + afterLength;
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
    if (restIsAMessage(reply))
        messages.push_back(reply);
    return messages;
}

bool restIsAMessage(std::string_view rest)
{
    return rest.size() >= shortestRest && rest.find("HTTP") != std::string_view::npos;
}

std::vector<std::string> takeApart(std::string reply)
{
    const std::vector<std::string_view> pieces = split(reply);
    const auto largest = std::max_element(pieces.begin(), pieces.end(),
                                          [](std::string_view a, std::string_view b) { return a.size() < b.size(); });
    std::vector<std::string> messages;
    messages.reserve(pieces.size());
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece)
        messages.emplace_back(piece == largest ? std::string_view() : *piece);
    if (largest != pieces.end()) {
        const auto from = static_cast<std::size_t>(largest->data() - reply.data());
        const std::size_t length = largest->size();
        reply.erase(0, from);
        reply.resize(length);
        messages[static_cast<std::size_t>(largest - pieces.begin())] = std::move(reply);
    }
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
    const std::size_t dataAt = joinAroundCallData(message, openAt, closeAt);
    read.callDataBroken = !unpackCallDataInPlace(message, dataAt, servercallconstants::receiveSelectors)
        || !holdsElements(std::string_view(message).substr(dataAt));
    if (read.callDataBroken)
        message.resize(dataAt);
    read.text = std::move(message);
    return read;
}

} // namespace servermessage
