/*
 * Resolves a job in two separate steps: a constant table leads from the job's number to a route,
 * and JobDrivers leads from the route's driver name to the driver object it owns. A route can
 * therefore exist for a driver that was never installed, so callers must check find for null.
 */
#include "jobdriver.h"

void JobDrivers::install(DriverName name, std::unique_ptr<JobDriver> driver)
{
    // Installing under a name already taken destroys the earlier driver, so a pointer got from
    // find must not be kept across this call.
    drivers[name] = std::move(driver);
}

JobDriver* JobDrivers::find(DriverName name) const
{
    const auto found = drivers.find(name);
    return found == drivers.end() ? nullptr : found->second.get();
}

namespace {

// Fields left out take JobRoute's defaults: job 7 runs with argument 0 and does not end the run by
// itself.
const JobKind kinds[] = {
    {0, {DriverName::makeBank, 5}},
    {1, {DriverName::makeWebTest, 1}},
    {2, {DriverName::makeWebTest, 1}},
    {3, {DriverName::makeWebTest, 2}},
    {4, {DriverName::makeWebTest, 3}},
    {5, {DriverName::makeWebTest, 4}},
    {6, {DriverName::makeBank, 6}},
    {7, {DriverName::makeZipPackage}},
    {8, {DriverName::makeVersion4Export}},
    {101, {DriverName::makeContentsCD, 101, true}},
    {102, {DriverName::makeContentsCD, 102, true}},
    {103, {DriverName::makeContentsCD, 103, true}},
    {104, {DriverName::makeContentsCD, 104, true}},
    {500, {DriverName::previewQuestion, 0, true}},
    {600, {DriverName::previewPage, 0, true}},
};

} // namespace

std::span<const JobKind> jobKinds()
{
    return kinds;
}

std::optional<JobRoute> routeOf(int createChoice)
{
    for (const JobKind& kind : kinds)
        if (kind.createChoice == createChoice)
            return kind.route;
    return std::nullopt;
}
