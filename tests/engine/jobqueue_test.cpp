// Taking the queued jobs from the registry: which values are taken, in which order, what is left
// empty behind, and where the scan stops.
#include "jobqueue.h"

#include "enginekeys.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test runs on a registry file of its own. SetUp creates the engine key and leaves it open,
// so a test writes its values straight away and closes the key before takeJobs, which gets at the
// key by itself.
class JobQueue : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(registry.openKey(enginekeys::engine, true)); }

    // Opens and closes the key itself, so it is called with the key closed and leaves it closed.
    // "(missing)" tells a value that is absent from one that was emptied.
    std::string value(const std::string& name)
    {
        EXPECT_TRUE(registry.openKey(enginekeys::engine, false));
        const auto stored = registry.readString(name);
        registry.closeKey();
        return stored.value_or("(missing)");
    }

    // Declared before the registry, whose path is built from it, and so removed only after the
    // registry is destroyed.
    QTemporaryDir folder;
    platform::Registry registry{folder.path().toStdString() + "/registry.db"};
};

TEST_F(JobQueue, TakesTheFirstJobAndTheNumberedOnesInOrderAndEmptiesThem)
{
    registry.writeString("processfile", "/lists/a.ovl");
    registry.writeString("processfile1", "/lists/b.ovl");
    registry.writeString("processfile2", "/lists/c.ovl");
    registry.writeInteger("expertreview", 1);
    registry.closeKey();

    const jobqueue::Jobs jobs = jobqueue::takeJobs(registry);
    EXPECT_EQ(jobs.first, "/lists/a.ovl");
    EXPECT_EQ(jobs.further, (std::deque<std::string>{"/lists/b.ovl", "/lists/c.ovl"}));
    EXPECT_TRUE(jobs.expertReview);
    // A taken value stays behind as an empty string and is not deleted.
    for (const char* name : {"processfile", "processfile1", "processfile2"})
        EXPECT_EQ(value(name), "") << name;
    // The numbers start at 1, and the scan makes no value for a number it did not find.
    EXPECT_EQ(value("processfile0"), "(missing)");
    // value() has closed the key, so it is opened again to read the integer.
    ASSERT_TRUE(registry.openKey(enginekeys::engine, false));
    EXPECT_EQ(registry.readInteger("expertreview"), 0);

    // A second engine finds nothing left to do, and no expert review.
    registry.closeKey();
    // processfile1 is empty by now, so this scan ends at its first number.
    const jobqueue::Jobs again = jobqueue::takeJobs(registry);
    EXPECT_EQ(again.first, "");
    EXPECT_TRUE(again.further.empty());
    EXPECT_FALSE(again.expertReview);
}

// Missing values are passed over; the first empty one (left by an earlier run) ends the scan.
TEST_F(JobQueue, MissingValuesArePassedOverAndAnEmptyOneEndsTheScan)
{
    registry.writeString("processfile", "<CreateChoice>1</CreateChoice>");
    registry.writeString("processfile5", "/lists/five.ovl");
    registry.writeInteger("processfile6", 7); // another type: passed over and left as it is
    registry.writeString("processfile7", "/lists/seven.ovl");
    registry.writeString("processfile8", "");
    registry.writeString("processfile9", "/lists/nine.ovl");
    registry.closeKey();

    const jobqueue::Jobs jobs = jobqueue::takeJobs(registry);
    // Numbers 1 to 4 are missing, 5 is taken, 6 is an integer, 7 is taken and the empty 8 ends the
    // scan, so 9 keeps its job.
    EXPECT_EQ(jobs.further, (std::deque<std::string>{"/lists/five.ovl", "/lists/seven.ovl"}));
    EXPECT_FALSE(jobs.expertReview);
    EXPECT_EQ(value("processfile9"), "/lists/nine.ovl");
    ASSERT_TRUE(registry.openKey(enginekeys::engine, false));
    EXPECT_EQ(registry.readInteger("processfile6"), 7);
}

TEST_F(JobQueue, AnEmptyValueBeforeTheOthersStopsAtOnce)
{
    registry.writeString("processfile", "/lists/a.ovl");
    registry.writeString("processfile1", "/lists/b.ovl");
    registry.writeString("processfile2", "");
    registry.writeString("processfile3", "/lists/d.ovl");
    registry.closeKey();
    EXPECT_EQ(jobqueue::takeJobs(registry).further, (std::deque<std::string>{"/lists/b.ovl"}));
    EXPECT_EQ(value("processfile3"), "/lists/d.ovl");
}

TEST(JobQueueWithoutKey, NothingIsReadAndNoKeyIsMade)
{
    QTemporaryDir folder;
    // The key is not created here, unlike in the fixture, so a takeJobs that created it on opening
    // would fail the last check.
    platform::Registry registry(folder.path().toStdString() + "/registry.db");
    const jobqueue::Jobs jobs = jobqueue::takeJobs(registry);
    EXPECT_EQ(jobs.first, "");
    EXPECT_TRUE(jobs.further.empty());
    EXPECT_FALSE(registry.keyExists(enginekeys::engine));
}

TEST(JobText, AValueIsAJobTextWhenItHoldsTheKindTag)
{
    EXPECT_TRUE(jobqueue::isJobText("<CreateChoice>600</CreateChoice><qfile3758>/a.ovq</qfile3758>"));
    // The tag counts anywhere in the value and needs no closing tag, while the bare word in a path
    // does not count.
    EXPECT_TRUE(jobqueue::isJobText("x<CreateChoice>"));
    EXPECT_FALSE(jobqueue::isJobText("/lists/CreateChoice.ovl"));
    EXPECT_FALSE(jobqueue::isJobText(""));
}

} // namespace
