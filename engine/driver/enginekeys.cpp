/*
 * Passes the engine's three keys and their default texts to the shared helper in registrykeys, the
 * suite key first.
 */
#include "enginekeys.h"

namespace enginekeys {

void ensureKeys(platform::Registry& registry)
{
    registrykeys::ensureKeys(registry, {{suite, "Orvandel Suite"},
                                        {common, "Orvandel Common Settings"},
                                        {engine, "Orvandel Engine"}});
}

} // namespace enginekeys
