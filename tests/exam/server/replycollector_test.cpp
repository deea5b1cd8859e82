// Collecting a reply chunk by chunk: when it is complete, what the transmit strip is told of a
// long reply, and the limit on what a reply may hold.
#include "peakheap.h"
#include "replycollector.h"
#include "servercallconstants.h"
#include "testresultsserver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Completion = ReplyCollector::Completion;

const std::string reply = resultsserver::messageBytes({"pingreceived", true, "<a>1</a>", {}, true, true});

TEST(ReplyCollector, EndTagIsSoughtInTheLastTwoChunksOnly)
{
    const std::size_t cut = reply.size() - 5; // inside "</ovMessage>"
    ReplyCollector two;
    EXPECT_EQ(two.add(reply.substr(0, cut)).completion, Completion::None);
    const ReplyCollector::Outcome done = two.add(reply.substr(cut));
    EXPECT_EQ(done.completion, Completion::EndTag);
    EXPECT_EQ(done.reply, reply);
    EXPECT_EQ(two.chunkCount(), 0);

    ReplyCollector three;
    three.add(reply.substr(0, cut));
    EXPECT_EQ(three.add(reply.substr(cut, 2)).completion, Completion::None);
    EXPECT_EQ(three.add(reply.substr(cut + 2)).completion, Completion::None) << "an end tag over three chunks";
    EXPECT_EQ(three.chunkCount(), 3);
    EXPECT_EQ(three.takeAll(), reply) << "the reply timer hands over what came";
    EXPECT_EQ(three.chunkCount(), 0);

    // An empty read event between the two halves is the previous chunk.
    ReplyCollector gap;
    gap.add(reply.substr(0, cut));
    gap.add("");
    EXPECT_EQ(gap.add(reply.substr(cut)).completion, Completion::None);
}

TEST(ReplyCollector, ThreeChunksCompleteOnceAtTheEnd)
{
    ReplyCollector collector;
    std::vector<Completion> seen;
    for (const std::string& chunk : {reply.substr(0, 30), reply.substr(30, 40), reply.substr(70)})
        seen.push_back(collector.add(chunk).completion);
    EXPECT_EQ(seen, (std::vector<Completion>{Completion::None, Completion::None, Completion::EndTag}));
}

// Two replies to requests sent back to back may share a read event: the second one's start is
// kept, and it completes whole with its own headers.
TEST(ReplyCollector, BytesAfterAnEndTagStartTheNextReply)
{
    const std::string second = resultsserver::messageBytes({"filereceived", true, {}, {}, true, true});
    ReplyCollector collector;
    const ReplyCollector::Outcome first = collector.add(reply + second.substr(0, 40));
    EXPECT_EQ(first.completion, Completion::EndTag);
    EXPECT_EQ(first.reply, reply);
    EXPECT_EQ(collector.chunkCount(), 1);
    const ReplyCollector::Outcome next = collector.add(second.substr(40));
    EXPECT_EQ(next.completion, Completion::EndTag);
    EXPECT_EQ(next.reply, second);

    // Blanks after an end tag start nothing.
    collector.add(reply + "\r\n");
    EXPECT_EQ(collector.chunkCount(), 0);
    EXPECT_EQ(collector.replySize(), 0u);
}

TEST(ReplyCollector, FirstTwoChunksShowRedirectsAndForeignPeers)
{
    const std::string identity(servercallconstants::identityText);
    const struct {
        const char* what;
        std::vector<std::string> chunks;
        Completion last;
    } rows[] = {
        {"a redirect", {resultsserver::redirectBytes("/s1/")}, Completion::Redirect},
        {"a redirect's header end in the second chunk", {"HTTP/1.1 302 Found\r\nLocation: /s1/\r\n", "\r\n"},
         Completion::Redirect},
        {"a foreign peer", {"HTTP/1.1 200 OK\r\nServer: Apache\r\n\r\n<html>"}, Completion::ForeignPeer},
        {"identity only in the body", {"HTTP/1.1 200 OK\r\nServer: Apache\r\n\r\nServer: " + identity}, Completion::ForeignPeer},
        {"the server's headers without an end tag yet", {"HTTP/1.1 200 OK\r\nServer: " + identity + "\r\n\r\n<a>"},
         Completion::None},
        {"a header end only in the third chunk is not tested", {"HTTP/1.1 200 OK\r\n", "Server: Apache\r\n", "\r\n"},
         Completion::None},
    };
    for (const auto& row : rows) {
        ReplyCollector collector;
        Completion last = Completion::None;
        for (const std::string& chunk : row.chunks)
            last = collector.add(chunk).completion;
        EXPECT_EQ(last, row.last) << row.what;
    }
}

