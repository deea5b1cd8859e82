#include "replycollector.h"

#include "replyframing.h"
#include "servercallconstants.h"
#include "servermessage.h"

#include <algorithm>
#include <array>

namespace {

// The chunks at which a long reply's expected count is worked out again.
constexpr std::array<int, 6> reestimateAt{30, 60, 100, 300, 1000, 3000};
constexpr int estimateAt = 10;
// Up to this size a reply without an announced length grows in the string's own steps; past it,
// its room is the whole limit at once.
constexpr std::size_t stepwiseGrowth = std::size_t{1} << 20;

// The blanks and control characters at the front of bytes, which start no reply.
std::size_t blanksAtFront(std::string_view bytes)
{
    const auto blank = std::find_if(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 32; });
    return static_cast<std::size_t>(blank - bytes.begin());
}

} // namespace

ReplyCollector::Outcome ReplyCollector::add(std::string_view chunk)
{
    readCounted = false;
    if (waitingFrom < waiting.size()) {
        waiting.append(chunk);
        return next();
    }
    Strip strip;
    if (chunk.empty()) {
        // An empty read event counts as a chunk of the reply under way.
        if (!text.empty())
            countChunk(strip);
        return {Completion::None, {}, strip};
    }
    read = chunk;
    Outcome outcome = examine(strip);
    keepWaiting(read);
    return outcome;
}

ReplyCollector::Outcome ReplyCollector::next()
{
    read = std::string_view(waiting).substr(waitingFrom);
    if (read.empty())
        return {};
    Outcome outcome = examine({});
    waitingFrom = waiting.size() - read.size();
    if (waitingFrom == waiting.size())
        keepWaiting({});
    read = {};
    return outcome;
}

void ReplyCollector::keepWaiting(std::string_view rest)
{
    // Swapped for a fresh string, which gives back the room of what waited before (assigning
    // would keep it).
    std::string(rest).swap(waiting);
    waitingFrom = 0;
    read = {};
}

ReplyCollector::Outcome ReplyCollector::examine(Strip strip)
{
    while (!read.empty()) {
        if (owed.owing()) {
            read.remove_prefix(owed.passOver(read));
            if (!owed.owing())
                return {Completion::BodyPassed, {}, strip};
            continue;
        }
        if (text.empty()) {
            read.remove_prefix(blanksAtFront(read));
            if (read.empty())
                break;
        }
        Outcome outcome = collect(strip);
        if (outcome.completion != Completion::None)
            return outcome;
    }
    return {Completion::None, {}, strip};
}

// A redirect and a foreign peer are known by their header block, whichever read brings its end; a
// reply of the server ends at its first end tag. What comes after either is not the reply's.
ReplyCollector::Outcome ReplyCollector::collect(Strip& strip)
{
    if (!bodyFrom) {
        const std::optional<std::size_t> headerEnd = replyframing::markerEnd(servermessage::headerEnd, text, read);
        const std::optional<std::size_t> tagEnd = replyframing::markerEnd(servermessage::endTag, text, read);
        if (!tagEnd || (headerEnd && *headerEnd < *tagEnd)) {
            // The header block joins first, so that a long read that brings it with the body is
            // judged, and the room set to the length it announces, before the body joins.
            if (!takeIn(read.substr(0, headerEnd.value_or(read.size())), strip))
                return refuse(strip);
            if (!headerEnd)
                return {Completion::None, {}, strip};
            if (const std::optional<Completion> done = judgeHeader())
                return completeAtHeader(*done, strip);
        }
    }
    const std::optional<std::size_t> tagEnd = replyframing::markerEnd(servermessage::endTag, text, read);
    if (!takeIn(read.substr(0, tagEnd.value_or(read.size())), strip))
        return refuse(strip);
    if (tagEnd)
        return complete(Completion::EndTag, strip);
    return {Completion::None, {}, strip};
}

bool ReplyCollector::takeIn(std::string_view bytes, Strip& strip)
{
    if (bytes.size() > limit - text.size())
        return false;
    append(bytes);
    read.remove_prefix(bytes.size());
    countChunk(strip);
    return true;
}

