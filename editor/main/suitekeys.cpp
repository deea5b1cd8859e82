#include "suitekeys.h"

#include "programkeys.h"

namespace suitekeys {

void ensureKeys(platform::Registry& registry)
{
    programkeys::ensureKeys(registry, editor, "Orvandel Editor");
}

} // namespace suitekeys
