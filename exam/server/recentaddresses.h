#pragma once
// The server addresses typed into the connection window, kept for the next run under
// "Software\Orvandel\Exam\RecentConnections" as the string values "recentCall" + index.

#include <string>
#include <vector>

namespace platform {
class Registry;
}

namespace recentaddresses {

inline constexpr const char* key = "Software\\Orvandel\\Exam\\RecentConnections";
// Only the first values are read back, however many were written.
inline constexpr int readCount = 20;

// recentCall0 to recentCall19 in order, each that is a string and not empty, as it stands.
std::vector<std::string> read(platform::Registry& registry);
// Every address as recentCall + its index.
void write(platform::Registry& registry, const std::vector<std::string>& addresses);

} // namespace recentaddresses
