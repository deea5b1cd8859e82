#pragma once
// Collects the chunks of a results server's reply, one per read event of the socket, and says
// when the reply is complete: its "</ovMessage>" end tag in, a redirect or a foreign peer seen
// once its header block is in, or (through takeAll) the reply timer run out. The network may cut
// a reply anywhere, so every byte that came is searched once, whatever the reads were, and the
// bytes the connection still owes of a reply already taken (a redirect's body) or given up at a
// send are passed over as they come, never read as a reply of their own. It also estimates, from
// the tenth chunk on, how many chunks a long reply will take, for the transmit strip.
//
// Replies are outside input: the reply is held in one piece, never more than the limit, and
// handed over as it is, never copied. A reply that announces its length gets that room as soon as
// its header block is in, however long the read that brings it; one that does not gets room up to
// the limit once it grows past a megabyte, so that it is not copied while it grows either (the
// system hands out that room only as it is written).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ReplyCollector {
public:
    // What the program holds of one reply at most. A bank the engine writes can come near 2 GiB
    // (2000 media of any size), so no cap above the largest bank would bound memory; a content
    // beyond this one is refused as too large.
    static constexpr std::size_t replyLimit = std::size_t{256} * 1024 * 1024;

    explicit ReplyCollector(std::size_t limit = replyLimit) : limit(limit) {}

    enum class Completion {
        None,
        EndTag,      // the reply up to its last end tag; what follows stays as the next reply's start
        Redirect,    // "HTTP/1.1 302 Found" in a header block that is in: the header block alone
        ForeignPeer, // a header block without the server's identity
        TooLarge,    // the reply passed the limit and was dropped; its rest is passed over
    };

    // What the transmit strip shows of a long reply; nothing set leaves it as it is.
    struct Strip {
        bool start = false;                   // place, caption and show the strip
        std::optional<std::int64_t> maximum;  // the chunks expected
        std::optional<std::int64_t> position; // the chunks received
    };

    struct Outcome {
        Completion completion = Completion::None;
        std::string reply; // the text to process, unless None or TooLarge
        Strip strip;
    };

    // One read event's bytes (possibly none).
    Outcome add(std::string_view chunk);
    // The reply timer ran out: all that was collected, and the collector starts afresh (what the
    // connection owes stays owed).
    std::string takeAll();
    // A request was sent: whatever arrives next is a new reply, once the connection has brought
    // what it still owes of the reply under way (as far as its header block announced its length),
    // which is passed over. What was held is given back.
    void clear();
    // The connection is gone, or a new one opens: nothing more comes of what came before. What
    // was held is given back.
    void reset();

    std::size_t replySize() const { return text.size(); }
    int chunkCount() const { return chunks; }
    // Part of a reply is held that cannot be all of it: its header block is not in, or less of
    // its body than the header block announced.
    bool unfinished() const;

private:
    std::optional<Completion> takeIn(std::string_view bytes);
    void append(std::string_view bytes);
    void estimateStrip(Strip& strip);
    std::optional<std::int64_t> expectedChunks() const;
    Outcome complete(Completion completion, Strip strip);
    Outcome completeRedirect(std::string_view rest, Strip strip);
    std::optional<Completion> headerCompletion();
    // The bytes of the body the header block announced that have not come.
    std::uint64_t bodyStillToCome() const;
    // The bytes the connection owes taken off the front of a read.
    std::string_view passOverOwed(std::string_view chunk);
    // The reply under way given back; what the connection owes stays owed.
    void forgetReply();
    void refuse(std::string_view chunk);
    void passOverTooLarge(std::string_view chunk);
    void restartWith(std::string_view remainder);
    // The last bytes of what came before the current chunk, enough to hold all of an end tag but
    // its last character.
    std::string_view tail() const;

    std::size_t limit;
    std::string text;             // the reply so far
    int chunks = 0;
    // The header block: where the search for its end goes on, and whether it was judged.
    std::size_t headerSearchFrom = 0;
    bool headerJudged = false;
    std::int64_t length = 0;
    bool estimating = false;
    // Passing over the rest of a reply that grew past the limit, up to its end tag; the last
    // bytes passed over, for an end tag cut across reads.
    bool passingOver = false;
    std::string passedTail;
    // The bytes the connection still owes of a reply taken or given up, passed over as they come.
    std::uint64_t owed = 0;
};
