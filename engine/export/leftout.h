#pragma once
// What question preparation leaves out of an output, by reason: the one record from which the
// engine both tells the author and decides how the job ended, so no page is left out unnamed.
// Each page is named once, by the path the author knows it by, however often the list holds it.

#include <algorithm>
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

    // Names file under a reason (one of the lists above) unless it is named there already.
    static void add(std::vector<std::string>& reason, const std::string& file)
    {
        if (std::ranges::find(reason, file) == reason.end())
            reason.push_back(file);
    }
};
