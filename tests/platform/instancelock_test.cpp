// The instance lock decides which start of a program is the running one: exactly one holder,
// a test that never takes the lock, and release when the holder dies however it dies.
#include "instancelock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::InstanceLock;

class InstanceLockTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    }
    QTemporaryDir runtime;
};

TEST_F(InstanceLockTest, OneHolderAtATimeAndTheTestTakesNothing)
{
    EXPECT_FALSE(platform::instanceRunning("ovEditorv1Running"));
    {
        InstanceLock first("ovEditorv1Running");
        ASSERT_EQ(first.status(), InstanceLock::Status::Owned) << first.error();
        // Testing many times must not take the lock from its holder.
        for (int i = 0; i < 50; ++i)
            EXPECT_TRUE(platform::instanceRunning("ovEditorv1Running"));
        InstanceLock second("ovEditorv1Running");
        EXPECT_EQ(second.status(), InstanceLock::Status::HeldElsewhere);
        InstanceLock other("ovExamv1Running");
        EXPECT_EQ(other.status(), InstanceLock::Status::Owned);
    }
    EXPECT_FALSE(platform::instanceRunning("ovEditorv1Running"));
    InstanceLock again("ovEditorv1Running");
    EXPECT_EQ(again.status(), InstanceLock::Status::Owned);
}

// A program that crashes must not leave the next start believing it still runs.
TEST_F(InstanceLockTest, ReleasedWhenTheHolderDies)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        InstanceLock held("ovLightdeckv1Running");
        const char done = held.status() == InstanceLock::Status::Owned ? 'y' : 'n';
        (void)::write(ready[1], &done, 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    EXPECT_TRUE(platform::instanceRunning("ovLightdeckv1Running"));
    EXPECT_EQ(InstanceLock("ovLightdeckv1Running").status(), InstanceLock::Status::HeldElsewhere);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(platform::instanceRunning("ovLightdeckv1Running"));
    EXPECT_EQ(InstanceLock("ovLightdeckv1Running").status(), InstanceLock::Status::Owned);
    ::close(ready[0]);
    ::close(ready[1]);
}

// A name is a file name in the private folder: one that could lead out of it is refused.
TEST_F(InstanceLockTest, NamesThatAreNoPlainNameAreRefused)
{
    for (const char* name : {"", "../ovEditor", "a/b", "name with blank"}) {
        InstanceLock lock(name);
        EXPECT_EQ(lock.status(), InstanceLock::Status::Failed) << name;
        EXPECT_FALSE(lock.error().empty());
        EXPECT_FALSE(platform::instanceRunning(name));
    }
}

} // namespace
