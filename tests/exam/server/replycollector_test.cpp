// Collecting a reply chunk by chunk: when it is complete, what the transmit strip is told of a
// long reply, and the limit on what a reply may hold.
#include "peakheap.h"
#include "redirectbodies.h"
#include "replycollector.h"
#include "servercallconstants.h"
#include "testresultsserver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Completion = ReplyCollector::Completion;

const std::string reply = resultsserver::messageBytes({"pingreceived", true, "<a>1</a>", {}, true, true});

// The replies of the client's table as a results server sends them: one of each kind it handles
// (a reply without a kind has no end tag, and only the reply timer completes it), one of a kind
// it does not know, and the redirect that answers a first request.
std::vector<std::pair<std::string, std::string>> clientReplies()
{
    const auto kind = [](const std::string& name, const std::string& callData = {}, const std::string& plain = {}) {
        return std::pair{name, resultsserver::messageBytes({name, true, plain, callData, true, true})};
    };
    const std::string board = "<externalsysname>Board</externalsysname>";
    return {
        kind("contentlist", "<ovUserType>0</ovUserType><ovUserDisplayName>Ann</ovUserDisplayName><ovUserID>u1</ovUserID>"
                            "<ovUserData><ccountt1>1</ccountt1></ovUserData><ovLiveResults></ovLiveResults>"
                            "<ovServiceSettings><ssTimeOut>5</ssTimeOut></ovServiceSettings>"
                            "<ovContentRecordList><ovCRec><id>t1</id><name>Rivers</name></ovCRec></ovContentRecordList>"),
        kind("usernamerejected", {}, "<ovContentRecordList><ovCRec><id>t1</id></ovCRec></ovContentRecordList>"),
        kind("usernamerejectedonrelogon"),
        kind("nobankfound"),
        kind("permissiongranted", "<contentid>t1</contentid><activepackage>2</activepackage><ovtranbank>"
                                      + std::string(300, '\x01') + "</ovtranbank>"),
        kind("verificationfailed"),
        kind("resultreceived", "<ruid>r1</ruid>"),
        kind("oldresultreceived", "<ruid>r1</ruid><contentid>t1</contentid><ovUserData><ccountt1>2</ccountt1></ovUserData>"
                                  "<finished>1</finished>"),
        kind("filereceived"),
        kind("waitingforexternalapproval", board + "<numberOfApprovalCalls>2</numberOfApprovalCalls>"),
        kind("externalsystemfailedtorespond", board),
        kind("externalapprovaldenied", board),
        kind("pingreceived", {}, "<newsession>/exam/s2/</newsession>"),
        kind("logoffapproved"),
        kind("notrecognized"),
        kind("somethingnew"),
        {"redirect", resultsserver::redirectBytes("/exam/s1/")},
    };
}

// Replies as they come one after another on one connection, and what the collector hands over of
// each: a redirect its header block alone.
struct Conversation {
    std::string name;
    std::vector<std::string> replies;
    std::vector<std::pair<Completion, std::string>> handedOver;
    std::string bytes() const
    {
        std::string all;
        for (const std::string& reply : replies)
            all += reply;
        return all;
    }
};

const std::string stillUnderWay = "still under way after the last read";

// What the collector hands over as the bytes come in reads of the sizes given, each read's
// outcomes taken one by one. Nothing may be left after the last.
std::vector<std::pair<Completion, std::string>> handedOverIn(const std::string& bytes, const std::vector<std::size_t>& sizes)
{
    ReplyCollector collector;
    std::vector<std::pair<Completion, std::string>> handed;
    std::size_t from = 0;
    for (const std::size_t size : sizes) {
        for (ReplyCollector::Outcome outcome = collector.add(std::string_view(bytes).substr(from, size));
             outcome.completion != Completion::None; outcome = collector.next())
            if (outcome.completion != Completion::BodyPassed)
                handed.emplace_back(outcome.completion, std::move(outcome.reply));
        from += size;
    }
    if (collector.underWay() || collector.chunkCount() != 0)
        handed.emplace_back(Completion::None, stillUnderWay);
    return handed;
}

