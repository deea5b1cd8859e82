#pragma once
// Collects what a results server sends, one read event of the socket at a time, and hands over
// its replies one by one in the order they came: a reply is complete at its "</ovMessage>" end
// tag, once its header block is in for a redirect or a peer that is not the results server, or
// (through takeAll) when the reply timer runs out. The network may cut the bytes anywhere, so
// every byte is examined once and in order, and what is handed over does not depend on how the
// reads fall: bytes of a read past a reply's end wait until that reply has been taken, so that
// whatever taking it does (a request sent) comes before them, as when they come in a later read.
// The body a redirect's header block announces, by its length or in chunks, is passed over as it
// comes, never read as a reply of its own, and so is the rest of a reply dropped as too large.
// While part of a reply is in or the connection owes the rest of one, a reply is under way. It
// also estimates, from the tenth chunk on, how many chunks a long reply will take, for the
// transmit strip.
//
// Replies are outside input: the reply is held in one piece, never more than the limit, and
// handed over as it is, never copied. A reply that announces its length gets that room as soon as
// its header block is in, however long the read that brings it; one that does not gets room up to
// the limit once it grows past a megabyte, so that it is not copied while it grows either (the
// system hands out that room only as it is written).

#include "owedbody.h"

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
        EndTag,      // the reply through its end tag
        Redirect,    // "HTTP/1.1 302 Found" in a header block that is in: the header block alone
        ForeignPeer, // a header block without the server's identity: nothing after it is a reply
        TooLarge,    // the reply passed the limit and was dropped; its rest is passed over
        BodyPassed,  // what the connection owed of a reply taken before has all come and gone
    };

    // What the transmit strip shows of a long reply; nothing set leaves it as it is.
    struct Strip {
        bool start = false;                   // place, caption and show the strip
        std::optional<std::int64_t> maximum;  // the chunks expected
        std::optional<std::int64_t> position; // the chunks received
    };

    struct Outcome {
        Completion completion = Completion::None;
        std::string reply; // the text to process: of EndTag, Redirect and ForeignPeer
        Strip strip;
    };

    // One read event's bytes (possibly none), examined up to the first outcome they bring; the
    // rest waits for next(). A read that comes while bytes of an earlier one wait is examined
    // after them.
    Outcome add(std::string_view chunk);
    // The next outcome of the bytes that came; None once they bring no more.
    Outcome next();
    // The reply timer ran out: all that was collected, and the collector starts afresh (what the
    // connection owes stays owed).
    std::string takeAll();
    // The connection is gone, or a new one opens: nothing more comes of what came before. What
    // was held is given back.
    void reset();

    std::size_t replySize() const { return text.size(); }
    int chunkCount() const { return chunks; }
    // Part of a reply is in, or the connection still owes bytes of one, as far as the bytes that
    // came are examined: a request sent now would have its answer come behind the rest.
    bool underWay() const;
    // Under way, and what is in cannot be all of it: the header block is not in, less of the body
    // than the header block announced, or bytes the connection owes.
    bool unfinished() const;

private:
    Outcome examine(Strip strip);
    // Takes the bytes of the reply under way from the front of what is read: an outcome once it
    // ends, whether at its end tag or at its header block.
    Outcome collect(Strip& strip);
    // The bytes from the front of what is read join the reply under way, unless they would take
    // it past the limit.
    bool takeIn(std::string_view bytes, Strip& strip);
    // A read event brought bytes to the reply under way: the first time, a chunk more of it.
    void countChunk(Strip& strip);
    void append(std::string_view bytes);
    void estimateStrip(Strip& strip);
    std::optional<std::int64_t> expectedChunks() const;
    Outcome complete(Completion completion, Strip strip);
    // The header block is in: a redirect or a foreign peer is complete with it; a reply of the
    // server gets the room its length asks.
    std::optional<Completion> judgeHeader();
    Outcome completeAtHeader(Completion completion, Strip strip);
    // The reply under way dropped as too large; the rest of it is passed over.
    Outcome refuse(Strip strip);
    // The reply under way given back; what the connection owes stays owed.
    void forgetReply();
    // Keeps what the examination of the bytes read left for next().
    void keepWaiting(std::string_view rest);

    std::size_t limit;
    std::string text; // the reply so far
    int chunks = 0;
    // The bytes under examination, taken off their front as they are; whether the read event that
    // brought them counted as a chunk of the reply under way.
    std::string_view read;
    bool readCounted = false;
    // Bytes read and not yet examined, from waitingFrom on, since an outcome came before them.
    std::string waiting;
    std::size_t waitingFrom = 0;
    // Where the body of a reply of the server begins, once its header block is in, and the length
    // the block announces.
    std::optional<std::size_t> bodyFrom;
    std::uint64_t announced = 0;
    std::int64_t length = 0;
    bool estimating = false;
    // What the connection owes of a reply taken or dropped, passed over as it comes.
    OwedBody owed;
};
