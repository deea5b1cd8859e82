/*
 * Walks a small table of keys, parent before child, and writes a default value only into those it
 * has just created.
 */
#include "programkeys.h"

namespace programkeys {

void ensureKeys(platform::Registry& registry, std::string_view programKey, std::string_view programDefault)
{
    const std::pair<std::string_view, std::string_view> keys[] = {
        {suite, "Orvandel Suite"},
        {common, "Orvandel Common Settings"},
        {programKey, programDefault},
    };
    for (const auto& [key, defaultValue] : keys) {
        // A key that cannot be opened is passed over, so the write and the close run only after a
        // successful open.
        if (registry.keyExists(key) || !registry.openKey(key, true))
            continue;
        registry.writeString("", defaultValue);
        registry.closeKey();
    }
}

} // namespace programkeys
