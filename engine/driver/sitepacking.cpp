/*
 * Walks a folder depth first and hands each file to the sink as one framed record. packSiteFiles
 * trims the folder path and starts a Packer, whose pack calls itself for sub-folders before it has
 * record build the texts of the files beside them. The first failure passes up through the levels
 * unchanged and ends the walk.
 */
#include "sitepacking.h"

#include "filebytes.h"
#include "paths.h"
#include "typescrambler.h"

namespace {

constexpr std::string_view recordStart = "<ovfile4657><ovfname>";
constexpr std::string_view nameEnd = "</ovfname><ovfile>";
constexpr std::string_view recordEnd = "</ovfile></ovfile4657>";
constexpr int pageScramblerType = 5; // the settings file type's key, which the server expects

// The record of the file at path, read straight into it; nothing when the file cannot be read.
std::optional<std::string> record(const std::string& path, std::string_view name, bool scrambled)
{
    std::string packed;
    packed.append(recordStart).append(name).append(nameEnd);
    // Marks where the file's bytes begin, so scrambling replaces them alone and leaves the name
    // and the markers readable.
    const std::size_t bytesAt = packed.size();
    if (!filebytes::appendTo(path, packed))
        return std::nullopt;
    if (scrambled) {
        // The scrambled page is a string of its own, made before resize cuts off the bytes that
        // the view points at.
        std::string page = encryptByType(std::string_view(packed).substr(bytesAt), pageScramblerType);
        packed.resize(bytesAt);
        packed.append(page);
    }
    packed.append(recordEnd);
    return packed;
}

// The folder to walk, without a separator at its end.
std::string folderPath(std::string_view folder)
{
    std::string path = paths::join(folder, "");
    // The size test keeps the root "/" from becoming empty; "/a/b//" ends as "/a/b".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

class Packer {
public:
    Packer(const SiteRecordSink& sink, bool scramblePages) : sink(sink), scramblePages(scramblePages) {}

    // The records of the folder here, whose names begin with relativePath.
    SitePackResult pack(const std::string& here, const std::string& relativePath) const
    {
        const auto entries = paths::folderEntries(here);
        if (!entries)
            return {false, here};
        // The prefix grows by one name per level, so c.htm in a/b is recorded as a\b\c.htm.
        for (const paths::FolderEntry& entry : *entries)
            if (entry.kind == paths::FolderEntry::Kind::Folder)
                if (SitePackResult sub = pack(paths::join(here, entry.name), relativePath + entry.name + "\\"); !sub.ok)
                    return sub;
        for (const paths::FolderEntry& entry : *entries) {
            if (entry.kind != paths::FolderEntry::Kind::File)
                continue;
            const std::string path = paths::join(here, entry.name);
            const std::optional<std::string> packed =
                record(path, relativePath + entry.name, scramblePages && isSitePage(entry.name));
            if (!packed)
                return {false, path};
            sink(*packed);
        }
        return {};
    }

private:
    // Held by reference, so the sink must outlive the Packer, which here lives for one call only.
    const SiteRecordSink& sink;
    bool scramblePages;
};

} // namespace

bool isSitePage(std::string_view fileName)
{
    // The marker may stand anywhere: index.html and a.htm.bak count as pages, INDEX.HTM does not.
    return fileName.find(".htm") != std::string_view::npos;
}

SitePackResult packSiteFiles(std::string_view folder, const SiteRecordSink& sink, bool scramblePages)
{
    return Packer(sink, scramblePages).pack(folderPath(folder), "");
}
