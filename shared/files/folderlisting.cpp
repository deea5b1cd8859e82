#include "folderlisting.h"

#include "paths.h"

#include <algorithm>

namespace {

constexpr std::size_t mostPaths = 4999;
constexpr std::size_t entriesExaminedForFolders = 199; // files take places among them too

} // namespace

void listFolderFiles(std::vector<std::string>& listed, std::string_view folder, bool recursive)
{
    const auto entries = paths::folderEntries(folder);
    if (!entries)
        return;
    if (recursive) {
        const std::size_t examined = std::min(entries->size(), entriesExaminedForFolders);
        for (std::size_t i = 0; i < examined && listed.size() < mostPaths; ++i)
            if ((*entries)[i].kind == paths::FolderEntry::Kind::Folder)
                listFolderFiles(listed, paths::join(folder, (*entries)[i].name), true);
    }
    for (const paths::FolderEntry& entry : *entries) {
        if (listed.size() >= mostPaths)
            return;
        listed.push_back(paths::join(folder, entry.name));
    }
}
