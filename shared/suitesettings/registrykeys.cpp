/*
 * Walks a list of keys and passes over those that exist already or cannot be opened.
 */
#include "registrykeys.h"

namespace registrykeys {

void ensureKeys(platform::Registry& registry, std::initializer_list<KeyWithDefault> keys)
{
    for (const auto& [path, defaultValue] : keys) {
        if (registry.keyExists(path) || !registry.openKey(path, true))
            continue;
        registry.writeString("", defaultValue);
        registry.closeKey();
    }
}

} // namespace registrykeys
