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
constexpr std::string_view contentLengthHeader = "Content-Length: ";
// Up to this size a reply without an announced length grows in the string's own steps; past it,
// its room is the whole limit at once.
constexpr std::size_t stepwiseGrowth = std::size_t{1} << 20;
// Enough of what came before a chunk to hold all of an end tag but its last character.
constexpr std::size_t tailLength = servermessage::endTag.size() - 1;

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

// A reply's header block (without the blank line that ends it), where its body begins and the
// length it announces (0 for none); nothing while the header block is not in. The search for its
// end may start past bytes already searched.
struct Body {
    std::string_view headers;
    std::size_t from;
    std::uint64_t announced;
};

std::optional<Body> bodyOf(std::string_view reply, std::size_t searchFrom = 0)
{
    const std::size_t end = reply.find(servermessage::headerEnd, searchFrom);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view headers = reply.substr(0, end);
    return Body{headers, end + servermessage::headerEnd.size(), static_cast<std::uint64_t>(contentLengthIn(headers))};
}

std::string_view lastBytes(std::string_view text)
{
    return text.substr(text.size() - std::min(text.size(), tailLength));
}

// Where the last end tag that ends in the chunk ends, counted from the chunk's start; before holds
// the bytes that came just before the chunk (at most tailLength of them), so that a tag cut over
// any number of reads is found in the read that brings its last byte.
std::optional<std::size_t> endTagEndIn(std::string_view before, std::string_view chunk)
{
    const std::string_view endTag = servermessage::endTag;
    // The last one, found by forward searches, which run far faster than a backward one.
    std::size_t last = std::string_view::npos;
    for (std::size_t at = chunk.find(endTag); at != std::string_view::npos; at = chunk.find(endTag, at + 1))
        last = at;
    if (last != std::string_view::npos)
        return last + endTag.size();
    const std::string seam = std::string(before).append(chunk.substr(0, std::min(chunk.size(), tailLength)));
    if (const std::size_t at = seam.rfind(endTag); at != std::string::npos)
        return at + endTag.size() - before.size();
    return std::nullopt;
}

} // namespace

std::string_view ReplyCollector::tail() const
{
    return lastBytes(text);
}

ReplyCollector::Outcome ReplyCollector::add(std::string_view chunk)
{
    if (passingOver) {
        passOverTooLarge(chunk);
        return {};
    }
    if (owed > 0) {
        chunk = passOverOwed(chunk);
        if (chunk.empty())
            return {};
    }
    const std::optional<std::size_t> end = endTagEndIn(tail(), chunk);
    // What follows the end tag is the next reply's: it never joins this one.
    const std::string_view own = end ? chunk.substr(0, *end) : chunk;
    if (own.size() > limit - text.size()) {
        refuse(chunk);
        return {Completion::TooLarge, {}, {}};
    }
    const std::optional<Completion> headerDone = takeIn(own);
    ++chunks;
    Strip strip;
    estimateStrip(strip);
    // A redirect's body may hold anything, an end tag too: its length, not its bytes, says where
    // it ends.
    if (headerDone == Completion::Redirect)
        return completeRedirect(chunk.substr(own.size()), strip);
    if (end) {
        Outcome outcome = complete(Completion::EndTag, strip);
        restartWith(chunk.substr(*end));
        return outcome;
    }
    if (headerDone)
        return complete(*headerDone, strip);
    return {Completion::None, {}, strip};
}

std::string_view ReplyCollector::passOverOwed(std::string_view chunk)
{
    const auto passed = static_cast<std::size_t>(std::min<std::uint64_t>(owed, chunk.size()));
    owed -= passed;
    return chunk.substr(passed);
}

