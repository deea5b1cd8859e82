#pragma once
// The name a medium has in web output: its file name with every blank and every "%" made "_",
// which a web address would otherwise have to escape. The output folders copy media under it
// and the page writers name them by it.

#include <algorithm>
#include <string>
#include <string_view>

inline std::string webSafeName(std::string_view name)
{
    std::string safe(name);
    std::replace(safe.begin(), safe.end(), ' ', '_');
    std::replace(safe.begin(), safe.end(), '%', '_');
    return safe;
}
