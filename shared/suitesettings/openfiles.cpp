/*
 * Keeps a program's list of open documents in memory and passes it between programs through the
 * registry. A change rebuilds the joined text, publishing stores that text, and the other program
 * searches it for a path.
 */
#include "openfiles.h"

#include "instancelock.h"

#include <algorithm>

namespace openfiles {
namespace {

constexpr const char* valueName = "filestatus";

} // namespace

void List::change(std::string_view oldPath, std::string_view newPath)
{
    const bool listed = !oldPath.empty() && std::find(entries.begin(), entries.end(), oldPath) != entries.end();
    if (listed) {
        std::vector<std::string> kept;
        for (std::string& entry : entries) {
            // With entries "/a.ovq" and "/b/a.ovq", a change of "/a.ovq" touches the first only,
            // though the joined text holds it twice.
            if (entry != oldPath)
                kept.push_back(std::move(entry));
            else if (!newPath.empty())
                kept.emplace_back(newPath);
        }
        entries = std::move(kept);
    } else if (!newPath.empty()) {
        entries.emplace_back(newPath);
    }
    joined.clear();
    for (const std::string& entry : entries)
        joined += entry;
}

bool publish(platform::Registry& registry, std::string_view programKey, std::string_view list)
{
    if (!registry.openKey(programKey, true))
        return false;
    const bool written = registry.writeString(valueName, list);
    registry.closeKey();
    return written;
}

bool listedByOther(platform::Registry& registry, std::string_view otherLock, std::string_view otherKey,
                   std::string_view path)
{
    // The lock is tested first, so a list left behind by a program that is no longer running
    // blocks nothing.
    if (!platform::instanceRunning(otherLock) || !registry.openKey(otherKey, true))
        return false;
    const std::string list = registry.readString(valueName, "");
    registry.closeKey();
    return list.find(path) != std::string::npos;
}

} // namespace openfiles
