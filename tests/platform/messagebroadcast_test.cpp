// A second start wakes the running program through a broadcast and waits until the running
// program has handled it, as a sent window message waits; nobody listening must not hang it.
#include "messagebroadcast.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

using platform::MessageListener;

class MessageBroadcastTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    }

    // Broadcasts from another thread while this one runs the event loop, as two programs would.
    bool broadcastWhileListening(const char* name)
    {
        std::atomic<int> result{-1};
        std::thread sender([&] { result = platform::broadcastMessage(name, 5000) ? 1 : 0; });
        const bool finished = QTest::qWaitFor([&] { return result != -1; }, 10000);
        sender.join();
        return finished && result == 1;
    }

    QTemporaryDir runtime;
};

TEST_F(MessageBroadcastTest, TheBroadcasterReturnsOnlyAfterTheListenerHandledIt)
{
    MessageListener listener("ovEditorAlreadyRunning");
    ASSERT_TRUE(listener.listening()) << listener.error();
    std::atomic<int> handled{0};
    QObject::connect(&listener, &MessageListener::received, [&] { ++handled; });
    EXPECT_TRUE(broadcastWhileListening("ovEditorAlreadyRunning"));
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(broadcastWhileListening("ovEditorAlreadyRunning"));
    EXPECT_EQ(handled, 2);
}

TEST_F(MessageBroadcastTest, NoListenerGivesFalseAtOnce)
{
    EXPECT_FALSE(platform::broadcastMessage("ovExamAlreadyRunning", 5000));
    MessageListener other("ovLDAlreadyRunning");
    EXPECT_FALSE(platform::broadcastMessage("ovExamAlreadyRunning", 5000));
}

// A program that died leaves its socket file; the next one must still be reachable.
TEST_F(MessageBroadcastTest, ALeftOverSocketFileIsReplacedButALiveListenerIsNot)
{
    QDir().mkpath(runtime.path() + "/orvandel");
    QFile::setPermissions(runtime.path() + "/orvandel", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile stale(runtime.path() + "/orvandel/ovEditorAlreadyRunning.message");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    MessageListener listener("ovEditorAlreadyRunning");
    ASSERT_TRUE(listener.listening()) << listener.error();
    MessageListener second("ovEditorAlreadyRunning");
    EXPECT_FALSE(second.listening());
    EXPECT_TRUE(broadcastWhileListening("ovEditorAlreadyRunning"));
}

} // namespace
