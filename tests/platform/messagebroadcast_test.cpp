// A second start wakes the running program through a broadcast and waits until the running
// program has handled it, as a sent window message waits, and learns whether it was taken;
// nobody listening must not hang it. The running program may ask the user first (a nested event
// loop), during which the broadcaster may give up or the listener go: neither may crash it.
#include "messagebroadcast.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

using platform::Broadcast;
using platform::MessageListener;

constexpr const char* editorMessage = "ovEditorAlreadyRunning";

// Runs a nested event loop for ms, as a question to the user does.
void askForMs(int ms)
{
    QEventLoop question;
    QTimer::singleShot(ms, &question, &QEventLoop::quit);
    question.exec();
}

class MessageBroadcastTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    }

    // Broadcasts from another thread while this one runs the event loop, as two programs would.
    Broadcast broadcastWhileListening(const char* name, int timeoutMs = 5000)
    {
        std::atomic<int> result{-1};
        std::thread sender([&] { result = static_cast<int>(platform::broadcastMessage(name, timeoutMs)); });
        const bool finished = QTest::qWaitFor([&] { return result != -1; }, 20000);
        sender.join();
        EXPECT_TRUE(finished);
        return static_cast<Broadcast>(result.load());
    }

    QTemporaryDir runtime;
};

TEST_F(MessageBroadcastTest, TheBroadcasterLearnsAfterTheHandlerWhetherItWasTaken)
{
    int handled = 0;
    bool take = true;
    MessageListener listener(editorMessage, [&] {
        ++handled;
        return take;
    });
    ASSERT_TRUE(listener.listening()) << listener.error();
    EXPECT_EQ(broadcastWhileListening(editorMessage), Broadcast::Taken);
    EXPECT_EQ(handled, 1);
    take = false;
    EXPECT_EQ(broadcastWhileListening(editorMessage), Broadcast::Declined);
    EXPECT_EQ(handled, 2);
}

// The question stays open longer than the broadcaster waits for a listener: once the listener has
// confirmed the message, the broadcaster waits for its answer.
TEST_F(MessageBroadcastTest, AQuestionLongerThanTheTimeLimitIsWaitedFor)
{
    MessageListener listener(editorMessage, [] {
        askForMs(1500);
        return false;
    });
    EXPECT_EQ(broadcastWhileListening(editorMessage, 500), Broadcast::Declined);
}

TEST_F(MessageBroadcastTest, NoListenerAnswersAtOnce)
{
    EXPECT_EQ(platform::broadcastMessage("ovExamAlreadyRunning", 5000), Broadcast::NoListener);
    MessageListener other("ovLDAlreadyRunning", [] { return true; });
    EXPECT_EQ(platform::broadcastMessage("ovExamAlreadyRunning", 5000), Broadcast::NoListener);
}

// The broadcaster gives up while the question is open (its connection closes in the nested loop);
// answering the question afterwards must not write to the socket.
TEST_F(MessageBroadcastTest, ABroadcasterThatLeftDuringTheQuestionIsNotWrittenTo)
{
    std::atomic<bool> left{false};
    int handled = 0;
    MessageListener listener(editorMessage, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return left.load(); }, 10000));
        askForMs(200);
        ++handled;
        return true;
    });
    std::thread quitter([&] {
        QLocalSocket socket;
        socket.connectToServer(runtime.path() + "/orvandel/" + editorMessage + ".message");
        if (socket.waitForConnected(5000)) {
            socket.write(QByteArray(editorMessage) + "\n");
            socket.waitForBytesWritten(5000);
            while (!socket.canReadLine() && socket.waitForReadyRead(5000)) {
            }
            socket.abort();
        }
        left = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return handled == 1; }, 15000));
    quitter.join();
    EXPECT_EQ(broadcastWhileListening(editorMessage), Broadcast::Taken) << "the listener goes on";
}

// The program closes while its handler asks (the listener is freed in the nested loop).
TEST_F(MessageBroadcastTest, AListenerFreedByItsOwnHandlerLeavesTheBroadcasterWithoutAnAnswer)
{
    std::unique_ptr<MessageListener> listener;
    listener = std::make_unique<MessageListener>(editorMessage, [&] {
        listener.reset();
        askForMs(100);
        return true;
    });
    EXPECT_EQ(broadcastWhileListening(editorMessage), Broadcast::NoAnswer);
    EXPECT_FALSE(listener);
}

// A program that died leaves its socket file; the next one must still be reachable.
TEST_F(MessageBroadcastTest, ALeftOverSocketFileIsReplacedButALiveListenerIsNot)
{
    QDir().mkpath(runtime.path() + "/orvandel");
    QFile::setPermissions(runtime.path() + "/orvandel", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile stale(runtime.path() + "/orvandel/" + editorMessage + ".message");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    MessageListener listener(editorMessage, [] { return true; });
    ASSERT_TRUE(listener.listening()) << listener.error();
    MessageListener second(editorMessage, [] { return true; });
    EXPECT_FALSE(second.listening());
    EXPECT_EQ(broadcastWhileListening(editorMessage), Broadcast::Taken);
}

} // namespace
