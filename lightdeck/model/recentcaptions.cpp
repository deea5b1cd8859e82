/*
 * Builds one caption per entry in two passes: all names first, then a folder added to names that
 * occur more than once.
 */
#include "recentcaptions.h"

#include "paths.h"
#include "testlistfile.h"

#include <algorithm>

namespace recentcaptions {

std::vector<std::string> captionsOf(const std::vector<std::string>& entries)
{
    std::vector<std::string> names;
    // An empty entry keeps its place with an empty caption, so captions and entries share their
    // indexes.
    for (const std::string& entry : entries)
        names.push_back(entry.empty() ? std::string() : testlistfile::shownName(entry));
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string caption = names[i];
        // Counted in names, which stays unchanged, so every one of the equal names gets its
        // folder: "Biology" in /a/ and /b/ gives "Biology  (/a)" and "Biology  (/b)".
        if (!caption.empty() && std::count(names.begin(), names.end(), caption) > 1) {
            std::string folder = paths::folderOf(entries[i]);
            // A folder of one character, such as "/", is kept whole.
            if (folder.size() > 1)
                folder.pop_back(); // its trailing separator
            caption += "  (" + folder + ")";
        }
        captions.push_back(std::move(caption));
    }
    return captions;
}

} // namespace recentcaptions