std::string describe(const std::vector<std::size_t>& sizes)
{
    std::string text;
    for (const std::size_t size : sizes)
        text += (text.empty() ? "" : "+") + std::to_string(size);
    return text;
}

// The ways the network may cut the bytes: two reads at every split point, three with a one-byte
// middle, and one byte per read.
std::vector<std::vector<std::size_t>> possibleReads(const Conversation& conversation)
{
    const std::string bytes = conversation.bytes();
    std::vector<std::vector<std::size_t>> splits{std::vector<std::size_t>(bytes.size(), 1)};
    for (std::size_t at = 1; at < bytes.size(); ++at) {
        splits.push_back({at, bytes.size() - at});
        if (at + 1 < bytes.size())
            splits.push_back({at, 1, bytes.size() - at - 1});
    }
    return splits;
}

// The network may cut replies anywhere. Only the tail of the last read used to be searched, so an
// end tag over three reads was found by the 30-second reply timer alone, a log-on sent a byte at a
// time logged nobody on, and a redirect's header end in a third read waited as long. A redirect's
// body that came after the log-on went out was read as the next reply, and a blank line in it as
// the header block of a peer that is not the results server: the session ended without a word; a
// body in chunks, which announces no length, was read so however it came. Every reply of the
// client's table, and each redirect with a body before the reply that answers the log-on, is
// handed over at the read that brings its end, whole, whatever the reads, as when each comes in
// one read; a body that does not end where its header block says is handed over alike however
// the reads fall.
TEST(ReplyCollector, EveryReplyIsHandedOverAsSentHoweverTheReadsFall)
{
    std::vector<Conversation> conversations;
    for (const auto& [name, reply] : clientReplies()) {
        const Completion completion = name == "redirect" ? Completion::Redirect : Completion::EndTag;
        conversations.push_back({name, {reply}, {{completion, reply}}});
    }
    const std::string answer = resultsserver::messageBytes({"pingreceived", true, {}, "<a>1</a>", true, true});
    using namespace redirectbodies;
    const std::pair<const char*, std::string> bodies[] = {
        {"a redirect whose body holds a blank line, then the answer", withBody("<html>\r\n\r\n<body>Moved</body></html>")},
        {"a redirect whose body holds an end tag, then the answer", withBody("<p>Moved</p></ovMessage>\r\n\r\n")},
        {"a redirect's body in chunks, then the answer", inChunks(chunked({"<html>\r\n\r\n", "<body>Moved</body></html>"}))},
        {"chunks holding an end tag and what looks like the last chunk",
         inChunks(chunked({"</ovMessage>\r\n\r\n", "0\r\n\r\n", std::string(300, 'm')}))},
        {"chunks with extensions, a trailer and bare line feeds",
         inChunks("6;name=\"a b\"\r\n<html>\r\nB\n\r\n\r\n</html>\n0;last\r\nExpires: never\r\nX-Note: 1\n\r\n")},
    };
    for (const auto& [what, redirect] : bodies)
        conversations.push_back({what, {redirect, answer}, {{Completion::Redirect, headerOf(redirect)}, {Completion::EndTag, answer}}});
    // A body longer than announced: its rest cannot be told from the start of the answer, and
    // is handed over with it.
    const std::string longer = withBody("<html>Moved</html>", 6);
    conversations.push_back({"a redirect's body longer than announced, then the answer", {longer, answer},
                             {{Completion::Redirect, headerOf(longer)}, {Completion::EndTag, "Moved</html>" + answer}}});
    // A body shorter than announced, or chunks whose framing cannot be read: what follows is the
    // body's rest as far as anything can tell, and the connection still owes it.
    const std::string shorter = withBody("<html>", 100);
    const std::string unreadable = inChunks("zz\r\n<html>\r\n0\r\n\r\n");
    for (const auto& [what, redirect] : {std::pair{"a redirect's body shorter than announced", shorter},
                                         std::pair{"chunks whose framing cannot be read, then bytes", unreadable + answer}})
        conversations.push_back({what, {redirect}, {{Completion::Redirect, headerOf(redirect)}, {Completion::None, stillUnderWay}}});
    for (const Conversation& conversation : conversations) {
        SCOPED_TRACE(conversation.name);
        std::vector<std::size_t> whole;
        for (const std::string& reply : conversation.replies)
            whole.push_back(reply.size());
        ASSERT_EQ(handedOverIn(conversation.bytes(), whole), conversation.handedOver) << "each reply in one read";
        const std::vector<std::vector<std::size_t>> splits = possibleReads(conversation);
        std::size_t failed = 0;
        for (const std::vector<std::size_t>& sizes : splits) {
            if (handedOverIn(conversation.bytes(), sizes) != conversation.handedOver && failed++ == 0)
                ADD_FAILURE() << (sizes.size() == conversation.bytes().size() ? std::string("one byte per read") : describe(sizes));
        }
        EXPECT_EQ(failed, 0u) << "of " << splits.size() << " ways to read it";
    }
}

