/*
 * Leaves jobs for the engine as values under one registry key and starts the engine. write sets or
 * removes the whole numbered range along with the first job, while writeShortJob touches the first
 * value alone. Starting is a separate step that belongs after the write, so that the engine finds
 * the job.
 */
#include "enginejobs.h"

#include "launcher.h"
#include "paths.h"
#include "programfolder.h"

#include <algorithm>

namespace enginejobs {

std::string numberedJob(int n)
{
    return firstJob + std::to_string(n);
}

bool write(platform::Registry& registry, const Job& job)
{
    if (!registry.openKey(engineKey, true))
        return false;
    std::vector<std::pair<std::string, platform::Registry::Value>> values{{firstJob, job.first}};
    // Lists beyond the 99th are dropped, and the return value does not show it.
    const auto further = static_cast<int>(std::min<std::size_t>(job.further.size(), numberedJobs - 1));
    // The engine reads from "processfile0"; a missing value is passed over, so the lists follow
    // from "processfile1" on as the editors number them.
    values.emplace_back(numberedJob(0), std::monostate());
    // Each number gets either a text or a monostate, which removes the value. With two further
    // lists, 1 and 2 hold them and 3 to 99 are removed.
    for (int n = 1; n < numberedJobs; ++n) {
        if (n <= further)
            values.emplace_back(numberedJob(n), job.further[static_cast<std::size_t>(n - 1)]);
        else
            values.emplace_back(numberedJob(n), std::monostate());
    }
    // When no choice is given, an "expertreview" value already under the key is left alone.
    if (job.expertReview)
        values.emplace_back("expertreview", *job.expertReview ? 1 : 0);
    const bool written = registry.writeValues(values);
    registry.closeKey();
    return written;
}

bool writeShortJob(platform::Registry& registry, std::string_view jobText)
{
    if (!registry.openKey(engineKey, true))
        return false;
    const bool written = registry.writeString(firstJob, jobText);
    registry.closeKey();
    return written;
}

std::string shortJob(int kind, std::string_view file)
{
    return "<CreateChoice>" + std::to_string(kind) + "</CreateChoice><qfile3758>" + std::string(file) + "</qfile3758>";
}

bool startEngine()
{
    return platform::launcher().startProgram(paths::join(platform::programFolder(), "ovEngine"), {}, "");
}

} // namespace enginejobs
