#include "replycollector.h"

#include "servercallconstants.h"
#include "servermessage.h"
#include "textoperations.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// The chunks at which a long reply's expected count is worked out again.
constexpr std::array<int, 6> reestimateAt{30, 60, 100, 300, 1000, 3000};
constexpr int estimateAt = 10;
constexpr int firstChunksTested = 2;
constexpr std::string_view contentLengthHeader = "Content-Length: ";

// The decimal value of the header up to its line end; 0 when it is no number.
std::int64_t contentLengthIn(std::string_view text)
{
    const std::size_t at = text.find(contentLengthHeader);
    if (at == std::string_view::npos)
        return 0;
    std::string_view value = text.substr(at + contentLengthHeader.size());
    value = value.substr(0, value.find(crLf));
    if (value.empty())
        return 0;
    std::int64_t number = 0;
    for (const char c : value) {
        if (!isAsciiDigit(c) || number > (std::numeric_limits<std::int64_t>::max() - 9) / 10)
            return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

// Where the last end tag ends, counted from the start of the previous chunk's tail, when the tail
// joined with the chunk holds one.
std::optional<std::size_t> endTagEnd(std::string_view previousTail, std::string_view chunk)
{
    const std::string_view endTag = servermessage::endTag;
    // The last one, found by forward searches, which run far faster than a backward one.
    std::size_t last = std::string_view::npos;
    for (std::size_t at = chunk.find(endTag); at != std::string_view::npos; at = chunk.find(endTag, at + 1))
        last = at;
    if (last != std::string_view::npos)
        return previousTail.size() + last + endTag.size();
    const std::string seam = std::string(previousTail).append(chunk.substr(0, std::min(chunk.size(), endTag.size() - 1)));
    if (const std::size_t at = seam.rfind(endTag); at != std::string::npos)
        return at + endTag.size();
    return std::nullopt;
}

} // namespace

std::string ReplyCollector::tailOf(std::string_view chunk)
{
    return std::string(chunk.substr(chunk.size() - std::min(chunk.size(), servermessage::endTag.size() - 1)));
}

std::string ReplyCollector::joined() const
{
    std::string text;
    text.reserve(size);
    for (const std::string& piece : pieces)
        text += piece;
    return text;
}

ReplyCollector::Outcome ReplyCollector::add(std::string_view chunk)
{
    if (passingOver) {
        passOverTooLarge(chunk);
        return {};
    }
    if (chunk.size() > limit - size) {
        clear();
        passingOver = true;
        passOverTooLarge(chunk);
        return {Completion::TooLarge, {}, {}};
    }
    // Only the previous chunk and this one are searched for the end tag, never the whole reply.
    const std::optional<std::size_t> end = endTagEnd(previousTail, chunk);
    const std::size_t tailStart = size - previousTail.size();
    if (!chunk.empty())
        pieces.emplace_back(chunk);
    size += chunk.size();
    ++chunks;
    previousTail = tailOf(chunk);
    Outcome outcome;
    estimateStrip(outcome.strip);
    if (end) {
        const Strip strip = outcome.strip;
        outcome = completeAt(tailStart + *end);
        outcome.strip = strip;
    } else if (const std::optional<Completion> completion = firstChunksCompletion()) {
        const Strip strip = outcome.strip;
        outcome = completeAt(size);
        outcome.completion = *completion;
        outcome.strip = strip;
    }
    return outcome;
}

// In the first two chunks only: a redirect has no body, and a peer that is not the results
// server is done with once its headers are in.
std::optional<ReplyCollector::Completion> ReplyCollector::firstChunksCompletion() const
{
    if (chunks > firstChunksTested)
        return std::nullopt;
    const std::string text = joined();
    const std::size_t headerEnd = text.find(servermessage::headerEnd);
    if (headerEnd == std::string::npos)
        return std::nullopt;
    if (text.find(servermessage::redirectStatus) != std::string::npos)
        return Completion::Redirect;
    if (std::string_view(text).substr(0, headerEnd).find(servercallconstants::identityText) == std::string_view::npos)
        return Completion::ForeignPeer;
    return std::nullopt;
}

void ReplyCollector::estimateStrip(Strip& strip)
{
    if (chunks == estimateAt) {
        const std::string text = joined();
        if (text.find(servercallconstants::typeHeaderName) != std::string::npos) {
            estimating = true;
            length = contentLengthIn(text);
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
    const auto average = static_cast<std::int64_t>(size) / chunks;
    if (average == 0)
        return std::nullopt;
    return length / average;
}

ReplyCollector::Outcome ReplyCollector::completeAt(std::size_t end)
{
    Outcome outcome{Completion::EndTag, joined(), {}};
    const std::string remainder = outcome.reply.substr(end);
    outcome.reply.resize(end);
    clear();
    restartWith(remainder);
    return outcome;
}

// The bytes after a reply's end, when they hold more than blanks, are the start of the next one
// (two replies to requests sent back to back may share a read event).
void ReplyCollector::restartWith(std::string_view remainder)
{
    if (trimText(remainder).empty() || remainder.size() > limit)
        return;
    pieces.emplace_back(remainder);
    size = remainder.size();
    chunks = 1;
    previousTail = tailOf(remainder);
}

void ReplyCollector::passOverTooLarge(std::string_view chunk)
{
    const std::optional<std::size_t> end = endTagEnd(previousTail, chunk);
    if (!end) {
        previousTail = tailOf(chunk);
        return;
    }
    const std::size_t fromChunk = *end - std::min(*end, previousTail.size());
    passingOver = false;
    previousTail.clear();
    restartWith(chunk.substr(fromChunk));
}

std::string ReplyCollector::takeAll()
{
    std::string all = joined();
    clear();
    return all;
}

void ReplyCollector::clear()
{
    pieces.clear();
    pieces.shrink_to_fit();
    size = 0;
    previousTail.clear();
    chunks = 0;
    length = 0;
    estimating = false;
    passingOver = false;
}
