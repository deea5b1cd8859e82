#pragma once
// What question preparation leaves out of an output, by reason: the one record from which the
// engine both tells the author and decides how the job ended, so no page is left out unnamed.

#include <string>
#include <vector>

struct LeftOut {
    std::vector<std::string> missingPages;   // page files found nowhere, by the path their reference gives
    std::vector<std::string> damagedPages;   // page files that do not read whole (questionpage::pageFault)
    std::vector<std::string> missingMedia;   // files the pages name that are not there or are no such medium
    std::vector<std::string> newerPages;     // pages made by a newer version
    std::vector<std::string> protectedPages; // pages behind a password the author has not given

    // Files the author is asked about: without them the output may lack what the author expects.
    bool anyNotFound() const { return !missingPages.empty() || !damagedPages.empty() || !missingMedia.empty(); }
    bool empty() const { return !anyNotFound() && newerPages.empty() && protectedPages.empty(); }
};
