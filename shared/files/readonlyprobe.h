#pragma once
// Whether a document can be saved where it is.

#include <string>
#include <string_view>
#include <unordered_map>

// True when the file does not exist, is read-only, or its folder does not take a new file
// (tried with a probe file of a fresh name beside it, which is removed again).
bool isFolderReadOnly(std::string_view fileName);

// isFolderReadOnly for the many files of a few folders (the pages of a set): each file is
// looked at, but each folder takes its probe file only once.
class ReadOnlyProbe {
public:
    bool isReadOnly(std::string_view fileName);

private:
    std::unordered_map<std::string, bool> folderTakesFiles;
};
