#include "capturetrack.h"

#include "animationsteps.h"

#include <algorithm>
#include <limits>

namespace capture {
namespace {

constexpr std::int32_t linearAct = 0, easedAct = 6, waitAct = 11;
// How long the click mark stays at a click.
constexpr std::int32_t clickShown = 20;
// How long after the last record the click mark is hidden.
constexpr std::int32_t clickTail = 10;

// Hundredths of a second between record i and the one before it (wider than 32 bits, for
// records that are outside input).
std::int64_t hundredthsBefore(const std::vector<MouseRecord>& records, std::size_t i)
{
    return (std::int64_t(records[i].time) - records[i - 1].time) / 10;
}

// A length that cannot fall below 0: a click closer than 0.2 s to the record before it would
// otherwise give a negative wait.
std::int32_t length(std::int64_t csec)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(csec, 0, std::numeric_limits<std::int32_t>::max()));
}

// A recorded place moved by an offset, kept within 32 bits.
std::int32_t shifted(std::int32_t place, std::int64_t offset)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(place + offset, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::vector<Step> frameSteps(std::int32_t milliseconds, std::int32_t animationDelay)
{
    const std::int32_t t = milliseconds / 10;
    if (t <= 0)
        return {};
    std::vector<Step> steps{{animation::hideAct, t}};
    if (animationDelay > 0)
        steps.push_back({waitAct, animationDelay});
    steps.push_back({animation::showAct, 1000});
    return steps;
}

std::vector<Step> pointerSteps(const std::vector<MouseRecord>& records, std::int32_t left, std::int32_t top,
                               std::int32_t animationDelay, bool tracked)
{
    std::vector<Step> steps;
    if (animationDelay > 0)
        steps.push_back({waitAct, animationDelay});
    for (std::size_t i = 1; i < records.size(); ++i) {
        const std::int64_t dt = hundredthsBefore(records, i);
        if (dt < 1)
            continue;
        steps.push_back({tracked ? linearAct : easedAct, length(dt), true, shifted(records[i].x, left), shifted(records[i].y, top)});
    }
    return steps;
}

std::vector<Step> clickSteps(const std::vector<MouseRecord>& records, std::int32_t left, std::int32_t top,
                             std::int32_t animationDelay)
{
    std::vector<Step> steps;
    std::int64_t waited = 0;
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (i == 1 && animationDelay > 0) {
            steps.push_back({animation::hideAct, 1});
            steps.push_back({waitAct, length(std::int64_t(animationDelay) - 1)});
        }
        const std::int64_t dt = hundredthsBefore(records, i);
        if (dt < 1)
            continue;
        waited += dt;
        if (!records[i].click)
            continue;
        steps.push_back({animation::hideAct, length(waited - clickShown)});
        waited = 0;
        steps.push_back({animation::jumpAct, clickShown, true, shifted(records[i].x, std::int64_t(left) + clickOffsetX),
                         shifted(records[i].y, std::int64_t(top) + clickOffsetY)});
    }
    steps.push_back({animation::hideAct, length(waited - clickTail)});
    return steps;
}

} // namespace capture
