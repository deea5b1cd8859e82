#pragma once
// Opening a SCORM package as a learning management system would: the preview page of the
// program folder (Settings/Scorm/Preview.html) loads target.js beside it, whose startContent()
// opens the package's start page in a window named Scorm. The program folder may be read-only
// and is shared by every user, so both files go to a folder of the private runtime folder.

#include <string>

namespace scormpreview {

// The text of target.js for the start page at startPagePath (a stored path): its file URL as a
// JavaScript string, so no character of a folder name can end the string.
std::string targetScript(const std::string& startPagePath);

struct Result {
    bool ok = true;
    std::string page;  // the preview page to open (when ok)
    std::string error; // what went wrong (when not ok)
};

// Writes target.js and a copy of the preview page of programFolder into the runtime folder's
// preview folder.
Result write(const std::string& startPagePath, const std::string& programFolder);

} // namespace scormpreview