// An empty read event between the two halves of an end tag changes nothing.
TEST(ReplyCollector, EmptyReadsBetweenThePiecesOfAnEndTag)
{
    const std::size_t cut = reply.size() - 5; // inside "</ovMessage>"
    ReplyCollector gap;
    EXPECT_EQ(gap.add(reply.substr(0, cut)).completion, Completion::None);
    EXPECT_EQ(gap.add("").completion, Completion::None);
    EXPECT_EQ(gap.add(reply.substr(cut, 3)).completion, Completion::None);
    EXPECT_EQ(gap.add("").completion, Completion::None);
    const ReplyCollector::Outcome done = gap.add(reply.substr(cut + 3));
    EXPECT_EQ(done.completion, Completion::EndTag);
    EXPECT_EQ(done.reply, reply);

    ReplyCollector cutShort;
    cutShort.add(reply.substr(0, cut));
    EXPECT_EQ(cutShort.takeAll(), reply.substr(0, cut)) << "the reply timer hands over what came";
    EXPECT_EQ(cutShort.chunkCount(), 0);
}

TEST(ReplyCollector, ThreeChunksCompleteOnceAtTheEnd)
{
    ReplyCollector collector;
    std::vector<Completion> seen;
    for (const std::string& chunk : {reply.substr(0, 30), reply.substr(30, 40), reply.substr(70)})
        seen.push_back(collector.add(chunk).completion);
    EXPECT_EQ(seen, (std::vector<Completion>{Completion::None, Completion::None, Completion::EndTag}));
}

// Two replies to requests sent back to back may share a read event: the second one's start waits
// until the first is taken, and it completes whole with its own headers.
TEST(ReplyCollector, BytesAfterAnEndTagStartTheNextReply)
{
    const std::string second = resultsserver::messageBytes({"filereceived", true, {}, {}, true, true});
    ReplyCollector collector;
    const ReplyCollector::Outcome first = collector.add(reply + second.substr(0, 40));
    EXPECT_EQ(first.completion, Completion::EndTag);
    EXPECT_EQ(first.reply, reply);
    EXPECT_EQ(collector.next().completion, Completion::None);
    EXPECT_EQ(collector.chunkCount(), 1);
    const ReplyCollector::Outcome next = collector.add(second.substr(40));
    EXPECT_EQ(next.completion, Completion::EndTag);
    EXPECT_EQ(next.reply, second);

    // Blanks between replies start nothing, whichever read brings them.
    EXPECT_EQ(collector.add(reply + "\r\n").completion, Completion::EndTag);
    EXPECT_EQ(collector.next().completion, Completion::None);
    EXPECT_EQ(collector.add(" \r\n").completion, Completion::None);
    EXPECT_FALSE(collector.underWay());
    EXPECT_EQ(collector.chunkCount(), 0);
}