// A reply cut into chunks of given sizes: the first holds the headers, with the type header and
// the content length when asked.
std::vector<std::string> longReply(bool typeHeader, const std::string& length, const std::vector<std::size_t>& sizes)
{
    std::string head = "HTTP/1.1 200 OK\r\nServer: " + std::string(servercallconstants::identityText) + "\r\n";
    if (typeHeader)
        head += std::string(servercallconstants::typeHeaderName) + " text/xml\r\n";
    head += "Content-Length: " + length + "\r\n\r\n";
    std::vector<std::string> chunks;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        chunks.push_back(i == 0 ? head + std::string(sizes[0] - head.size(), 'a') : std::string(sizes[i], 'b'));
    return chunks;
}

std::vector<std::size_t> sizes(std::size_t first, std::size_t count, std::size_t each)
{
    std::vector<std::size_t> all{first};
    all.resize(count, each);
    return all;
}

TEST(ReplyCollector, LongReplyEstimatesItsChunksForTheStrip)
{
    struct Seen {
        int chunk;
        bool start;
        std::optional<std::int64_t> maximum, position;
    };
    std::vector<std::size_t> growing = sizes(100, 10, 100); // 1,000 bytes at chunk 10
    growing.resize(30, 200);                                // 5,000 at chunk 30
    const struct {
        const char* what;
        std::vector<std::string> chunks;
        std::vector<Seen> seen; // at the chunks named; none where the strip is left alone
    } rows[] = {
        {"average 100 bytes, 5,000 to come", longReply(true, "5000", growing),
         {{9, false, {}, {}}, {10, true, 50, 10}, {11, false, {}, 11}, {29, false, {}, 29}, {30, false, 30, 30}}},
        {"no type header: the strip is left alone", longReply(false, "5000", sizes(100, 31, 100)),
         {{10, false, {}, {}}, {11, false, {}, {}}, {30, false, {}, {}}}},
        {"a length that is no number", longReply(true, "12ab", sizes(100, 10, 100)), {{10, true, 0, 10}}},
        // 100 bytes, then empty read events: the average falls to nothing by chunk 300.
        {"empty chunks keep the maximum", longReply(true, "600", sizes(100, 300, 0)),
         {{10, true, 60, 10}, {30, false, 200, 30}, {60, false, 600, 60}, {300, false, {}, 300}}},
    };
    for (const auto& row : rows) {
        ReplyCollector collector;
        std::size_t next = 0;
        for (int chunk = 1; chunk <= static_cast<int>(row.chunks.size()); ++chunk) {
            const ReplyCollector::Strip strip = collector.add(row.chunks[chunk - 1]).strip;
            if (next < row.seen.size() && row.seen[next].chunk == chunk) {
                const Seen& expected = row.seen[next++];
                EXPECT_EQ(strip.start, expected.start) << row.what << ", chunk " << chunk;
                EXPECT_EQ(strip.maximum, expected.maximum) << row.what << ", chunk " << chunk;
                EXPECT_EQ(strip.position, expected.position) << row.what << ", chunk " << chunk;
            }
        }
        EXPECT_EQ(next, row.seen.size()) << row.what;
    }
}

TEST(ReplyCollector, AReplyPastTheLimitIsDroppedAndItsRestPassedOver)
{
    ReplyCollector collector(1000);
    collector.add(std::string(600, 'x'));
    EXPECT_EQ(collector.add(std::string(401, 'x')).completion, Completion::TooLarge);
    EXPECT_EQ(collector.replySize(), 0u);
    EXPECT_EQ(collector.add(std::string(5000, 'y')).completion, Completion::None);
    EXPECT_EQ(collector.replySize(), 0u) << "the rest of the dropped reply is not kept";
    // Its end, and the next reply behind it.
    const ReplyCollector::Outcome passed = collector.add("y</ovMess");
    EXPECT_EQ(passed.completion, Completion::None);
    EXPECT_EQ(collector.add("age>" + reply.substr(0, 50)).completion, Completion::None);
    const ReplyCollector::Outcome next = collector.add(reply.substr(50));
    EXPECT_EQ(next.completion, Completion::EndTag);
    EXPECT_EQ(next.reply, reply);
}

// At the real limit, in chunks of 1 MB: the reply is dropped at the chunk that passes 256 MB,
// and what the collector holds meanwhile never passes the limit (no copy of a growing buffer).
TEST(ReplyCollector, MemoryHeldWhileCollectingStaysWithinTheLimit)
{
    const std::string chunk(std::size_t{1} << 20, 'Q');
    const std::size_t chunksToLimit = ReplyCollector::replyLimit / chunk.size();
    ReplyCollector collector;
    std::vector<Completion> last;
    const std::optional<std::size_t> peak = testsupport::peakHeapDuring([&] {
        for (std::size_t i = 0; i <= chunksToLimit; ++i)
            last.push_back(collector.add(chunk).completion);
    });
    EXPECT_EQ(last[chunksToLimit - 1], Completion::None);
    EXPECT_EQ(last[chunksToLimit], Completion::TooLarge);
    EXPECT_EQ(collector.replySize(), 0u);
    if (peak) {
        EXPECT_LE(*peak, ReplyCollector::replyLimit + (std::size_t{4} << 20));
    }
}

} // namespace
