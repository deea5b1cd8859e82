/*
 * Looks the name up in whichever key the caller has open.
 */
#include "masterstyle.h"

namespace masterstyle {

std::string readName(platform::Registry& registry)
{
    return registry.readString(valueName).value_or(defaultName);
}

} // namespace masterstyle
