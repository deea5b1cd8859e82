#pragma once
// Open-file exclusion between the editor and the simple set editor: each lists the documents
// it has open in the registry value "filestatus" of its own key (the full paths run together
// without a separator) and refuses a document that the other, while running, lists.

#include "registry.h"

#include <string>
#include <string_view>
#include <vector>

namespace openfiles {

// A program's own open documents in the order they were opened. It keeps each path whole, since
// the stored text has no separators: a change must never cut into a longer path holding it.
class List {
public:
    // Every entry equal to oldPath becomes newPath (or goes, when newPath is empty); when none is
    // (the empty path never is), newPath is added at the end.
    void change(std::string_view oldPath, std::string_view newPath);

    // The stored form: the paths run together.
    const std::string& text() const { return joined; }

private:
    std::vector<std::string> entries;
    std::string joined;
};

// Writes list as "filestatus" of programKey (created when missing); false when not written.
bool publish(platform::Registry& registry, std::string_view programKey, std::string_view list);

// Whether the program holding the instance lock otherLock is running and lists path (as a
// case-sensitive part of its "filestatus" under otherKey).
bool listedByOther(platform::Registry& registry, std::string_view otherLock, std::string_view otherKey,
                   std::string_view path);

} // namespace openfiles
