#include "openfiles.h"

#include "instancelock.h"
#include "textoperations.h"

namespace openfiles {
namespace {

constexpr const char* valueName = "filestatus";

} // namespace

std::string changed(std::string_view list, std::string_view oldText, std::string_view newText)
{
    if (!oldText.empty() && list.find(oldText) != std::string_view::npos)
        return replaceAll(list, oldText, newText);
    return std::string(list) + std::string(newText);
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
    if (!platform::instanceRunning(otherLock) || !registry.openKey(otherKey, true))
        return false;
    const std::string list = registry.readString(valueName, "");
    registry.closeKey();
    return list.find(path) != std::string::npos;
}

} // namespace openfiles
