/*
 * Compares the registered type name with the suite's own, then records that the check is done.
 */
#include "filetypecheck.h"

namespace filetypes {

bool checkOwnTypeOnce(platform::Registry& registry, const FileType& type, std::string_view userKey,
                      bool warningNeeded, const std::function<void()>& warn)
{
    if (!warningNeeded)
        return false;
    // A missing value compares unequal to the type name, so an unregistered extension warns too.
    const bool warned = readClassesDefault(registry, type.extension) != type.typeName;
    if (warned)
        warn();
    if (registry.openKey(userKey, true)) {
        registry.writeInteger("registryWarningNeeded", 0);
        registry.closeKey();
    }
    return warned;
}

} // namespace filetypes
