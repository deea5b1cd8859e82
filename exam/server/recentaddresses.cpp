/*
 * Stores the address list as numbered string values under one registry key; both directions take
 * the names from the same helper, so the position in the list written is the number of the value.
 */
#include "recentaddresses.h"

#include "registry.h"

namespace recentaddresses {
namespace {

std::string valueName(std::size_t index)
{
    return "recentCall" + std::to_string(index);
}

} // namespace

std::vector<std::string> read(platform::Registry& registry)
{
    std::vector<std::string> addresses;
    if (!registry.openKey(key, false))
        return addresses;
    for (std::size_t n = 0; n < readCount; ++n) {
        // A missing or empty value is skipped, not taken as the end: with only recentCall0 and
        // recentCall2 filled, the result has two addresses.
        if (std::optional<std::string> address = registry.readString(valueName(n)); address && !address->empty())
            addresses.push_back(std::move(*address));
    }
    registry.closeKey();
    return addresses;
}

void write(platform::Registry& registry, const std::vector<std::string>& addresses)
{
    if (addresses.empty() || !registry.openKey(key, true))
        return;
    for (std::size_t n = 0; n < addresses.size(); ++n)
        registry.writeString(valueName(n), addresses[n]);
    registry.closeKey();
}

} // namespace recentaddresses
