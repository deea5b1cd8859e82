#pragma once
// Open-file exclusion between the editor and the simple set editor: each lists the documents
// it has open in the registry value "filestatus" of its own key (the full paths run together
// without a separator) and refuses a document that the other, while running, lists.

#include "registry.h"

#include <string>
#include <string_view>

namespace openfiles {

// The list after a document changed: every occurrence of oldText replaced by newText when
// oldText occurs (the empty text never does), else newText appended.
std::string changed(std::string_view list, std::string_view oldText, std::string_view newText);

// Writes list as "filestatus" of programKey (created when missing); false when not written.
bool publish(platform::Registry& registry, std::string_view programKey, std::string_view list);

// Whether the program holding the instance lock otherLock is running and lists path (as a
// case-sensitive part of its "filestatus" under otherKey).
bool listedByOther(platform::Registry& registry, std::string_view otherLock, std::string_view otherKey,
                   std::string_view path);

} // namespace openfiles
