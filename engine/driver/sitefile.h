#pragma once
// Writing a site file: every file of a site job's work folder packed into records
// (sitepacking.h) and written as one line of base64, record by record as they are packed, so a
// site of any size is never held in memory. An older file of that name is replaced only by a
// complete one.
//
// The records carry the bytes unescaped, as the server reads them: a file that itself holds the
// end of a record ("</ovfile></ovfile4657>") cannot be carried faithfully.

#include <string>

struct SiteFileResult {
    bool ok = true;
    std::string failedPath; // when not ok: the site file, or the file of the folder that could not be read
    std::string error;      // the system's reason, when it gave one
};

// Writes the site file at sitePath from the files under folder, the pages scrambled when asked.
// The engine's output marker in folder is not carried. When not ok, nothing is left at sitePath
// but what stood there before.
SiteFileResult writeSiteFile(const std::string& folder, const std::string& sitePath, bool scramblePages);
