/*
 * Hands three registry keys with their default texts to the shared key creation, the parent before
 * its children.
 */
#include "suitekeys.h"

#include "registrykeys.h"

namespace suitekeys {

void ensureKeys(platform::Registry& registry)
{
    registrykeys::ensureKeys(registry, {{suite, "Orvandel Suite"},
                                        {common, "Orvandel Common Settings"},
                                        {editor, "Orvandel Editor"}});
}

} // namespace suitekeys
