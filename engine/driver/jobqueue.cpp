#include "jobqueue.h"

#include "enginejobs.h"
#include "enginekeys.h"

#include <optional>

namespace jobqueue {

using enginejobs::firstJob;
using enginejobs::numberedJobs;

Jobs takeJobs(platform::Registry& registry)
{
    Jobs jobs;
    if (!registry.openKey(enginekeys::engine, false))
        return jobs;
    // A job counts as taken only once its value is empty again, so no job runs twice.
    std::string taken;
    if (registry.changeString(firstJob, [&taken](const std::optional<std::string>& value) -> std::optional<std::string> {
            taken = value.value_or("");
            return std::string();
        }))
        jobs.first = taken;
    jobs.expertReview = registry.readInteger("expertreview", 0) != 0;
    registry.writeInteger("expertreview", 0);
    for (int n = 0; n < numberedJobs; ++n) {
        bool endOfQueue = false;
        std::optional<std::string> further;
        const bool changed = registry.changeString(
            enginejobs::numberedJob(n), [&](const std::optional<std::string>& value) -> std::optional<std::string> {
                if (!value)
                    return std::nullopt;
                if (value->empty()) {
                    endOfQueue = true;
                    return std::nullopt;
                }
                further = *value;
                return std::string();
            });
        if (endOfQueue)
            break;
        if (changed && further)
            jobs.further.push_back(*further);
    }
    registry.closeKey();
    return jobs;
}

bool isJobText(std::string_view value)
{
    return value.find("<CreateChoice>") != std::string_view::npos;
}

} // namespace jobqueue
