#include "clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

class SystemClock final : public Clock {
public:
    LocalTime localNow() const override
    {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const std::time_t seconds = system_clock::to_time_t(now);
        std::tm parts{};
        localtime_r(&seconds, &parts);
        LocalTime t;
        t.year = parts.tm_year + 1900;
        t.month = parts.tm_mon + 1;
        t.day = parts.tm_mday;
        t.hour = parts.tm_hour;
        t.minute = parts.tm_min;
        t.second = parts.tm_sec;
        t.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
        return t;
    }

    std::int64_t elapsedMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

const SystemClock systemClock;
const Clock* current = &systemClock;

} // namespace

const Clock& clock()
{
    return *current;
}

void setClock(const Clock* replacement)
{
    current = replacement ? replacement : &systemClock;
}

} // namespace platform
