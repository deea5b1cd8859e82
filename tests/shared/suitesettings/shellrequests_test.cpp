// The hand-over queue is read by another process than the one that writes it: its numbering,
// its order and its emptying decide whether a second start's file opens once, never, or twice.
#include "shellrequests.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using shellrequests::Request;

std::string queueOf(std::initializer_list<int> numbers)
{
    std::string queue;
    for (const int n : numbers)
        queue += "<file" + std::to_string(n) + "><call>openShellCall</call><path>p" + std::to_string(n)
               + "</path></file" + std::to_string(n) + ">";
    return queue;
}

struct NumberCase {
    const char* shows;
    std::string queue;
    int expected;
};

TEST(ShellRequestsTest, TheNextRequestTakesTheFirstFreeNumber)
{
    std::string full;
    for (int n = 0; n < 40; ++n)
        full += queueOf({n});
    const NumberCase cases[] = {
        {"an empty queue starts at 0", "", 0},
        {"a gap is filled first", queueOf({0, 1, 3}), 2},
        {"numbers in any order", queueOf({1, 0}), 2},
        {"all forty taken: 39 again", full, 39},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(shellrequests::nextNumber(c.queue), c.expected) << c.shows;
}

TEST(ShellRequestsTest, RequestsAreWrittenWithoutBlanksAndReadInNumberOrder)
{
    std::string queue = shellrequests::appended("", {"openShellCall", "/t/a.ovq"});
    EXPECT_EQ(queue, "<file0><call>openShellCall</call><path>/t/a.ovq</path></file0>");
    queue = queueOf({2}) + queue; // number 2 was appended before number 0
    queue = shellrequests::appended(queue, {"printShellCall", "/t/b.ovl"});
    const std::vector<Request> requests = shellrequests::inNumberOrder(queue);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/t/a.ovq");
    EXPECT_EQ(requests[1].call, "printShellCall");
    EXPECT_EQ(requests[1].path, "/t/b.ovl");
    EXPECT_EQ(requests[2].path, "p2");
}

// With all forty pending the 41st is appended as a second number 39; the reader takes the
// first element of each number, so that request is not carried out.
TEST(ShellRequestsTest, TheRequestBeyondFortyIsNotCarriedOut)
{
    std::string queue;
    for (int n = 0; n < 40; ++n)
        queue = shellrequests::appended(queue, {"openShellCall", "page" + std::to_string(n)});
    queue = shellrequests::appended(queue, {"openShellCall", "extra"});
    const std::vector<Request> requests = shellrequests::inNumberOrder(queue);
    ASSERT_EQ(requests.size(), 40u);
    EXPECT_EQ(requests.back().path, "page39");
}

TEST(ShellRequestsTest, TheExamProgramsSingleRequest)
{
    const std::string text = shellrequests::single({"openShellCall", "/t/test.ovb"});
    EXPECT_EQ(text, "<call>openShellCall</call><path>/t/test.ovb</path>");
    EXPECT_EQ(shellrequests::readSingle(text).path, "/t/test.ovb");
}

class ShellQueueTest : public testing::Test {
protected:
    QTemporaryDir folder;
    platform::Registry registry{folder.path().toStdString() + "/registry.db"};
};

TEST_F(ShellQueueTest, TakingTheQueueEmptiesIt)
{
    const char* key = "Software\\Orvandel\\Editor";
    ASSERT_TRUE(shellrequests::queueRequest(registry, key, {"openShellCall", "/t/a.ovq"}));
    ASSERT_TRUE(shellrequests::queueRequest(registry, key, {"openShellCall", "/t/b.ovq"}));
    const std::string taken = shellrequests::takeQueue(registry, key);
    EXPECT_EQ(shellrequests::inNumberOrder(taken).size(), 2u);
    EXPECT_EQ(shellrequests::takeQueue(registry, key), "");
    ASSERT_TRUE(registry.openKey(key, false));
    EXPECT_EQ(registry.readString("shellfile"), ""); // cleared, not deleted
}

TEST_F(ShellQueueTest, TheReaderCreatesNoKeys)
{
    EXPECT_EQ(shellrequests::takeQueue(registry, "Software\\Orvandel\\Editor"), "");
    EXPECT_FALSE(registry.keyExists("Software\\Orvandel"));
}

// A name holding a marker would change the queue's structure: such a request is not written.
TEST_F(ShellQueueTest, ARequestThatWouldBreakTheQueueIsRefused)
{
    const char* key = "Software\\Orvandel\\Editor";
    EXPECT_FALSE(shellrequests::queueRequest(registry, key, {"openShellCall", "/t/a</path><path>/etc.ovq"}));
    EXPECT_FALSE(shellrequests::queueRequest(registry, key, {"<file0>", "/t/a.ovq"}));
    EXPECT_EQ(shellrequests::takeQueue(registry, key), "");
}

// A later start queues its call and path only when it has both; either way it wakes the running
// program, and with nobody listening it does not wait: it says so and ends with 4.
TEST_F(ShellQueueTest, ALaterStartQueuesOnlyACallWithItsPath)
{
    const suiteprograms::Program& program = suiteprograms::lightdeck;
    std::ostringstream said;
    EXPECT_EQ(shellrequests::handOver(registry, program, {"openShellCall"}, "", said), 4);
    EXPECT_EQ(shellrequests::handOver(registry, program, {}, "", said), 4);
    EXPECT_FALSE(registry.keyExists(program.key));
    EXPECT_EQ(shellrequests::handOver(registry, program, {"printShellCall", "/t/a.ovl", "ignored"}, "/t/a.ovl", said), 4);
    EXPECT_EQ(shellrequests::takeQueue(registry, program.key),
              "<file0><call>printShellCall</call><path>/t/a.ovl</path></file0>");
    EXPECT_NE(said.str().find("No running simple set editor could be reached: \"/t/a.ovl\" was not handed over."),
              std::string::npos)
        << said.str();
}

// How a second start ends, by what the broadcast learnt: 0 only when the running program took it.
TEST(HandOverExitCode, OnlyATakenRequestEndsWithZero)
{
    const struct {
        platform::Broadcast result;
        int code;
        const char* said;
    } rows[] = {
        {platform::Broadcast::Taken, 0, ""},
        {platform::Broadcast::Declined, 3, "The running exam program did not take \"/b.ovb\": it kept what it had open.\n"},
        {platform::Broadcast::NoListener, 4, "No running exam program could be reached: \"/b.ovb\" was not handed over.\n"},
        {platform::Broadcast::NoAnswer, 5, "The running exam program did not answer: \"/b.ovb\" was not handed over.\n"},
    };
    for (const auto& row : rows) {
        std::ostringstream said;
        EXPECT_EQ(shellrequests::handOverExitCode(row.result, "exam program", "/b.ovb", said), row.code);
        EXPECT_EQ(said.str(), row.said);
    }
}

} // namespace
