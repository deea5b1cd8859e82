#pragma once
// Where a test's control-bar images come from: the program folder's "cbuttons/", or the folder of
// the job's control style inside it. Banks and web output choose it the same way.

#include <string>

// programFolder + "cbuttons/", with style + "/" appended when style (the job's
// "controlStyleActual") is not "0", not empty, not defaultStyle (engine text 1045, which counts
// as none) and names one existing folder there; never a way out of "cbuttons/".
std::string controlImageFolderFor(const std::string& programFolder, const std::string& style,
                                  const std::string& defaultStyle);