// The reply stays in one piece: its room grows in steps while it is small, then takes the limit
// at once (or what the reply announced, taken at its header), so that a long reply is never
// copied while it grows.
void ReplyCollector::append(std::string_view bytes)
{
    const std::size_t needed = text.size() + bytes.size();
    if (needed > text.capacity()) {
        const std::size_t doubled = std::max(needed, 2 * text.capacity());
        text.reserve(doubled <= stepwiseGrowth ? std::min(doubled, limit) : limit);
    }
    text.append(bytes);
}

std::optional<ReplyCollector::Completion> ReplyCollector::judgeHeader()
{
    const std::string_view headers = std::string_view(text).substr(0, text.size() - servermessage::headerEnd.size());
    if (headers.find(servermessage::redirectStatus) != std::string_view::npos)
        return Completion::Redirect;
    if (headers.find(servercallconstants::identityText) == std::string_view::npos)
        return Completion::ForeignPeer;
    bodyFrom = text.size();
    announced = static_cast<std::uint64_t>(replyframing::contentLength(headers));
    const std::size_t room = announced < limit ? static_cast<std::size_t>(announced) : limit;
    text.reserve(std::min(text.size() + room, limit));
    return std::nullopt;
}

// A redirect's body holds no reply, and may hold anything, an end tag too: what its header block
// announces of it, not its bytes, says where it ends. Nothing a peer that is not the results
// server sends is a reply.
ReplyCollector::Outcome ReplyCollector::completeAtHeader(Completion completion, Strip strip)
{
    owed = completion == Completion::Redirect ? OwedBody::announcedBy(text) : OwedBody::everything();
    return complete(completion, strip);
}

ReplyCollector::Outcome ReplyCollector::refuse(Strip strip)
{
    owed = OwedBody::upToEndTag(text);
    forgetReply();
    return {Completion::TooLarge, {}, strip};
}

void ReplyCollector::countChunk(Strip& strip)
{
    if (readCounted)
        return;
    readCounted = true;
    ++chunks;
    estimateStrip(strip);
}

bool ReplyCollector::underWay() const
{
    return !text.empty() || owed.owing();
}

bool ReplyCollector::unfinished() const
{
    return owed.owing() || (!text.empty() && (!bodyFrom || text.size() - *bodyFrom < announced));
}

void ReplyCollector::estimateStrip(Strip& strip)
{
    if (chunks == estimateAt) {
        if (text.find(servercallconstants::typeHeaderName) != std::string::npos) {
            estimating = true;
            length = static_cast<std::int64_t>(announced);
            strip.start = true;
            strip.maximum = expectedChunks();
        }
    } else if (estimating && std::find(reestimateAt.begin(), reestimateAt.end(), chunks) != reestimateAt.end()) {
        strip.maximum = expectedChunks();
    }
    if (estimating)
        strip.position = chunks;
}

std::optional<std::int64_t> ReplyCollector::expectedChunks() const
{
    // Empty read events count as chunks: their average may be nothing, and then the strip keeps
    // the maximum it has.
    const auto average = static_cast<std::int64_t>(text.size()) / chunks;
    if (average == 0)
        return std::nullopt;
    return length / average;
}

ReplyCollector::Outcome ReplyCollector::complete(Completion completion, Strip strip)
{
    Outcome outcome{completion, std::move(text), strip};
    forgetReply();
    return outcome;
}

std::string ReplyCollector::takeAll()
{
    std::string all = std::move(text);
    forgetReply();
    return all;
}

void ReplyCollector::reset()
{
    forgetReply();
    owed = OwedBody();
    keepWaiting({});
}

void ReplyCollector::forgetReply()
{
    // Assigning an empty string would keep the room.
    text.clear();
    text.shrink_to_fit();
    chunks = 0;
    readCounted = false;
    bodyFrom.reset();
    announced = 0;
    length = 0;
    estimating = false;
}
