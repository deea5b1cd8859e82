#include "suitekeys.h"

namespace suitekeys {

void ensureKeys(platform::Registry& registry)
{
    const std::pair<const char*, const char*> keys[] = {
        {suite, "Orvandel Suite"},
        {common, "Orvandel Common Settings"},
        {editor, "Orvandel Editor"},
    };
    for (const auto& [key, defaultValue] : keys) {
        if (registry.keyExists(key) || !registry.openKey(key, true))
            continue;
        registry.writeString("", defaultValue);
        registry.closeKey();
    }
}

} // namespace suitekeys
