#pragma once
// Packing a folder for a site file, which carries a whole generated web test to a results and
// content server. Each file becomes one record, with no lengths or separators around it:
//   "<ovfile4657><ovfname>" name "</ovfname><ovfile>" bytes "</ovfile></ovfile4657>"
// The name is the path below the packed folder with "\" between the names, as the server reads
// it. A page (a file whose name holds ".htm", case as it is) may be scrambled with the key of
// the settings file type (5): the server expects it so; it is part of the format, not a
// protection. Each folder gives the records of its sub-folders (in name order) before those of
// its own files. Links to folders are not walked; other entries that are no files are left out.

#include <functional>
#include <string>
#include <string_view>

// Receives each record as soon as it is made, in walking order.
using SiteRecordSink = std::function<void(std::string_view record)>;

struct SitePackResult {
    bool ok = true;
    std::string unreadablePath; // when not ok: the file or folder that could not be read
};

// Packs every file under folder into records handed to sink, scrambling pages when asked.
// Stops at the first file or folder that cannot be read and names it; the records sent before
// then belong to no usable site file.
SitePackResult packSiteFiles(std::string_view folder, const SiteRecordSink& sink, bool scramblePages);

// Whether a file of that name is a page, which packing may scramble.
bool isSitePage(std::string_view fileName);
