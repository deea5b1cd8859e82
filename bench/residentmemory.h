#pragma once
// The memory the process holds in RAM, as Linux counts it in /proc/self: now, and the most since
// the count was started again. Unlike a heap count it sees every allocation, Qt's and the C
// library's too, as the system monitor a user watches does.

#include <fstream>
#include <optional>
#include <string>

namespace bench {

namespace resident {

// A "Vm...:" line of /proc/self/status, in bytes.
inline std::optional<std::size_t> statusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::stoull(line.substr(field.size() + 1)) * 1024;
    return std::nullopt;
}

} // namespace resident

inline std::optional<std::size_t> residentBytes()
{
    return resident::statusBytes("VmRSS");
}

// The peak counted from now on; false where the system cannot start it again.
inline bool restartResidentPeak()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return static_cast<bool>(clearRefs);
}

inline std::optional<std::size_t> residentPeakBytes()
{
    return resident::statusBytes("VmHWM");
}

} // namespace bench
