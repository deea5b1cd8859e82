// The dispatcher's routes: each job kind reaches its driver with the right argument, and the
// kinds after which the run ends whatever the driver says.
#include "jobdriver.h"

#include <gtest/gtest.h>

namespace {

TEST(JobRoutes, EachKindReachesItsDriver)
{
    // One expected route: argument is what the driver is handed, and endsRun is true for the kinds
    // after which no further job runs.
    struct Row {
        int kind;
        DriverName driver;
        int argument;
        bool endsRun;
    };
    // Several kinds may share a driver and differ only in the argument: kind 3 gives makeWebTest
    // 2, while kinds 1 and 2 both give it 1.
    const Row rows[] = {
        {0, DriverName::makeBank, 5, false},          {6, DriverName::makeBank, 6, false},
        {1, DriverName::makeWebTest, 1, false},       {2, DriverName::makeWebTest, 1, false},
        {3, DriverName::makeWebTest, 2, false},       {4, DriverName::makeWebTest, 3, false},
        {5, DriverName::makeWebTest, 4, false},       {7, DriverName::makeZipPackage, 0, false},
        {8, DriverName::makeVersion4Export, 0, false}, {101, DriverName::makeContentsCD, 101, true},
        {104, DriverName::makeContentsCD, 104, true}, {500, DriverName::previewQuestion, 0, true},
        {600, DriverName::previewPage, 0, true},
    };
    for (const Row& row : rows) {
        const std::optional<JobRoute> route = routeOf(row.kind);
        // Ends the test at a kind without a route, since the checks below read through the
        // optional.
        ASSERT_TRUE(route) << row.kind;
        EXPECT_EQ(route->driver, row.driver) << row.kind;
        EXPECT_EQ(route->argument, row.argument) << row.kind;
        EXPECT_EQ(route->endsRun, row.endsRun) << row.kind;
    }
}

TEST(JobRoutes, OtherKindsRunNothing)
{
    // These lie just outside the kinds that have routes, so a range check one too wide would show
    // here.
    for (int kind : {-1, 9, 100, 105, 499, 501, 601})
        EXPECT_FALSE(routeOf(kind)) << kind;
}

} // namespace
