/*
 * Turns stored paths into menu entries that keep their slot number, so a skipped slot doesn't
 * shift the numbers of those after it.
 */
#include "recentfiles.h"

#include "paths.h"

namespace recentfiles {

std::vector<Entry> menuEntries(const std::string* files, std::size_t count, bool fullPaths)
{
    std::vector<Entry> shown;
    for (std::size_t i = 0; i < count; ++i) {
        if (files[i].empty())
            continue;
        bool twice = false;
        for (std::size_t j = 0; j < count; ++j)
            twice = twice || (j != i && files[j] == files[i]);
        if (twice)
            continue;
        std::string caption = files[i];
        if (!fullPaths) {
            // Cuts the extension by length: "intro.ovq" becomes "intro", and a name of four
            // characters or fewer gives an empty caption.
            const std::string name = paths::fileName(caption);
            caption = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
        }
        shown.push_back({caption, static_cast<int>(i)});
    }
    return shown;
}

} // namespace recentfiles
