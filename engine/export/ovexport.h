#pragma once
// The exporter: the one object that writes all output of an engine run. The main form creates
// it at start and keeps it for the whole run; the page preparation, the bank writer and the web
// page writers of later releases join it here.

#include <string>

class ovExport {
public:
    // The text of the test style applied in the running job, for the fonts of the web pages'
    // menus; emptied at the start of every job, filled by the first styled page.
    std::string testStyleText;

    // The pixel size of a picture file; false when it cannot be read as a picture.
    bool pictureSize(const std::string& path, int& width, int& height) const;
};
