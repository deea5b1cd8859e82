#pragma once
// Collects the chunks of a results server's reply, one per read event of the socket, and says
// when the reply is complete: its "</ovMessage>" end tag found in the last two chunks, a redirect
// or a foreign peer seen in the first two, or (through takeAll) the reply timer run out. It also
// estimates, from the tenth chunk on, how many chunks a long reply will take, for the transmit
// strip. Replies are outside input: the chunks are kept as they came, never more than the limit
// in all, and joined only once the reply is complete.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
        Redirect,    // "HTTP/1.1 302 Found" and the header end in the first two chunks
        ForeignPeer, // a header end without the server's identity in the first two chunks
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
    // The reply timer ran out: all that was collected, and the collector starts afresh.
    std::string takeAll();
    // A request was sent: whatever arrives next is a new reply.
    void clear();

    std::size_t replySize() const { return size; }
    int chunkCount() const { return chunks; }

private:
    std::string joined() const;
    void estimateStrip(Strip& strip);
    std::optional<std::int64_t> expectedChunks() const;
    Outcome completeAt(std::size_t end);
    std::optional<Completion> firstChunksCompletion() const;
    void passOverTooLarge(std::string_view chunk);
    void restartWith(std::string_view remainder);
    // The last bytes of a chunk, enough to hold all of an end tag but its last character.
    static std::string tailOf(std::string_view chunk);

    std::size_t limit;
    std::vector<std::string> pieces; // the reply's chunks, empty ones left out
    std::size_t size = 0;
    std::string previousTail;        // of the chunk before the current one
    int chunks = 0;
    std::int64_t length = 0;
    bool estimating = false;
    // Passing over the rest of a reply that grew past the limit, up to its end tag.
    bool passingOver = false;
};