// The redirect is handed over with its header block; the body the block announces is passed over,
// what came of it now and what comes later, and bytes after it start the next reply. A redirect
// that announces no length has no body.
ReplyCollector::Outcome ReplyCollector::completeRedirect(std::string_view rest, Strip strip)
{
    const Body body = *bodyOf(text);
    const std::uint64_t came = text.size() - body.from + rest.size();
    std::string next;
    if (came > body.announced) {
        // The bytes past the body: in the text from its end, then the rest of the read.
        const std::size_t bodyEnd = body.from + static_cast<std::size_t>(body.announced);
        if (bodyEnd < text.size())
            next = text.substr(bodyEnd);
        next.append(rest.substr(bodyEnd > text.size() ? bodyEnd - text.size() : 0));
    }
    const std::uint64_t toCome = came < body.announced ? body.announced - came : 0;
    text.resize(body.from);
    Outcome outcome = complete(Completion::Redirect, strip);
    owed = toCome;
    restartWith(next);
    return outcome;
}

// A read can bring megabytes at once, header block and all. Its part within the reply's first
// megabyte joins first, so that a header block there is judged, and the room set to the length it
// announces, before the rest would make the reply take the whole limit.
std::optional<ReplyCollector::Completion> ReplyCollector::takeIn(std::string_view bytes)
{
    const std::size_t first = std::min(bytes.size(), stepwiseGrowth - std::min(text.size(), stepwiseGrowth));
    append(bytes.substr(0, first));
    std::optional<Completion> completion = headerCompletion();
    append(bytes.substr(first));
    if (!completion)
        completion = headerCompletion();
    return completion;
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

// Once the header block is in, whatever read brought its end: a redirect is taken at once (its
// body holds no reply), and a peer that is not the results server is done with. A reply of the
// server that announces its length gets its room, within the limit.
std::optional<ReplyCollector::Completion> ReplyCollector::headerCompletion()
{
    if (headerJudged)
        return std::nullopt;
    const std::optional<Body> body = bodyOf(text, headerSearchFrom);
    if (!body) {
        headerSearchFrom = text.size() - std::min(text.size(), servermessage::headerEnd.size() - 1);
        return std::nullopt;
    }
    headerJudged = true;
    if (body->headers.find(servermessage::redirectStatus) != std::string_view::npos)
        return Completion::Redirect;
    if (body->headers.find(servercallconstants::identityText) == std::string_view::npos)
        return Completion::ForeignPeer;
    const std::size_t room = body->announced < limit ? static_cast<std::size_t>(body->announced) : limit;
    text.reserve(std::min(body->from + room, limit));
    return std::nullopt;
}

std::uint64_t ReplyCollector::bodyStillToCome() const
{
    const std::optional<Body> body = bodyOf(text);
    if (!body)
        return 0;
    const std::uint64_t came = text.size() - body->from;
    return came < body->announced ? body->announced - came : 0;
}

bool ReplyCollector::unfinished() const
{
    return !text.empty() && (!bodyOf(text) || bodyStillToCome() > 0);
}

void ReplyCollector::estimateStrip(Strip& strip)
{
    if (chunks == estimateAt) {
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

// The bytes after a reply's end, when they hold more than blanks, are the start of the next one
// (two replies to requests sent back to back may share a read event).
void ReplyCollector::restartWith(std::string_view remainder)
{
    if (trimText(remainder).empty() || remainder.size() > limit)
        return;
    append(remainder);
    chunks = 1;
}

void ReplyCollector::refuse(std::string_view chunk)
{
    std::string before(tail());
    reset();
    passingOver = true;
    passedTail = std::move(before);
    passOverTooLarge(chunk);
}

void ReplyCollector::passOverTooLarge(std::string_view chunk)
{
    const std::optional<std::size_t> end = endTagEndIn(passedTail, chunk);
    if (!end) {
        passedTail = std::string(lastBytes(passedTail + std::string(lastBytes(chunk))));
        return;
    }
    passingOver = false;
    passedTail.clear();
    restartWith(chunk.substr(*end));
}

std::string ReplyCollector::takeAll()
{
    std::string all = std::move(text);
    forgetReply();
    return all;
}

void ReplyCollector::clear()
{
    owed += bodyStillToCome();
    forgetReply();
}

void ReplyCollector::reset()
{
    forgetReply();
    owed = 0;
    passingOver = false;
    passedTail.clear();
}

void ReplyCollector::forgetReply()
{
    // Assigning an empty string would keep the room.
    text.clear();
    text.shrink_to_fit();
    chunks = 0;
    headerSearchFrom = 0;
    headerJudged = false;
    length = 0;
    estimating = false;
}