// A redirect and a foreign peer are known by their header block, whichever read brings its end;
// only the first two reads used to be looked at.
TEST(ReplyCollector, HeaderBlocksShowRedirectsAndForeignPeers)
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
        {"a foreign header end in the third read", {"HTTP/1.1 200 OK\r\n", "Server: Apache\r\n", "\r\n"},
         Completion::ForeignPeer},
        {"a redirect's header end over three reads", {"HTTP/1.1 302 Found\r\nLocation: /s1/\r", "\n\r", "\n"},
         Completion::Redirect},
        {"the server's header block over many reads", {"HTTP/1.1 ", "200 OK\r\nServer: ", identity, "\r\n", "\r", "\n<a>"},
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
    // Its end, cut over three reads, and the next reply behind it.
    EXPECT_EQ(collector.add("y</ov").completion, Completion::None);
    EXPECT_EQ(collector.add("Mess").completion, Completion::None);
    EXPECT_EQ(collector.add("age>" + reply.substr(0, 50)).completion, Completion::BodyPassed);
    EXPECT_EQ(collector.next().completion, Completion::None);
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

// A reply of the size in reads of the size given.
std::vector<std::string> replyReads(std::size_t size, bool announced, bool ended, std::size_t readSize)
{
    const std::string end = "<ovMessage>pingreceived</ovMessage>";
    const std::string body = std::string(size - end.size(), 'b') + (ended ? end : "");
    std::string head = "HTTP/1.1 200 OK\r\nServer: " + std::string(servercallconstants::identityText) + "\r\n";
    if (announced)
        head += "Content-Length: " + std::to_string(size) + "\r\n";
    const std::string whole = head + "\r\n" + body;
    std::vector<std::string> reads;
    for (std::size_t at = 0; at < whole.size(); at += readSize)
        reads.push_back(whole.substr(at, readSize));
    return reads;
}

// A reply used to be kept in pieces and copied into one string when it completed, or when the reply
// timer took it, so that a reply near the limit took twice the limit. It is held in one piece and
// handed over as it is: collecting and handing it over never holds much more than the reply when
// it announces its length, nor than the limit when it does not. A first read of megabytes (as a
// socket brings on a fast link) used to take the whole limit before the length it announced was
// read, a fresh mapping of 256 MB for every long reply.
TEST(ReplyCollector, AReplyIsHandedOverWithoutACopy)
{
    constexpr std::size_t nearLimit = std::size_t{8} << 20;
    constexpr std::size_t size = std::size_t{6} << 20;
    constexpr std::size_t slack = std::size_t{2} << 20;
    constexpr std::size_t smallReads = std::size_t{64} << 10;
    constexpr std::size_t longReads = std::size_t{4} << 20;
    const struct {
        const char* what;
        bool announced;
        bool ended; // else the reply timer takes it
        std::size_t readSize;
        std::size_t limit;
        std::size_t most;
    } rows[] = {
        {"announced", true, true, smallReads, nearLimit, size + slack},
        {"announced, taken by the reply timer", true, false, smallReads, nearLimit, size + slack},
        {"not announced", false, true, smallReads, nearLimit, nearLimit + slack},
        {"not announced, taken by the reply timer", false, false, smallReads, nearLimit, nearLimit + slack},
        {"announced, in long reads", true, true, longReads, ReplyCollector::replyLimit, size + slack},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<std::string> reads = replyReads(size, row.announced, row.ended, row.readSize);
        ReplyCollector collector(row.limit);
        std::string handedOver;
        const std::optional<std::size_t> peak = testsupport::peakHeapDuring([&] {
            for (const std::string& read : reads)
                if (ReplyCollector::Outcome outcome = collector.add(read); outcome.completion == Completion::EndTag)
                    handedOver = std::move(outcome.reply);
            if (!row.ended)
                handedOver = collector.takeAll();
        });
        EXPECT_GT(handedOver.size(), size);
        EXPECT_EQ(collector.replySize(), 0u);
        if (peak) {
            EXPECT_LE(*peak, row.most);
        }
    }
}

} // namespace
